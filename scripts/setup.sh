#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian/Ubuntu packages needed to build, run and test the game, but only
# those that are missing. Safe to run again. Uses sudo when not run as root.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libpulse-dev libgl-dev libx11-dev libxcb1-dev libfontconfig-dev libgtest-dev libbenchmark-dev
  # running: Qt's X11 platform plugin, sound, and free look-alikes of the window fonts
  qt6-qpa-plugins libqt6multimedia6 fonts-liberation fonts-urw-base35 fonts-dejavu-core
  # tests: a real X server, window tools, screenshots, a sound server with a null sink
  xvfb xauth x11-utils xdotool imagemagick openbox pulseaudio pulseaudio-utils
  # the other sound server of Linux desktops, PipeWire with its PulseAudio service, which
  # needs a session bus
  pipewire pipewire-pulse wireplumber dbus
  # tests on more desktops: a second window-manager family, and a Wayland compositor
  # (weston, headless) with XWayland and Qt's Wayland platform plugin
  metacity weston xwayland qt6-wayland
  # asset checks and generators
  python3 python3-fonttools python3-numpy python3-pil espeak-ng sox culmus culmus-fancy librsvg2-bin
  # the code's own checks: formatting and static analysis
  clang-format clang-tidy git
  # packaging and desktop checks: the package's policy check, its manual page, and the
  # tools that install it into a scratch root as a fresh user
  desktop-file-utils appstream dpkg-dev file lintian man-db gzip util-linux passwd
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All needed packages are installed."
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
