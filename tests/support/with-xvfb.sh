#!/usr/bin/env bash
# Runs a command on an X server of its own.
#
#   with-xvfb.sh [-s "XVFB ARGUMENTS"] [--] COMMAND [ARGUMENT...]
#
# Xvfb picks a free display number itself (-displayfd) and writes it only once it accepts
# connections, so tests started at the same time never pick the same number and never
# talk to a server that is not up yet. The command gets DISPLAY and XAUTHORITY: the
# server takes only clients that show the cookie made here, so no other program on the
# machine that happens to use the same display number can reach it. The server ends with
# the command; the exit status is the command's, 77 (skipped, the reason on standard
# error) when Xvfb or xauth is missing, 1 when the server does not start.
#
# The server never resets (-noreset). By default an X server resets whenever its last
# client leaves, and a client that connects in that moment is accepted and then dropped
# without an answer: Qt says "could not connect to display", xdpyinfo "unable to open
# display", and the next try works. A test that kills its program, or polls with xdotool
# while no other client is connected, meets that moment every few dozen connections
# (tests/README.md has the figures).
#
# The default screen is 1280 x 1024 at 24 bits; -s replaces these screen arguments.
set -euo pipefail

server_args="-screen 0 1280x1024x24"
while [ $# -gt 0 ]; do
    case $1 in
        -s) server_args=$2; shift 2 ;;
        --) shift; break ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: with-xvfb.sh [-s XVFB-ARGUMENTS] [--] COMMAND [ARGUMENT...]" >&2; exit 2; }
for tool in Xvfb xauth mcookie; do
    command -v "$tool" >/dev/null ||
        { echo "skipped: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 77; }
done

# How long a server may take to come up on a busy machine; a bound for a broken start.
start_timeout=${VERBASK_XVFB_START_TIMEOUT:-120}

dir=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX")
server=
command_pid=
cleanup() {
    local status=$?
    [ -z "$command_pid" ] || kill -TERM "$command_pid" 2>/dev/null || true
    if [ -n "$server" ]; then
        kill -TERM "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$dir"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# One cookie for whichever display the server takes: a wildcard entry with no display
# number, which the server loads whole and every client on this machine matches.
touch "$dir/Xauthority"
name_hex=$(printf 'MIT-MAGIC-COOKIE-1' | od -An -tx1 | tr -d ' \n')
printf 'ffff 0000  0000  0012 %s 0010 %s\n' "$name_hex" "$(mcookie)" |
    xauth -q -f "$dir/Xauthority" nmerge -

mkfifo "$dir/display"
# shellcheck disable=SC2086 # the server's arguments are words on purpose
Xvfb -displayfd 3 $server_args -noreset -nolisten tcp -auth "$dir/Xauthority" \
    3>"$dir/display" </dev/null >"$dir/xvfb.log" 2>&1 &
server=$!
number=
read -r -t "$start_timeout" number <"$dir/display" || true
case $number in
    '' | *[!0-9]*)
        echo "with-xvfb: Xvfb did not report a display within ${start_timeout} s; it said:" >&2
        cat "$dir/xvfb.log" >&2
        exit 1
        ;;
esac

# VERBASK_XVFB_DISPLAY tells a script that re-runs itself here that it is on its own server.
export DISPLAY=":$number" XAUTHORITY="$dir/Xauthority" VERBASK_XVFB_DISPLAY=":$number"
unset WAYLAND_DISPLAY
# In the background, so a TERM from the test runner reaches the command as well.
"$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
exit "$status"
