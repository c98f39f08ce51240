#!/usr/bin/env bash
# Whole-process comparison on the 10 MB stylesheet of the corpus:
#   ostinel-highlight --format html   against   kate-syntax-highlighter --output-format=html
# run alternately in the same session, with wall time and peak memory of each run.
#
#   bench/highlighting/compare.sh [BUILD_DIR] [CORPUS_DIR] [RUNS]
#
# BUILD_DIR defaults to build, CORPUS_DIR to BUILD_DIR/highlighting-corpus (made by
# make-corpus.sh when missing), RUNS to 5. kate-syntax-highlighter comes from the Debian
# package libkf5syntaxhighlighting-tools, installed here when missing (CI never needs it).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
corpus="${2:-$build/highlighting-corpus}"
runs="${3:-5}"
tool="$build/bin/ostinel-highlight"

[ -x "$tool" ] || cmake --build "$build" --target ostinel-highlight >/dev/null
[ -f "$corpus/css-10mb.css" ] || "$here/make-corpus.sh" "$corpus" >/dev/null

if ! command -v kate-syntax-highlighter >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    echo "installing libkf5syntaxhighlighting-tools for the comparison" >&2
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
        libkf5syntaxhighlighting-tools >/dev/null
fi

file="$corpus/css-10mb.css"
size=$(stat -c %s "$file")
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# One run: prints "seconds peak_kb".
measure() {
    /usr/bin/time -f '%e %M' -o "$out/time" "$@" >"$out/page.html" 2>"$out/err" || {
        cat "$out/err" >&2
        return 1
    }
    cat "$out/time"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$out/ours" && : >"$out/kate"
for _ in $(seq "$runs"); do
    measure "$tool" --format html "$file" >>"$out/ours"
    measure kate-syntax-highlighter --output-format=html -s CSS "$file" >>"$out/kate"
done

ours_s=$(cut -d' ' -f1 "$out/ours" | median)
kate_s=$(cut -d' ' -f1 "$out/kate" | median)
ours_kb=$(cut -d' ' -f2 "$out/ours" | sort -n | tail -1)
kate_kb=$(cut -d' ' -f2 "$out/kate" | sort -n | tail -1)
limit_kb=$(( (3 * size) / 1024 + 30 * 1024 ))

awk -v size="$size" -v os="$ours_s" -v ks="$kate_s" -v okb="$ours_kb" -v kkb="$kate_kb" \
    -v limit="$limit_kb" -v runs="$runs" 'BEGIN {
    mb = size / 1048576
    printf "file: css-10mb.css, %.2f MiB; median of %d runs each, alternating\n", mb, runs
    printf "%-44s %8.3f s  %7.1f MiB/s  peak %6.1f MiB\n", "ostinel-highlight --format html", os, mb / os, okb / 1024
    printf "%-44s %8.3f s  %7.1f MiB/s  peak %6.1f MiB\n", "kate-syntax-highlighter --output-format=html", ks, mb / ks, kkb / 1024
    printf "speed-up: %.1fx (target at least 10x)\n", ks / os
    printf "peak memory: %.1f MiB, limit 3 x file + 30 MiB = %.1f MiB: %s\n", okb / 1024, limit / 1024, okb <= limit ? "within" : "OVER"
}'
