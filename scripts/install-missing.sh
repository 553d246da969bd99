#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs those of the given Debian packages that are not installed yet (with sudo when
# not root); does nothing, and needs no network, when all are there. A package list
# (scripts/packages/*.list: one name a line, "#" comments) is named with --list.
# Usage: scripts/install-missing.sh [--list FILE]... [PACKAGE]...
set -euo pipefail

wanted=()
while (($#)); do
    if [ "$1" = --list ]; then
        mapfile -t names < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "${2:?list file}")
        wanted+=("${names[@]}")
        shift 2
    else
        wanted+=("$1")
        shift
    fi
done

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
