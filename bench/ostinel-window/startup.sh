#!/usr/bin/env bash
# Ostinel from its start to its main window shown, opened with a small stylesheet, on a
# private X server, as a first start (no stored settings), beside Geany opening the same file
# when Geany is installed:
#
#   xvfb-run -a -s "-screen 0 1280x1024x24" bench/ostinel-window/startup.sh [build-dir] [runs]
#
# The two programs start in turn (Ostinel, Geany, Ostinel, ...) on the same X server, with
# no window manager (STARTUP_WM=openbox runs them under openbox). The time runs from
# just before a program is started to the X server's notice that its window is mapped (read
# from xev, x11-utils); the resident memory and the OpenGL libraries mapped into the process
# (its maps file in procfs) are read at that moment, and the memory again one second later.
# Each line carries the load average at its start: the figures mean little on a busy machine.
#
# Then Ostinel starts once more with an HTML sample page in its settings, its preview tab is
# shown (Ctrl+Tab sent by xdotool) and the same is read after the page has been shown.
set -euo pipefail
build_dir=${1:-build}
runs=${2:-5}
app="$build_dir/bin/ostinel"
[ -x "$app" ] || { echo "startup: $app not found" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "startup: run under xvfb-run" >&2; exit 1; }
command -v xev >/dev/null || { echo "startup: xev (x11-utils) is needed" >&2; exit 1; }

work=$(mktemp -d)
wm_pid=""
cleanup() {
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The preview's browser refuses its sandbox as root, as scripts/run-app.sh says.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

if [ -n "${STARTUP_WM:-}" ]; then
    command -v "$STARTUP_WM" >/dev/null || { echo "startup: $STARTUP_WM not installed" >&2; exit 1; }
    "$STARTUP_WM" >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
    echo "window manager: $STARTUP_WM"
else
    echo "window manager: none"
fi
geany=$(command -v geany || true)
if [ -n "$geany" ]; then
    echo "comparison: Geany $("$geany" --version 2>/dev/null | awk '{ print $2; exit }')"
else
    echo "comparison: none (Geany is not installed: apt-get install geany)"
fi

printf 'body {\r\n    margin: 0 auto;\r\n    color: #333333;\r\n}\r\n\r\np.note {\r\n    color: #FF8000;\r\n    font-size: 23px;\r\n}\r\n' \
    >"$work/style.css"
printf '<html>\r\n<head><meta charset="utf-8"><link rel="stylesheet" href="style.css"></head>\r\n<body><h1>Заголовок</h1><p class="note">Пример страницы</p></body>\r\n</html>\r\n' \
    >"$work/Sample.htm"

rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
# The OpenGL driver libraries in the process, comma-separated, or "none". Qt GUI itself
# links the small vendor-neutral dispatchers (libEGL.so.1, libGLX.so.0, libOpenGL.so.0),
# which load no driver; what costs is libGL, a vendor's libGLX_/libEGL_, the DRI driver and
# LLVM, which it pulls in.
gl_libs() {
    local found
    found=$(awk '{ print $6 }' "/proc/$1/maps" | sed 's|.*/||' |
        grep -E '^(libGL\.so|libGLX_|libEGL_|libLLVM|libgbm|.*_dri\.so)' | sort -u | paste -sd, -)
    echo "${found:-none}"
}
load_average() { cut -d' ' -f1 /proc/loadavg; }
now_ns() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# start NAME COMMAND...: starts the program, waits for its window to be mapped, reads the
# process and leaves its process id in $started_pid and its figures in $started_line.
start() {
    local name=$1
    shift
    local events="$work/events-$name-$run"
    mkfifo "$events"
    xev -root -event substructure >"$events" &
    local xev_pid=$!
    exec 3<"$events"
    sleep 1 # xev is listening, even on a busy machine
    local load start_ns shown_ns line
    load=$(load_average)
    start_ns=$(now_ns)
    "$@" >/dev/null 2>&1 &
    started_pid=$!
    shown_ns=""
    while IFS= read -r -t 60 line <&3; do
        if [[ $line == MapNotify* ]]; then
            shown_ns=$(now_ns)
            break
        fi
    done
    kill "$xev_pid" 2>/dev/null || true
    wait "$xev_pid" 2>/dev/null || true
    exec 3<&-
    [ -n "$shown_ns" ] || { echo "startup: $name showed no window in 60 s" >&2; exit 1; }
    local at_show gl after seconds
    at_show=$(rss_mb "$started_pid")
    gl=$(gl_libs "$started_pid")
    sleep 1
    after=$(rss_mb "$started_pid")
    seconds=$(awk -v a="$start_ns" -v b="$shown_ns" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
    started_line="$seconds $at_show $after $load $gl"
}

stop() {
    kill "$started_pid" 2>/dev/null || true
    wait "$started_pid" 2>/dev/null || true
}

printf '%-8s %3s  %7s  %14s  %15s  %4s  %s\n' program run shown_s rss_at_show_MB \
    rss_after_1s_MB load opengl_libraries_at_show
: >"$work/ostinel" && : >"$work/geany"
for run in $(seq 1 "$runs"); do
    export XDG_CONFIG_HOME="$work/config-$run" # a first start every time
    start ostinel "$app" "$work/style.css"
    stop
    echo "$started_line" >>"$work/ostinel"
    read -r s a f l g <<<"$started_line"
    printf '%-8s %3d  %7s  %14s  %15s  %4s  %s\n' ostinel "$run" "$s" "$a" "$f" "$l" "$g"
    if [ -n "$geany" ]; then
        start geany "$geany" -i -c "$work/geany-$run" "$work/style.css"
        stop
        echo "$started_line" >>"$work/geany"
        read -r s a f l g <<<"$started_line"
        printf '%-8s %3d  %7s  %14s  %15s  %4s  %s\n' geany "$run" "$s" "$a" "$f" "$l" "$g"
    fi
done
for program in ostinel geany; do
    [ -s "$work/$program" ] || continue
    printf '%-8s %3s  %7s  %14s  %15s  %4s\n' "$program" median \
        "$(cut -d' ' -f1 "$work/$program" | median)" "$(cut -d' ' -f2 "$work/$program" | median)" \
        "$(cut -d' ' -f3 "$work/$program" | median)" "$(cut -d' ' -f4 "$work/$program" | median)"
done

# The preview shown once.
if ! command -v xdotool >/dev/null; then
    echo "preview: not measured (xdotool is needed to show the tab)"
    exit 0
fi
run=preview
export XDG_CONFIG_HOME="$work/config-preview"
mkdir -p "$XDG_CONFIG_HOME/Harvok"
# Every value, as the program writes them at close: a partial set is not read.
printf '[General]\nCssSample=\nEditorHeight=145\nEditorState=1\nGroupUndo=0\nHtmSample=%s\nLightCode=1\nLineSel=0\nSaveUndo=1\n' \
    "$work/Sample.htm" \
    >"$XDG_CONFIG_HOME/Harvok/Ostinel.conf"
start ostinel "$app" "$work/style.css"
read -r s a f l g <<<"$started_line"
printf 'before the preview: rss %s MB, opengl libraries: %s\n' "$f" "$(gl_libs "$started_pid")"
window=$(xdotool search --sync --onlyvisible --pid "$started_pid" | head -n 1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+Tab
# The page is up once the engine's helper processes run; then it settles.
for _ in $(seq 1 100); do
    pgrep -P "$started_pid" >/dev/null && break
    sleep 0.1
done
sleep 3
descendants() {
    local child
    for child in $(pgrep -P "$1" || true); do
        echo "$child"
        descendants "$child"
    done
}
helpers=0
for child in $(descendants "$started_pid"); do
    helpers=$(awk -v h="$helpers" -v c="$(rss_mb "$child")" 'BEGIN { printf "%.1f", h + c }')
done
printf 'after the preview:  rss %s MB (helper processes %s MB more), opengl libraries: %s\n' \
    "$(rss_mb "$started_pid")" "$helpers" "$(gl_libs "$started_pid")"
stop
