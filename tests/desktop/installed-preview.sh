#!/usr/bin/env bash
# Installs the build into a temporary prefix with `cmake --install`, puts the test binary
# into the prefix's bin/ beside the installed programs, and runs it there (on the X server
# that ctest gives it).
#
#   installed-preview.sh BUILD_DIR TEST_BINARY
set -euo pipefail
build_dir=$1
test_binary=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
cp "$test_binary" "$prefix/bin/"
VERBASK_INSTALLED_TREE=1 "$prefix/bin/$(basename "$test_binary")"
