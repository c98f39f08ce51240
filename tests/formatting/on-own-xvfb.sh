#!/usr/bin/env bash
# Runs a test binary on an X server of its own. Xvfb writes its display number to the
# pipe once it accepts connections, so nothing is started before the server is ready.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is needed: run scripts/install-deps.sh" >&2; exit 1; }
dir="$(mktemp -d)"
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT
if ! read -r number <"$dir/display"; then
    cat "$dir/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$number" "$@"
