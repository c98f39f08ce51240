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
#
# It runs on an X server of its own (tests/support/with-xvfb.sh; started by hand, it
# re-runs itself there) and waits for what it needs to see: a window, the keyboard in a
# dialog, a file's bytes, the recovery copy, the program reading a file; never a fixed time.
#
# Under xvfb-run this test failed about half its runs with "could not connect to display"
# at the start right after a kill -9. The cause was the server, not Ostinel: an X server
# that resets when its last client leaves drops a connection that arrives in that moment,
# and here the killed Ostinel, and each xdotool poll before the next one was up, was the
# last client. with-xvfb.sh starts the server with -noreset (tests/README.md).
set -euo pipefail
ostinel=$1
support=$(cd "$(dirname "$0")/../support" && pwd)

for tool in xdotool inotifywait; do
    command -v "$tool" >/dev/null ||
        { echo "skipped: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 77; }
done
if [ -z "${VERBASK_XVFB_DISPLAY:-}" ] || [ "$VERBASK_XVFB_DISPLAY" != "${DISPLAY:-}" ]; then
    exec bash "$support/with-xvfb.sh" bash "$0" "$@"
fi
# shellcheck source=../support/x-waits.sh
. "$support/x-waits.sh"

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

# Starts Ostinel with its own state folder $1 (recovery files) and the rest as its
# arguments; sets $pid and $win once the window is shown.
launch() {
    export XDG_STATE_HOME=$1
    shift
    # A UTF-8 locale that every machine has, and Russian as the interface language: the
    # windows' Russian titles then reach the X server whole.
    LANGUAGE=ru "$ostinel" "$@" 2>>"$work/ostinel.log" &
    pid=$!
    pids+=("$pid")
    win=$(window_of "$pid" '^Ostinel') ||
        fail "Ostinel did not show its window; it said: $(cat "$work/ostinel.log")"
}
# The same, then puts the keyboard in the CSS editor.
start() {
    launch "$@"
    click_editor
}
click_editor() {
    xdotool windowmove "$win" 0 0
    wait_until "the window did not move to 0,0" window_at "$win" 0 0
    xdotool mousemove --window "$win" 120 160 click 1
    wait_focus "$win"
    xdotool key ctrl+Home
}
stop() {
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# file_holds FILE BYTES: true when the file holds exactly these bytes (printf %b escapes).
file_holds() { [ "$(od -An -c <"$1")" = "$(printf '%b' "$2" | od -An -c)" ]; }
# Waits for file $1 to hold exactly the bytes $2.
expect_file() {
    wait_until "the file's bytes" file_holds "$1" "$2" ||
        fail "$1 holds '$(cat -A "$1")', not '$2'"
}
# The file $1 holds exactly the bytes $2 now.
file_still() { file_holds "$1" "$2" || fail "$1 was written: '$(cat -A "$1")', not '$2'"; }
# True when a recovery copy in state folder $1 holds the text $2.
recovery_holds() { grep -qsF "$2" "$1"/Harvok/Ostinel/*.recovery; }
title_is() { [ "$(xdotool getwindowname "$1")" = "$2" ]; }
keys() { xdotool key --delay 60 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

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
dialog=$(focused_window_of "$pid" "$win") || fail "no save dialog"
dialog_title=$(xdotool getwindowname "$dialog")
keys ctrl+a
type_text "$work/existing.css"
keys Return
question=$(window_of "$pid" '^Подтверждение$') || fail "no question before replacing"
file_still "$work/existing.css" 'theirs\r\n'
wait_focus "$question"
keys Return # Нет, the default: back to the dialog
wait_until "the question stayed open after Нет" window_gone "$question"
wait_until "the save dialog did not come back" focused_title_is "$dialog_title"
file_still "$work/existing.css" 'theirs\r\n'
stop
echo "user-safety: Save As asked before replacing"

# 3. A killed Ostinel's unsaved text comes back at the next start with Enter.
printf 'saved\r\n' >"$work/killed.css"
start "$work/state3" "$work/killed.css"
type_text "unsaved "
# The copy is written within about 5 s of the change.
wait_until "no recovery copy of the unsaved text" recovery_holds "$work/state3" 'unsaved saved' ||
    fail "the unsaved text was not kept for a restart"
stop
launch "$work/state3"
question=$(window_of "$pid" '^Подтверждение$') || fail "the lost text was not offered"
wait_focus "$question"
keys Return
wait_until "the restored text's caption" title_is "$win" "Ostinel :: $work/killed.css" ||
    fail "restored under the caption '$(xdotool getwindowname "$win")'"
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
# Ostinel reading the new file is the sign that it shows it: the editor takes the bytes in
# the same step, before it handles the keys sent after.
inotifywait -t "$x_wait_timeout" -e close_nowrite "$work/outside.css.new" \
    >"$work/read.log" 2>&1 &
watcher=$!
wait_until "inotifywait did not start" grep -q 'Watches established' "$work/read.log"
mv "$work/outside.css.new" "$work/outside.css"
wait "$watcher" || fail "Ostinel did not read the changed file: $(cat "$work/read.log")"
type_text "+"
keys ctrl+s
expect_file "$work/outside.css" '+changed outside\r\n'
stop
echo "user-safety: the outside change was shown"
