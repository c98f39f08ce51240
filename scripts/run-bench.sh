#!/usr/bin/env bash
# Runs every benchmark binary of a build folder: run-bench.sh BUILD_DIR [benchmark args...]
set -euo pipefail
build_dir=$1; shift || true
shopt -s nullglob
found=0
for bench in "$build_dir"/bin/*_bench; do
    found=1
    echo "== $(basename "$bench")"
    "$bench" "$@"
done
if [ $found -eq 0 ]; then
    echo "run-bench: no benchmark binaries in $build_dir/bin" >&2
    exit 1
fi
