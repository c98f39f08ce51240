#!/usr/bin/env bash
# Ostinel from its start to its main window shown, on a private X server, as a first start
# (no stored settings):
#
#   xvfb-run -a -s "-screen 0 1280x1024x24" bench/ostinel-window/startup.sh [build-dir] [runs]
#
# The time runs from just before the program is started to the X server's notice that its
# window is mapped (read from xev, x11-utils); the resident memory is read from /proc at
# that moment and again one second later, before the preview tab is ever opened. Prints
# one line per run and the median of each column.
set -euo pipefail
build_dir=${1:-build}
runs=${2:-9}
app="$build_dir/bin/ostinel"
[ -x "$app" ] || { echo "startup: $app not found" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "startup: run under xvfb-run" >&2; exit 1; }
command -v xev >/dev/null || { echo "startup: xev (x11-utils) is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The preview's browser refuses its sandbox as root, as scripts/run-app.sh says.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
now_ns() { date +%s%N; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf 'run  shown_s  rss_at_show_MB  rss_after_1s_MB\n'
: >"$work/results"
for run in $(seq 1 "$runs"); do
    export XDG_CONFIG_HOME="$work/config-$run" # a first start every time
    mkfifo "$work/events-$run"
    xev -root -event substructure >"$work/events-$run" &
    xev_pid=$!
    exec 3<"$work/events-$run"
    sleep 0.3 # xev is listening
    start=$(now_ns)
    "$app" >/dev/null 2>&1 &
    pid=$!
    shown=""
    while IFS= read -r line <&3; do
        if [[ $line == MapNotify* ]]; then
            shown=$(now_ns)
            break
        fi
    done
    at_show=$(rss_mb "$pid")
    sleep 1
    after=$(rss_mb "$pid")
    kill "$pid" "$xev_pid" 2>/dev/null || true
    wait "$pid" "$xev_pid" 2>/dev/null || true
    exec 3<&-
    seconds=$(awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
    printf '%3d  %7s  %14s  %15s\n' "$run" "$seconds" "$at_show" "$after"
    printf '%s %s %s\n' "$seconds" "$at_show" "$after" >>"$work/results"
done
printf 'median  %s  %s  %s\n' "$(cut -d' ' -f1 "$work/results" | median)" \
    "$(cut -d' ' -f2 "$work/results" | median)" "$(cut -d' ' -f3 "$work/results" | median)"
