#!/usr/bin/env bash
# Whole-process runs of ostinel-check:
#   1. MB/s and peak memory checking the 10 MB and 50 MB plain stylesheets (made by
#      bench/highlighting/make-corpus.sh), as a file and through a pipe; medians of RUNS;
#   2. the same 10 MB file through css-tree's validator (npx csstree-validator, installed
#      with npm into a temporary folder, never into the project), and the speed ratio;
#   3. where the two disagree: each tool's errors and warnings, counted by kind and name
#      (property, at-rule), on the 10 MB file and the framework fixtures of
#      tests/css/check/frameworks, with every name whose counts differ listed.
#
#   bench/css/compare.sh [BUILD_DIR] [CORPUS_DIR] [RUNS]
#
# BUILD_DIR defaults to build, CORPUS_DIR to BUILD_DIR/highlighting-corpus, RUNS to 3.
# SKIP_CSSTREE=1 leaves out parts 2 and 3 (they need npm and the registry).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
corpus="${2:-$build/highlighting-corpus}"
runs="${3:-3}"
tool="$build/bin/ostinel-check"
csstree_version=4.0.1

[ -x "$tool" ] || cmake --build "$build" --target ostinel-check >/dev/null
[ -f "$corpus/plain-10mb.css" ] || "$root/bench/highlighting/make-corpus.sh" "$corpus" >/dev/null

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# One run: "seconds peak_kb" (peak as /usr/bin/time's maximum resident set size).
measure() {
    local input="$1" start end
    shift
    start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$out/time" "$@" <"$input" >"$out/stdout" 2>"$out/err" || true
    end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" -v kb="$(tail -1 "$out/time")" 'BEGIN {printf "%.4f %s\n", b - a, kb}'
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
mib() { awk -v b="$(stat -c %s "$1")" 'BEGIN {printf "%.2f", b / 1048576}'; }
row() { # LABEL FILE SECONDS PEAK_KB
    awk -v l="$1" -v mb="$(mib "$2")" -v s="$3" -v kb="$4" \
        'BEGIN {printf "%-40s %7.2f MiB %8.3f s %8.1f MiB/s %7.1f MiB peak\n", l, mb, s, mb / s, kb / 1024}'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores"
echo
echo "1. ostinel-check (median of $runs)"
for name in plain-10mb.css plain-50mb.css; do
    f="$corpus/$name"
    [ -f "$f" ] || continue
    for how in file pipe; do
        : >"$out/t" && : >"$out/m"
        for _ in $(seq "$runs"); do
            if [ $how = file ]; then
                read -r s kb < <(measure /dev/null "$tool" "$f")
            else
                read -r s kb < <(measure "$f" "$tool" -)
            fi
            echo "$s" >>"$out/t" && echo "$kb" >>"$out/m"
        done
        row "$name ($how)" "$f" "$(median <"$out/t")" "$(sort -n "$out/m" | tail -1)"
    done
done
ours_seconds=$(for _ in $(seq "$runs"); do measure /dev/null "$tool" "$corpus/plain-10mb.css" | cut -d' ' -f1; done | median)

[ "${SKIP_CSSTREE:-0}" = 1 ] && exit 0

peer="$out/csstree"
mkdir -p "$peer"
(cd "$peer" && npm install --silent --no-audit --no-fund "csstree-validator@$csstree_version" >/dev/null)
validator="$peer/node_modules/.bin/csstree-validator"
echo
echo "2. csstree-validator $csstree_version (css-tree $(node -p "require('$peer/node_modules/css-tree/package.json').version"), median of $runs)"
: >"$out/t" && : >"$out/m"
for _ in $(seq "$runs"); do
    read -r s kb < <(measure /dev/null "$validator" "$corpus/plain-10mb.css")
    echo "$s" >>"$out/t" && echo "$kb" >>"$out/m"
done
peer_seconds=$(median <"$out/t")
row "plain-10mb.css (csstree-validator)" "$corpus/plain-10mb.css" "$peer_seconds" "$(sort -n "$out/m" | tail -1)"
awk -v a="$peer_seconds" -v b="$ours_seconds" 'BEGIN {printf "ostinel-check is %.1f times as fast\n", a / b}'

# Part 3: "kind name" per finding, errors and warnings only (ours without the preview's).
ours_kinds() {
    "$tool" --format json "$@" | node -e '
        const lines = require("fs").readFileSync(0, "utf8").split("\n").filter(Boolean);
        for (const l of lines) {
            const d = JSON.parse(l);
            if (d.severity === "note" || d.code === "preview-unsupported") continue;
            const kind = ["invalid-value", "unknown-property", "unknown-at-rule", "invalid-prelude",
                          "unknown-descriptor"].includes(d.code) ? d.code : "parse-error";
            console.log(kind + " " + (d.property || "-"));
        }' || true
}
peer_kinds() {
    "$validator" -r json "$@" | node -e '
        const list = JSON.parse(require("fs").readFileSync(0, "utf8") || "[]");
        for (const d of list) {
            const m = d.message;
            let kind = "parse-error", name = d.property || (d.atrule ? "@" + d.atrule : "-");
            if (/^Unknown property/.test(m)) kind = "unknown-property";
            else if (/^Invalid value for/.test(m)) kind = "invalid-value";
            else if (/^Unknown at-rule/.test(m)) kind = "unknown-at-rule";
            else if (/prelude/i.test(m)) kind = "invalid-prelude";
            else if (/descriptor/i.test(m)) kind = (/Unknown/.test(m) ? "unknown-descriptor" : "invalid-value");
            console.log(kind + " " + name);
        }' || true
}
echo
echo "3. findings that differ (count by ostinel-check / by csstree-validator, kind, name)"
for f in "$corpus/plain-10mb.css" "$root"/tests/css/check/frameworks/*/*.css; do
    ours_kinds "$f" | sort | uniq -c | awk '{print $2 " " $3 " " $1}' | sort >"$out/ours"
    peer_kinds "$f" | sort | uniq -c | awk '{print $2 " " $3 " " $1}' | sort >"$out/peer"
    diff_rows=$(join -a1 -a2 -e0 -o 0,1.3,2.3 <(awk '{print $1 "|" $2, $3}' "$out/ours") \
        <(awk '{print $1 "|" $2, $3}' "$out/peer") | awk '$2 != $3 {split($1, k, "|"); printf "  %6d / %-6d %-18s %s\n", $2, $3, k[1], k[2]}')
    echo "$(basename "$f"):"
    if [ -n "$diff_rows" ]; then echo "$diff_rows"; else echo "  none"; fi
done
