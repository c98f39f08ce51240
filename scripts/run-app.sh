#!/usr/bin/env bash
# Starts one of the programs from a build folder: run-app.sh BUILD_DIR ostinel|tintrel|gradient
set -euo pipefail
build_dir=$1
app=${2:-ostinel}
case "$app" in
    ostinel|tintrel|gradient) ;;
    *) echo "run-app: APP must be ostinel, tintrel or gradient (got '$app')" >&2; exit 2 ;;
esac
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run-app: no display (DISPLAY and WAYLAND_DISPLAY are empty); start it from a desktop session" >&2
    echo "         or under Xvfb, e.g.: xvfb-run -a -s '-screen 0 1280x1024x24' make run APP=$app" >&2
    exit 1
fi
# Qt WebEngine's sandbox refuses to run as root.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$build_dir/bin/$app"
