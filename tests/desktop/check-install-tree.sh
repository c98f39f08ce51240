#!/usr/bin/env bash
# `cmake --install` into an empty folder installs exactly the listed files: the programs,
# the tools, the preview's browser module, its sample page and the desktop files, and
# nothing else (no static libraries, fakes or test binaries).
set -euo pipefail
build_dir=$1
expected=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
actual=$(cd "$prefix" && find . -type f | sed 's:^\./::' | sort)
if ! diff -u <(sort "$expected") <(echo "$actual"); then
    echo "FAIL: the installed files differ from $expected (- expected, + installed)"
    exit 1
fi
for program in ostinel tintrel gradient ostinel-highlight ostinel-check gradient-html; do
    [ -x "$prefix/bin/$program" ] || { echo "FAIL: bin/$program is not executable"; exit 1; }
done
echo "install tree: as listed"
