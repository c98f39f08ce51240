#!/usr/bin/env bash
# CPU use of the running picker while it samples 20 times a second, one run per sampling
# method, idle and in capture mode, on a private X server:
#
#   xvfb-run -a -s "-screen 0 1280x1024x24" bench/tintrel/idle-cpu.sh [build-dir] [seconds]
#
# Prints the share of one core the process used (user + system time / wall time).
set -euo pipefail
build_dir=${1:-build}
seconds=${2:-20}
app="$build_dir/bin/tintrel"
[ -x "$app" ] || { echo "idle-cpu: $app not found" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "idle-cpu: run under xvfb-run" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "idle-cpu: xdotool is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/Harvok" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() { # method capture
    printf '[General]\nMethod=%s\n' "$1" >"$XDG_CONFIG_HOME/Harvok/Tintrel.conf"
    QT_QPA_PLATFORM=xcb "$app" &
    local pid=$!
    sleep 2
    local window
    window=$(xdotool search --sync --pid "$pid" --name '^Tintrel$' | head -n 1)
    if [ "$2" = capture ]; then
        # Alt+З presses "&Захватить цвет".
        xdotool windowfocus --sync "$window" key --window "$window" alt+Cyrillic_ze || true
        sleep 0.5
    fi
    xdotool mousemove 40 40 # over the bare root window: a still picture
    sleep 1
    local start end
    start=$(cpu_ticks "$pid")
    sleep "$seconds"
    end=$(cpu_ticks "$pid")
    local title
    title=$(xdotool getwindowname "$window" 2>/dev/null || echo '?')
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v t=$((end - start)) -v hz="$ticks_per_second" -v s="$seconds" -v m="$1" -v c="$2" \
        -v title="$title" 'BEGIN { printf "method %s, %-7s %5.2f %% of one core  (caption: %s)\n",
                                   m, c ":", 100 * t / hz / s, title }'
}

for method in 0 1 2; do
    measure "$method" idle
done
measure 2 capture
