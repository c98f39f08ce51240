#!/usr/bin/env bash
# Installs the build into a temporary prefix with `cmake --install`, puts the test binary
# into the prefix's bin/ beside the installed programs, and runs it there under Xvfb.
#
#   installed-preview.sh BUILD_DIR TEST_BINARY XVFB_RUN
set -euo pipefail
build_dir=$1
test_binary=$2
xvfb_run=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
cp "$test_binary" "$prefix/bin/"
VERBASK_INSTALLED_TREE=1 "$xvfb_run" -a -s "-screen 0 1280x1024x24" \
    "$prefix/bin/$(basename "$test_binary")"
