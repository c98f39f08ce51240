#!/usr/bin/env bash
# Ostinel run as a user would, on an Xvfb screen of its own, for edits that must land where
# the user types and never be lost:
#   - Ctrl+Z in the page's HTML editor undoes the page's edit, not the stylesheet's;
#   - Ctrl+A, Ctrl+X in the rule builder's "Селектор" field cut the field's text only;
#   - an unsaved page edit stays when the work tabs are switched twice;
#   - Ostinel killed with page edits gives them back at the next start, and the page is
#     saved with its own line breaks.
# What the program holds is read from its recovery copy (written within about 5 s of a
# change) and from the files it saves; every wait is for such a condition.
#
#   page-edits.sh OSTINEL        (exit 77: skipped, with the reason on standard error)
set -euo pipefail
ostinel=$1

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing" >&2; exit 77; }
done

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for p in "${pids[@]}"; do { kill -9 "$p" && wait "$p"; } 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "page-edits: $*" >&2
    tail -20 "$work/ostinel.log" >&2 2>/dev/null || true
    if [ -n "${PAGE_EDITS_SHOT:-}" ] && command -v import >/dev/null; then
        import -window root "$PAGE_EDITS_SHOT" 2>/dev/null || true
    fi
    exit 1
}

# An X server of our own: it names its display on a pipe once it takes connections, so
# nothing races another server for a number. It never resets: a reset when the program is
# killed (its last client gone) would drop the next client that connects in that moment.
mkfifo "$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
pids+=($!)
read -r -t 30 number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$number"

export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME/Harvok" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

printf 'a { }\r\n' >"$work/style.css"
printf '<p>page</p>\r\n' >"$work/page.htm"
# The settings are read in order up to the first missing one: all of them, the page set.
printf '[General]\nEditorState=1\nLightCode=1\nLineSel=0\nGroupUndo=0\nSaveUndo=1\nCssSample=\nHtmSample=%s\nEditorHeight=145\n' \
    "$work/page.htm" >"$XDG_CONFIG_HOME/Harvok/Ostinel.conf"

# Waits up to 30 s for command "$@" to succeed.
wait_for() {
    for _ in $(seq 150); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
# Waits up to 5 s for command "$@" to succeed.
wait_for_short() {
    for _ in $(seq 25); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
# The visible window of process $1 whose title matches $2.
window_of() {
    local pid_=$1 name_=$2 id=""
    shown() {
        id=$(xdotool search --onlyvisible --pid "$pid_" --name "$name_" 2>/dev/null | head -1)
        [ -n "$id" ]
    }
    wait_for shown || return 1
    echo "$id"
}
# Starts Ostinel with the state folder $1 (its recovery copies) and the rest as its
# arguments; sets $pid, $win and the window's size $width x $height at the screen's corner.
start() {
    export XDG_STATE_HOME=$1
    shift
    "$ostinel" "$@" 2>>"$work/ostinel.log" &
    pid=$!
    pids+=("$pid")
    win=$(window_of "$pid" '^Ostinel') || fail "Ostinel did not show its window"
    # The program places its window as it maps it: asked again until it stays put.
    wait_for placed && wait_for placed || fail "the window could not be placed"
    width=1000 height=700
}
placed() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$win")"
    if [ "$X$Y" = 00 ] && [ "$WIDTH" = 1000 ] && [ "$HEIGHT" = 700 ]; then
        return 0
    fi
    xdotool windowmove "$win" 0 0 windowsize "$win" 1000 700
    return 1
}
stop() {
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
keys() { xdotool key --clearmodifiers --delay 80 "$@"; }
type_text() { xdotool type --delay 60 "$1"; }
# The browser's first showing makes the toolkit map the window anew (for OpenGL), with a
# new id: each click looks the window up again.
click() {
    win=$(window_of "$pid" '^Ostinel') || fail "Ostinel's window is gone"
    wait_for placed || fail "the window could not be placed"
    xdotool mousemove --window "$win" "$1" "$2" click 1
}

# Places in the window, from its layout: the menu bar and the 25-pixel toolbar over the
# work tabs, the option panel 272 wide at the right with "Селектор" at its top, the page's
# editor panel the bottom 145 pixels with its 25-pixel toolbar ("Сохранить html" first).
css_editor() { click 150 200; }
css_tab() { click 22 55; }
preview_tab() { click 85 55; }
html_editor() { click 150 $((height - 50)); }
page_save_button() { click 12 $((height - 145 + 12)); }
selector_field() { click $((width - 272 + 150)) 52; }

# The recovery copy of the running Ostinel holds $1 (a fixed string).
copy_holds() { grep -qaF -- "$1" "$XDG_STATE_HOME"/Harvok/Ostinel/*.recovery 2>/dev/null; }
copy_lacks() { ! grep -qaF -- "$1" "$XDG_STATE_HOME"/Harvok/Ostinel/*.recovery 2>/dev/null; }
# File $1 holds exactly the bytes $2 (printf escapes).
file_is() { [ "$(od -An -c <"$1")" = "$(printf '%b' "$2" | od -An -c)" ]; }
expect_file() {
    wait_for file_is "$1" "$2" || fail "$1 holds '$(cat -A "$1")', not '$2'"
}

start "$work/state" "$work/style.css"

# 1. A saved stylesheet change with its undo kept, then an edit of the page undone with
#    Ctrl+Z in the HTML editor: the page's edit goes, the stylesheet keeps its change.
css_editor
keys ctrl+Home
type_text "b"
keys ctrl+s
expect_file "$work/style.css" 'ba { }\r\n'
preview_tab
html_editor
keys ctrl+Home
type_text "XYZ"
keys ctrl+z ctrl+z ctrl+z
type_text "Q"
wait_for copy_holds 'Q<p>page</p>' || fail "the page's edit was not kept"
copy_lacks 'XYZ' || fail "Ctrl+Z left the page's edit"
copy_holds '"css":false' || fail "Ctrl+Z in the HTML editor changed the stylesheet"
file_is "$work/style.css" 'ba { }\r\n' || fail "the stylesheet file changed"
echo "page-edits: Ctrl+Z undid the page's edit and left the stylesheet"

# 2. The work tabs switched twice: the page's edit is still there, and more is added to it.
css_tab
preview_tab
html_editor
keys ctrl+Home
type_text "W"
wait_for copy_holds 'WQ<p>page</p>' || fail "the page's edit was lost when the tabs switched"
echo "page-edits: the page's edit stayed across the tab switches"

# 3. Ctrl+A, Ctrl+X in "Селектор" cut the field's text; the stylesheet keeps all of its text
#    and takes the cut text from the clipboard.
css_tab
selector_field
keys ctrl+a
type_text "p"
keys ctrl+a ctrl+x
css_editor
keys ctrl+Home ctrl+v ctrl+s
expect_file "$work/style.css" 'pba { }\r\n'
echo "page-edits: Ctrl+A, Ctrl+X in Селектор left the stylesheet whole"

# 4. Killed with the page's edit unsaved: the next start offers it, Enter takes it back,
#    and the page's save writes it with the page's own line breaks.
wait_for copy_holds '"css":false' || fail "the saved stylesheet stayed in the copy"
stop
start "$work/state"
question=$(window_of "$pid" '^Подтверждение$') || fail "the lost page text was not offered"
xdotool windowactivate --sync "$question" 2>/dev/null || true
keys Return
wait_for copy_holds 'WQ<p>page</p>' || fail "the page's text did not come back"
preview_tab
# The button is pressed again while the window is still being mapped anew for the browser.
saved=""
for _ in 1 2 3 4 5; do
    page_save_button
    if wait_for_short file_is "$work/page.htm" 'WQ<p>page</p>\r\n'; then
        saved=1
        break
    fi
done
[ -n "$saved" ] || fail "the page holds '$(cat -A "$work/page.htm")', not the restored edit"

stop
echo "page-edits: the killed session's page edit came back"
