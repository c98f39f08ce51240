#!/bin/sh
# Runs a program on an X server of its own. Xvfb chooses a free display itself and writes
# its number once it accepts clients (-displayfd), so two tests never race for a display
# and nothing waits by the clock.
#
#   run-on-own-xvfb.sh PROGRAM [ARGUMENT...]
#
# Exits with the program's status; 77 (skipped) when Xvfb is not installed.
set -u
if [ $# -lt 1 ]; then
    echo "usage: $0 PROGRAM [ARGUMENT...]" >&2
    exit 2
fi
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed (scripts/install-deps.sh installs it): skipped" >&2
    exit 77
fi
dir=$(mktemp -d) || exit 1
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
mkfifo "$dir/display" || exit 1
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
# The display number, written when the server is ready; nothing when it failed to start.
display=
read -r display <"$dir/display"
if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$display" "$@"
status=$?
exit $status
