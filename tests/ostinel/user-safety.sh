#!/usr/bin/env bash
# Ostinel run as a user would, on an Xvfb screen, for what must never lose text:
#   - saving a file owned by nobody (owner and mode stay) and a hard-linked file (both
#     names show the new text);
#   - Save As onto an existing file asks before anything is written;
#   - Ostinel killed with unsaved text gives it back at the next start on Enter;
#   - Ctrl+Del is undone;
#   - an open, unmodified file changed from outside shows the new text.
#
#   user-safety.sh OSTINEL        (exit 77: skipped, with the reason on standard error)
set -euo pipefail
ostinel=$1

if [ -z "${VERBASK_USER_SAFETY_INNER:-}" ]; then
    for tool in xvfb-run xdotool; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is missing" >&2; exit 77; }
    done
    export VERBASK_USER_SAFETY_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
# A Russian desktop: the questions are found by their Russian titles.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=ru_RU.UTF-8
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

fail() { echo "user-safety: $*" >&2; exit 1; }

# The first visible window of process $1 whose title matches $2, waiting up to 20 s.
window_of() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
    return 1
}
# Starts Ostinel with its own state folder $1 (recovery files) and the rest as its
# arguments; sets $pid and $win and puts the keyboard in the CSS editor.
start() {
    export XDG_STATE_HOME=$1
    shift
    "$ostinel" "$@" &
    pid=$!
    pids+=("$pid")
    win=$(window_of "$pid" '^Ostinel') || fail "Ostinel did not show its window"
    click_editor
}
click_editor() {
    xdotool windowmove "$win" 0 0
    sleep 0.3
    xdotool mousemove --window "$win" 120 160 click 1
    sleep 0.3
    xdotool key ctrl+Home
    sleep 0.2
}
stop() {
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# Waits up to 10 s for file $1 to hold exactly the bytes $2.
expect_file() {
    local want
    want=$(printf '%b' "$2" | od -An -c)
    for _ in $(seq 50); do
        [ "$(od -An -c <"$1")" = "$want" ] && return 0
        sleep 0.2
    done
    fail "$1 holds '$(cat -A "$1")', not '$2'"
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.3; }

# 1. Saving keeps the file's owner and mode, and its other name.
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    printf 'a { }\r\n' >"$work/theirs.css"
    chown nobody:nogroup "$work/theirs.css"
    chmod 640 "$work/theirs.css"
    start "$work/state1" "$work/theirs.css"
    type_text "b "
    keys ctrl+s
    expect_file "$work/theirs.css" 'b a { }\r\n'
    [ "$(stat -c '%U:%G %a' "$work/theirs.css")" = "nobody:nogroup 640" ] ||
        fail "owner or mode changed: $(stat -c '%U:%G %a' "$work/theirs.css")"
    stop
else
    echo "user-safety: another user's file not tried (needs root and the user nobody)" >&2
fi
printf 'a { }\r\n' >"$work/linked.css"
ln "$work/linked.css" "$work/other-name.css"
start "$work/state1" "$work/linked.css"
type_text "c "
keys ctrl+s
expect_file "$work/other-name.css" 'c a { }\r\n'
stop
echo "user-safety: owner, mode and hard link kept"

# 2. Save As onto an existing file asks first; the default answer writes nothing.
printf 'mine\r\n' >"$work/mine.css"
printf 'theirs\r\n' >"$work/existing.css"
start "$work/state2" "$work/mine.css"
type_text "x"
keys ctrl+shift+s
sleep 1.5 # the save dialog, on the current file's name
keys ctrl+a
type_text "$work/existing.css"
keys Return
window_of "$pid" '^Подтверждение$' >/dev/null || fail "no question before replacing"
expect_file "$work/existing.css" 'theirs\r\n'
keys Return # Нет, the default: back to the dialog
sleep 0.5
expect_file "$work/existing.css" 'theirs\r\n'
stop
echo "user-safety: Save As asked before replacing"

# 3. A killed Ostinel's unsaved text comes back at the next start with Enter.
printf 'saved\r\n' >"$work/killed.css"
start "$work/state3" "$work/killed.css"
type_text "unsaved "
sleep 7 # the copy is written within about 5 s of the change
stop
start "$work/state3"
window_of "$pid" '^Подтверждение$' >/dev/null || fail "the lost text was not offered"
keys Return
sleep 0.5
title=$(xdotool getwindowname "$win")
[ "$title" = "Ostinel :: $work/killed.css" ] || fail "restored under the caption '$title'"
click_editor
keys ctrl+s
expect_file "$work/killed.css" 'unsaved saved\r\n'
stop
echo "user-safety: the killed session's text came back"

# 4. Ctrl+Del is one undo step.
printf 'keep this\r\n' >"$work/cleared.css"
start "$work/state4" "$work/cleared.css"
keys ctrl+Delete ctrl+s
expect_file "$work/cleared.css" ''
keys ctrl+z ctrl+s
expect_file "$work/cleared.css" 'keep this\r\n'
stop
echo "user-safety: Ctrl+Del undone"

# 5. An unmodified file changed on disk is shown as it now is.
printf 'before\r\n' >"$work/outside.css"
start "$work/state5" "$work/outside.css"
printf 'changed outside\r\n' >"$work/outside.css.new"
mv "$work/outside.css.new" "$work/outside.css"
sleep 3
type_text "+"
keys ctrl+s
expect_file "$work/outside.css" '+changed outside\r\n'
stop
echo "user-safety: the outside change was shown"
