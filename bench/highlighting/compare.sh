#!/usr/bin/env bash
# Whole-process runs of ostinel-highlight:
#   1. speed against kate-syntax-highlighter (both writing HTML) on the plain stylesheet,
#      the mixed stylesheet and the pages, run alternately in the same session; medians;
#   2. --format tokens and rtf against html on the plain stylesheet;
#   3. MB/s and peak memory on 10, 50 and 500 MB plain stylesheets (the 500 MB one read
#      both as a file and through a pipe), and on endless input (/dev/zero piped in for
#      a fixed time).
#
#   bench/highlighting/compare.sh [BUILD_DIR] [CORPUS_DIR] [RUNS]
#
# BUILD_DIR defaults to build, CORPUS_DIR to BUILD_DIR/highlighting-corpus (made by
# make-corpus.sh --large when missing), RUNS to 5. kate-syntax-highlighter comes from the
# Debian package libkf5syntaxhighlighting-tools, installed here when missing (CI never
# needs it). SKIP_KATE=1 leaves out part 1.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
corpus="${2:-$build/highlighting-corpus}"
runs="${3:-5}"
tool="$build/bin/ostinel-highlight"

[ -x "$tool" ] || cmake --build "$build" --target ostinel-highlight >/dev/null
[ -f "$corpus/plain-10mb.css" ] || "$here/make-corpus.sh" --large "$corpus" >/dev/null

if [ "${SKIP_KATE:-0}" != 1 ] && ! command -v kate-syntax-highlighter >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    echo "installing libkf5syntaxhighlighting-tools for the comparison" >&2
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
        libkf5syntaxhighlighting-tools >/dev/null
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# One run of a command with its input file: prints "seconds peak_kb" (peak as the
# "Maximum resident set size" of /usr/bin/time; seconds from bash's microsecond clock,
# since time's own are in hundredths and a run of ours takes a few of them).
measure() {
    local input="$1" start end
    shift
    start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$out/time" "$@" <"$input" >/dev/null 2>"$out/err" || {
        cat "$out/err" >&2
        return 1
    }
    end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" -v kb="$(tail -1 "$out/time")" 'BEGIN {printf "%.4f %s\n", b - a, kb}'
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
mib() { awk -v b="$(stat -c %s "$1")" 'BEGIN {printf "%.2f", b / 1048576}'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores"

# 1. Against kate-syntax-highlighter.
if [ "${SKIP_KATE:-0}" != 1 ]; then
    printf '\n%-16s %8s %10s %10s %10s %9s %9s\n' file MiB ours_s kate_s ratio ours_MiB kate_MiB
    for case in "plain-10mb.css CSS" "css-10mb.css CSS" "html-10mb.html HTML"; do
        set -- $case
        file="$corpus/$1"
        [ -f "$file" ] || continue # made only from npm packages
        : >"$out/ours" && : >"$out/kate"
        for _ in $(seq "$runs"); do
            measure /dev/null "$tool" --scheme "${2,,}" --format html "$file" >>"$out/ours"
            measure /dev/null kate-syntax-highlighter --output-format=html -s "$2" "$file" >>"$out/kate"
        done
        os=$(cut -d' ' -f1 "$out/ours" | median)
        ks=$(cut -d' ' -f1 "$out/kate" | median)
        okb=$(cut -d' ' -f2 "$out/ours" | sort -n | tail -1)
        kkb=$(cut -d' ' -f2 "$out/kate" | sort -n | tail -1)
        awk -v f="$1" -v mb="$(mib "$file")" -v os="$os" -v ks="$ks" -v okb="$okb" -v kkb="$kkb" \
            'BEGIN {printf "%-16s %8s %10.3f %10.3f %9.1fx %9.1f %9.1f\n", f, mb, os, ks, ks / os, okb / 1024, kkb / 1024}'
    done
fi

# 2. The other formats.
printf '\n%-22s %10s\n' "plain-10mb.css" "median_s"
for format in html tokens rtf; do
    : >"$out/f"
    for _ in $(seq "$runs"); do
        measure /dev/null "$tool" --format "$format" "$corpus/plain-10mb.css" >>"$out/f"
    done
    printf '%-22s %10.3f\n' "--format $format" "$(cut -d' ' -f1 "$out/f" | median)"
done

# 3. Size against speed and memory.
printf '\n%-28s %9s %9s %9s %9s\n' input MiB seconds MiB/s peak_MiB
for name in plain-10mb.css plain-50mb.css plain-500mb.css; do
    file="$corpus/$name"
    [ -f "$file" ] || continue
    n=$runs
    [ "$name" = plain-500mb.css ] && n=1
    : >"$out/s"
    for _ in $(seq "$n"); do
        measure /dev/null "$tool" --format html "$file" >>"$out/s"
    done
    s=$(cut -d' ' -f1 "$out/s" | median)
    kb=$(cut -d' ' -f2 "$out/s" | sort -n | tail -1)
    awk -v f="$name" -v mb="$(mib "$file")" -v s="$s" -v kb="$kb" \
        'BEGIN {printf "%-28s %9s %9.2f %9.1f %9.1f\n", f, mb, s, mb / s, kb / 1024}'
done
if [ -f "$corpus/plain-500mb.css" ]; then
    /usr/bin/time -f '%e %M' -o "$out/time" bash -c \
        "cat '$corpus/plain-500mb.css' | '$tool' --format html >/dev/null"
    read -r s kb < <(tail -1 "$out/time")
    awk -v mb="$(mib "$corpus/plain-500mb.css")" -v s="$s" -v kb="$kb" \
        'BEGIN {printf "%-28s %9s %9.2f %9.1f %9.1f\n", "plain-500mb.css, piped", mb, s, mb / s, kb / 1024}'
fi
# Endless input: stopped after a fixed time, which counts as success here.
seconds=${ZERO_SECONDS:-10}
/usr/bin/time -f '%e %M' -o "$out/time" timeout -s INT "$seconds" "$tool" --format html \
    </dev/zero | wc -c >"$out/bytes" || true
read -r s kb < <(tail -1 "$out/time")
awk -v s="$s" -v kb="$kb" -v bytes="$(cat "$out/bytes")" \
    'BEGIN {printf "%-28s %9s %9.2f %9s %9.1f   (%.0f MiB of HTML written)\n", "/dev/zero, piped", "-", s, "-", kb / 1024, bytes / 1048576}'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
