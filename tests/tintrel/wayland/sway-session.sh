#!/bin/sh
# Runs a command inside a headless sway session with the desktop portal, as the calling
# user (sway refuses root). Run it under dbus-run-session, so the portal and the command
# share a private session bus.
#
#   sway-session.sh WORK-FOLDER COMMAND [ARGUMENT…]
#
# The output is HEADLESS-1, 1024 × 768, a solid #336699 background. Every window floats,
# so the background stays visible around a small window. With VIRTUAL_POINTER set to the
# virtual-pointer program, the seat gets a pointer that `swaymsg seat - cursor` drives.
# The command's exit status is the script's.
set -eu

work=$1
shift

export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/config"
export XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK

cat > "$work/sway.conf" <<'CONF'
output HEADLESS-1 resolution 1024x768 bg #336699 solid_color
for_window [app_id=".*"] floating enable
CONF

# Waits up to $1 tenths of a second for the command after it to succeed; otherwise says
# $2, shows the log $3 and fails.
wait_for() {
    tenths=$1 what=$2 log=$3
    shift 3
    while ! "$@" >/dev/null 2>&1; do
        tenths=$((tenths - 1))
        if [ "$tenths" -le 0 ]; then
            echo "sway-session: $what; the log:" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.1
    done
}

pids=""
cleanup() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT INT TERM

sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
pids="$!"

# The compositor's socket and its IPC socket appear once it is up.
sockets_up() {
    socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v '\.lock$' | head -n 1)
    ipc=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    [ -n "$socket" ] && [ -n "$ipc" ]
}
wait_for 200 "sway did not start" "$work/sway.log" sockets_up
sockets_up
export WAYLAND_DISPLAY="$socket" SWAYSOCK="$ipc"

# A seat without an input device offers windows no pointer: add a virtual one.
if [ -n "${VIRTUAL_POINTER:-}" ]; then
    "$VIRTUAL_POINTER" >"$work/pointer.log" 2>&1 &
    pids="$pids $!"
    wait_for 100 "the virtual pointer was not added" "$work/pointer.log" grep -q ready "$work/pointer.log"
fi

pipewire >"$work/pipewire.log" 2>&1 &
pids="$pids $!"
dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR SWAYSOCK \
    XDG_SESSION_TYPE HOME XDG_CONFIG_HOME XDG_CACHE_HOME
/usr/libexec/xdg-desktop-portal >"$work/portal.log" 2>&1 &
pids="$pids $!"

# The front end offers the Screenshot interface once it has found its back ends.
wait_for 600 "the portal offers no Screenshot interface" "$work/portal.log" \
    dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
    /org/freedesktop/portal/desktop org.freedesktop.DBus.Properties.Get \
    string:org.freedesktop.portal.Screenshot string:version

status=0
"$@" || status=$?
exit "$status"
