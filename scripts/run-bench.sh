#!/usr/bin/env bash
# Runs every benchmark binary of a build folder: run-bench.sh BUILD_DIR [benchmark args...]
# Window benchmarks run on Qt's offscreen platform; the picker's reads a real X screen, so
# it runs under Xvfb. Corpus-based figures and whole-process comparisons have their own
# scripts: see bench/*/README.md.
set -euo pipefail
build_dir=$1; shift || true
shopt -s nullglob
found=0
for bench in "$build_dir"/bin/*_bench; do
    found=1
    name=$(basename "$bench")
    echo "== $name"
    if [ "$name" = tintrel_bench ]; then
        xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" "$@"
    else
        QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bench" "$@"
    fi
done
if [ $found -eq 0 ]; then
    echo "run-bench: no benchmark binaries in $build_dir/bin" >&2
    exit 1
fi
