#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Quorvane needs on Debian 12 (only what is missing), then configures and
# builds it. Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail

packages=(
    cmake g++ make pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libgl-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    fonts-liberation2
    qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    desktop-file-utils appstream dpkg-dev file binutils
    # the desktop tier: a virtual screen, two window managers, and the tools that drive them
    xvfb openbox xfwm4 xdotool wmctrl x11-utils imagemagick python3
    # the fuzzers' compiler, and the formatter the sources are checked with
    clang clang-format
    # a blind player's match on a real desktop: the accessibility bus and the Orca screen reader
    xvfb dbus at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi openbox
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-missing.sh" "${packages[@]}"

build="${1:?build directory}"
shift
cmake -S "$here" -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
