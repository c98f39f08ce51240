#!/usr/bin/env bash
# Installs the Debian 12 packages the suite builds, runs and tests with.
# Idempotent: when everything is present it only checks and says nothing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-webengine-dev libqscintilla2-qt6-dev
    libgl-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils inotify-tools imagemagick
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-urw-base35
    qt6-translations-l10n qt6-tools-dev qt6-l10n-tools dpkg-dev desktop-file-utils appstream
    at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
    qt6-wayland sway pipewire grim libwayland-dev
    xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        SUDO=sudo
    else
        echo "install-deps: missing packages: ${missing[*]}" >&2
        echo "install-deps: run as root (or install them) and try again" >&2
        exit 1
    fi
else
    SUDO=
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
