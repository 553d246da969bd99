#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs those of the given Debian packages that are not installed yet (with sudo when
# not root); does nothing, and needs no network, when all are there. A package list
# (scripts/packages/NAME.list: one name a line, "#" comments) is named with --list; what this
# installs for it is added to installed-packages/NAME.list in the sources, so that it can be
# removed again (README.md, "What the two commands install").
# Usage: scripts/install-missing.sh [--list FILE]... [PACKAGE]...
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

is_installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
declare -A list_of=() # a missing package -> the list that asked for it
while (($#)); do
    if [ "$1" = --list ]; then
        list="${2:?list file}"
        shift 2
        while read -r p; do
            if ! is_installed "$p"; then
                missing+=("$p")
                list_of[$p]="$(basename "$list")"
            fi
        done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list")
    else
        is_installed "$1" || missing+=("$1")
        shift
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
    mkdir -p "$here/installed-packages"
    for p in "${!list_of[@]}"; do
        echo "$p" >>"$here/installed-packages/${list_of[$p]}"
    done
fi
