#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian/Ubuntu packages that are missing: those that building and running
# the game need, and with --tests also those that the tests, the benchmarks and the code's
# checks need. Safe to run again.
#   scripts/setup.sh            to build and play
#   scripts/setup.sh --tests    to build, play and run every test
# Installing needs root: as root it installs them itself, otherwise through sudo, or, where
# there is no sudo (a Debian installed with a root password), through su, which asks for
# root's password.
set -euo pipefail

tests=no
case "${1:-}" in
--tests) tests=yes ;;
"") ;;
*)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

packages=(
  # build: the compiler, CMake and the headers of Qt and of the sound server's library
  cmake ninja-build g++ pkg-config
  qt6-base-dev libpulse-dev libgl-dev libx11-dev libxcb1-dev libfontconfig-dev
  # the translations: Qt Linguist's tools and their CMake support
  qt6-l10n-tools qt6-tools-dev
  # (the keyboard library's headers only quiet a "Could NOT find XKB" from Qt's CMake files)
  libxkbcommon-dev
  # running: Qt's X11 platform plugin, sound, Qt's SQLite driver for the progress file, and
  # free look-alikes of the window fonts
  qt6-qpa-plugins libpulse0 libqt6sql6-sqlite fonts-liberation fonts-urw-base35 fonts-dejavu-core
  # Qt's own words in the other languages (the buttons of its boxes), and the Hebrew fonts
  # the answers are written in when the game speaks Hebrew
  qt6-translations-l10n culmus
)
if [ "$tests" = yes ]; then
  packages+=(
    # benchmarks
    libbenchmark-dev
    # tests: a real X server, window tools, screenshots, a sound server with a null sink
    xvfb xauth x11-utils x11-xkb-utils xdotool imagemagick openbox pulseaudio pulseaudio-utils
    # the other sound server of Linux desktops, PipeWire with its PulseAudio service, which
    # needs a session bus
    pipewire pipewire-pulse wireplumber dbus
    # tests on more desktops: a second window-manager family, and a Wayland compositor
    # (weston, headless) with XWayland and Qt's Wayland platform plugin
    metacity weston xwayland qt6-wayland
    # reading back the PDF reports
    poppler-utils
    # asset checks and generators
    python3 python3-fonttools python3-numpy python3-pil espeak-ng sox culmus culmus-fancy librsvg2-bin
    # the code's own checks: formatting and static analysis
    clang-format clang-tidy git
    # packaging and desktop checks: the package's policy check, its manual page, and the
    # tools that install it into a scratch root as a fresh user
    desktop-file-utils appstream dpkg-dev file lintian man-db gzip util-linux passwd
    # the package as a distribution builds it, from debian/
    debhelper build-essential
  )
fi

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
install="DEBIAN_FRONTEND=noninteractive apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sh -c "$install"
elif command -v sudo >/dev/null 2>&1; then
  sudo sh -c "$install"
elif command -v su >/dev/null 2>&1 && [ -t 0 ]; then
  echo "There is no sudo here: su asks for root's password."
  su root -c "$install"
else
  echo "Installing the packages needs root. As root, run:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  echo "then run $0 again." >&2
  exit 1
fi
