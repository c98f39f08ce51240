#!/usr/bin/env bash
# check-formats.sh BINARY: the binary writes every output format, and its CSV table has a
# column for each benchmark's counter, on standard output and in a --benchmark_out file.
set -euo pipefail
bin=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for format in console json csv; do
    "$bin" --benchmark_format=$format >"$out/$format.txt"
    "$bin" --benchmark_out="$out/$format.out" --benchmark_out_format=$format >/dev/null
done
for table in "$out/csv.txt" "$out/csv.out"; do
    header=$(grep '^name,' "$table")
    for counter in steps megabytes; do
        if ! grep -q "\"$counter\"\|,$counter\(,\|$\)" <<<"$header"; then
            echo "check-formats: no column '$counter' in $table: $header" >&2
            exit 1
        fi
    done
    [ "$(grep -c '^"BM_' "$table")" -eq 2 ] || { echo "check-formats: rows missing in $table" >&2; cat "$table" >&2; exit 1; }
done
grep -q '"megabytes"' "$out/json.txt"
echo "check-formats: console, json and csv written"
