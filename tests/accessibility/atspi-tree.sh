#!/usr/bin/env bash
# Starts each program given (paths to the binaries) on the X server it is given (ctest runs
# it on one of its own: tests/support/with-xvfb.sh), in a session bus of its own with the
# AT-SPI registry, and reads its tree from outside (atspi-tree.py).
# Exits 77 (skipped) with the reason when a needed package is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
skip() {
    echo "skipped: $*"
    exit 77
}

[ -n "${DISPLAY:-}" ] || skip "no X server (run it through tests/support/with-xvfb.sh)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (package dbus-daemon)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the AT-SPI bus is missing (package at-spi2-core)"
# The system's Python, where the GObject bindings are installed.
python=/usr/bin/python3
[ -x "$python" ] || skip "/usr/bin/python3 is missing"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    2>/dev/null || skip "the AT-SPI client library is missing (packages python3-gi, gir1.2-atspi-2.0)"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
exec dbus-run-session -- "$python" "$here/atspi-tree.py" "$@"
