#!/usr/bin/env bash
# What the X tests count on from with-xvfb.sh:
#   - back-to-back clients, each the only one on the server, all get in (a server that
#     resets when its last client leaves drops some of them);
#   - servers started at the same time get displays of their own, with the screen asked for;
#   - a client without the cookie is refused;
#   - the command's exit status comes back, and its server ends with it.
#
#   with-xvfb-test.sh        (exit 77: skipped, with the reason on standard error)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xauth xdpyinfo xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing" >&2; exit 77; }
done
fail() { echo "with-xvfb-test: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 1. Each connection opens and closes while no other client is connected.
connect_in_turn() {
    local refused=0
    for _ in $(seq 150); do
        xdotool getdisplaygeometry >/dev/null 2>&1 || refused=$((refused + 1))
    done
    echo "$refused"
}
refused=$(bash "$here/with-xvfb.sh" bash -c "$(declare -f connect_in_turn); connect_in_turn")
[ "$refused" = 0 ] || fail "$refused of 150 connections made one after another were refused"
echo "with-xvfb-test: 150 connections one after another all got in"

# 2. Three servers at once, one with its own screen size.
describe() { echo "$DISPLAY $(xdotool getdisplaygeometry)" >"$1"; }
bash "$here/with-xvfb.sh" bash -c "$(declare -f describe); describe $work/a" &
a=$!
bash "$here/with-xvfb.sh" bash -c "$(declare -f describe); describe $work/b" &
b=$!
bash "$here/with-xvfb.sh" -s "-screen 0 640x480x24" bash -c "$(declare -f describe); describe $work/c" &
c=$!
wait "$a" && wait "$b" && wait "$c" || fail "a server started beside others did not serve"
read -r display_a size_a <"$work/a"
read -r display_b size_b <"$work/b"
read -r display_c size_c <"$work/c"
[ "$display_a" != "$display_b" ] && [ "$display_b" != "$display_c" ] &&
    [ "$display_a" != "$display_c" ] || fail "servers shared a display: $display_a $display_b $display_c"
[ "$size_a" = "1280 1024" ] || fail "the default screen is $size_a, not 1280 1024"
[ "$size_c" = "640 480" ] || fail "-s gave a screen of $size_c, not 640 480"
echo "with-xvfb-test: servers started together took $display_a, $display_b and $display_c"

# 3. Only clients with the cookie get in.
without_cookie() { XAUTHORITY=/dev/null xdpyinfo >/dev/null 2>&1 && echo in || echo refused; }
got=$(bash "$here/with-xvfb.sh" bash -c "$(declare -f without_cookie); without_cookie")
[ "$got" = refused ] || fail "a client without the cookie got in"
echo "with-xvfb-test: a client without the cookie was refused"

# 4. The status comes back and the server is gone afterwards (the server is the command's
# sibling: with-xvfb.sh started both).
status=0
bash "$here/with-xvfb.sh" bash -c \
    'ps -o pid=,comm= --ppid "$PPID" | awk '\''$2 == "Xvfb" { print $1 }'\'' >'"$work/d"'; exit 3' ||
    status=$?
[ "$status" = 3 ] || fail "the command's exit status 3 came back as $status"
server=$(cat "$work/d")
[ -n "$server" ] || fail "the server was not found beside the command"
if kill -0 "$server" 2>/dev/null; then
    fail "the server (process $server) still runs after its command ended"
fi
echo "with-xvfb-test: exit status kept, server ended with its command"
