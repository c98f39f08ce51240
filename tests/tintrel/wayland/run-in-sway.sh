#!/bin/sh
# Runs a test binary as a native Wayland client in a headless sway session with the desktop
# portal (sway-session.sh). sway refuses to run as root: as root, the session runs as an
# unprivileged user, made for the purpose when there is none.
#
#   run-in-sway.sh VIRTUAL-POINTER TEST-BINARY [ARGUMENT…]
#
# VIRTUAL-POINTER is the program that gives the headless seat a pointer ("none" when it
# could not be built).
#
# Exits 77 (ctest's "skipped") with the reason when the session cannot be had here.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
user=verbasktest
pointer=$1
shift

skip() {
    echo "SKIPPED: $*"
    exit 77
}

for tool in sway swaymsg pipewire dbus-run-session dbus-send dbus-update-activation-environment; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing (scripts/install-deps.sh installs it)"
done
[ -x /usr/libexec/xdg-desktop-portal ] || skip "xdg-desktop-portal is missing"
[ -x /usr/libexec/xdg-desktop-portal-wlr ] || skip "xdg-desktop-portal-wlr is missing"
# Without the gtk back end the front end offers no Screenshot interface.
[ -x /usr/libexec/xdg-desktop-portal-gtk ] || skip "xdg-desktop-portal-gtk is missing"
[ -x "$pointer" ] || skip "the virtual pointer was not built (libwayland-dev is missing)"
plugins=$(ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so 2>/dev/null | head -n 1 || true)
[ -n "$plugins" ] || skip "Qt's Wayland plug-in (qt6-wayland) is missing"

work=$(mktemp -d /tmp/tintrel-sway.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM

if [ "$(id -u)" -eq 0 ]; then
    if ! id "$user" >/dev/null 2>&1; then
        useradd --system --user-group --home-dir /nonexistent --shell /usr/sbin/nologin "$user" \
            >/dev/null 2>&1 || skip "no unprivileged user to run sway as, and useradd failed"
    fi
    command -v runuser >/dev/null 2>&1 || skip "runuser is missing"
    run_as() { runuser -u "$user" -- "$@"; }
else
    run_as() { "$@"; }
fi

# The build folder may be closed to that user (a checkout under /root): the session runs
# copies of the programs from its own folder.
mkdir -p "$work/bin"
cp "$here/sway-session.sh" "$pointer" "$1" "$work/bin/"
chmod -R a+rX "$work/bin"
binary="$work/bin/$(basename "$1")"
shift
[ "$(id -u)" -eq 0 ] && chown -R "$user" "$work"

status=0
run_as dbus-run-session -- env VIRTUAL_POINTER="$work/bin/$(basename "$pointer")" \
    "$work/bin/sway-session.sh" "$work" \
    env QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$binary" "$@" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    for log in sway.log portal.log; do
        [ -f "$work/$log" ] && { echo "--- $log"; tail -n 30 "$work/$log"; }
    done
fi
exit "$status"
