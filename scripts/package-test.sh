#!/usr/bin/env bash
# Installs the suite's .deb into a fresh Debian 12 (bookworm) system made with debootstrap
# and starts each program from its installed path under Xvfb: each must stay up for 3 s
# with its window mapped, Ostinel must open a stylesheet named on its command line, and
# New followed by the "Просмотр" tab must show the installed sample page.
#
#   scripts/package-test.sh [PACKAGE.deb]     (default: the newest build-deb/*.deb)
#
# Needs root, debootstrap and the network (Debian's mirror). Slow: minutes, not seconds.
# The downloaded base system is kept in $VERBASK_PACKAGE_TEST_CACHE (default
# /var/tmp/verbask-package-test) so later runs skip the download; every run unpacks it
# into a new, empty root.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-$(ls -t "$here"/build-deb/*.deb 2>/dev/null | head -1 || true)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "package-test: no .deb given and none in build-deb/ (run make package)" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "package-test: needs root (debootstrap and chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null

# The mirror apt already uses, else Debian's own.
mirror=$(grep -hoE '^(URIs:|deb) +[a-z]+://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null \
         | grep -oE '[a-z]+://[^ ]+' | head -1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
cache=${VERBASK_PACKAGE_TEST_CACHE:-/var/tmp/verbask-package-test}
tarball=$cache/bookworm-minbase.tgz
mkdir -p "$cache"
root=$(mktemp -d "$cache/root.XXXXXX")
chmod 755 "$root" # apt downloads as its own user

cleanup() {
    for m in dev/pts dev proc sys; do
        mountpoint -q "$root/$m" && umount -l "$root/$m"
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

start=$(date +%s)
echo "package-test: $(basename "$deb") into a fresh bookworm from $mirror"
if [ ! -s "$tarball" ]; then
    debootstrap --variant=minbase --make-tarball="$tarball" bookworm "$root.mk" "$mirror" >"$cache/make-tarball.log"
    rm -rf "$root.mk"
fi
debootstrap --variant=minbase --unpack-tarball="$tarball" bookworm "$root" "$mirror" >"$cache/debootstrap.log"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian*}/debian-security bookworm-security main
SOURCES
echo "package-test: base system ready after $(( $(date +%s) - start )) s"

cp "$deb" "$root/tmp/verbask.deb"
# The package as a user installs it, with the X server and window tools the test drives.
chroot "$root" env DEBIAN_FRONTEND=noninteractive sh -c \
    'apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/verbask.deb xvfb xauth x11-utils xdotool >/tmp/apt.log 2>&1 || { tail -30 /tmp/apt.log; exit 1; }'
echo "package-test: installed after $(( $(date +%s) - start )) s"
printf 'body { color: #336699 }\n' >"$root/tmp/sample.css"

# Each program runs from its installed path; the window list must show its window.
cat >"$root/tmp/start-one.sh" <<'RUN'
#!/bin/sh
# start-one.sh WINDOW-TITLE PROGRAM [ARGS...]
title=$1; shift
"$@" >/tmp/program.log 2>&1 &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: $1 exited within 3 s"; cat /tmp/program.log; exit 1
fi
windows=$(xwininfo -root -tree)
kill "$pid"; wait "$pid" 2>/dev/null
if ! printf '%s\n' "$windows" | grep -F -q "\"$title\""; then
    echo "FAIL: no window \"$title\" from $*"; printf '%s\n' "$windows" | grep '"' | head; cat /tmp/program.log; exit 1
fi
echo "ok: $* -> window \"$title\""
RUN
chmod +x "$root/tmp/start-one.sh"

# New, then the preview tab (Ctrl+N, Ctrl+Tab): the page New names is the installed one, the
# browser's helper process starts for it, and no error box says it cannot be read (an
# error box is one more window of the program's name).
cat >"$root/tmp/preview.sh" <<'RUN'
#!/bin/sh
# preview.sh PROGRAM PAGE SETTINGS-FILE
program=$1; page=$2; settings=$3
for file in "$page" "$(dirname "$page")/Sample.css"; do
    [ -f "$file" ] || { echo "FAIL: $file is not installed"; exit 1; }
done
"$program" >/tmp/program.log 2>&1 &
pid=$!
xdotool search --sync --name '^Ostinel$' >/dev/null
sleep 2
windows=$(xdotool search --name '^Ostinel$' | wc -l)
xdotool key ctrl+n
sleep 1
xdotool key ctrl+Tab
sleep 10
# The browser's helper processes are the program's children.
browser=0
for cmdline in $(grep -l QtWebEngineProcess /proc/[0-9]*/cmdline 2>/dev/null); do
    [ "$(cut -d' ' -f4 "${cmdline%/cmdline}/stat" 2>/dev/null)" = "$pid" ] && browser=$((browser + 1))
done
after=$(xdotool search --name '^Ostinel$' | wc -l)
# Close (Alt+X) writes the settings: the page New named.
xdotool key alt+x
for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 1; done
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
named=$(sed -n 's/^HtmSample=//p' "$settings" 2>/dev/null)
if [ "$browser" -eq 0 ] || [ "$after" -ne "$windows" ] || [ "$named" != "$page" ]; then
    echo "FAIL: New, then the preview: browser processes $browser, windows $windows -> $after, page \"$named\""
    cat /tmp/program.log; exit 1
fi
echo "ok: $program, New, \"Просмотр\" -> $page in the browser"
RUN
chmod +x "$root/tmp/preview.sh"
run() {
    chroot "$root" env HOME=/root QTWEBENGINE_DISABLE_SANDBOX=1 \
        QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox" \
        xvfb-run -a -s "-screen 0 1280x1024x24" /tmp/start-one.sh "$@"
}
status=0
for program in ostinel tintrel gradient ostinel-highlight ostinel-check gradient-html; do
    [ "$(chroot "$root" sh -c "command -v $program")" = "/usr/bin/$program" ] \
        || { echo "FAIL: $program is not /usr/bin/$program"; status=1; }
done
run "Ostinel" /usr/bin/ostinel || status=1
run "Ostinel :: /tmp/sample.css" /usr/bin/ostinel /tmp/sample.css || status=1
chroot "$root" env HOME=/root QTWEBENGINE_DISABLE_SANDBOX=1 \
    QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox" \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    /tmp/preview.sh /usr/bin/ostinel /usr/share/verbask/Sample.htm /root/.config/Harvok/Ostinel.conf \
    || status=1
run "Tintrel" /usr/bin/tintrel || status=1
run "Дизайнер текстового градиента" /usr/bin/gradient || status=1
chroot "$root" sh -c 'echo "a { }" | ostinel-highlight --format html >/dev/null && echo "a { }" | ostinel-check && gradient-html --colors 0000FF,FF0000 Hi >/dev/null' \
    || { echo "FAIL: the command-line tools"; status=1; }
echo "package-test: $([ $status -eq 0 ] && echo passed || echo FAILED) in $(( $(date +%s) - start )) s"
exit $status
