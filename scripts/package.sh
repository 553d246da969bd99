#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian does (dpkg-buildpackage), from a copy of this tree's
# files so that no earlier build leaks in, then checks it: lintian on everything built and
# hardening-check on the installed game. Prints the results; fails when lintian reports an
# error or a warning, or a hardening line fails.
# Usage: scripts/package.sh [OUT]   (default OUT: build-deb; the .deb files end up there)
# DEB_BUILD_OPTIONS=parallel=N limits the build's jobs (default: all cores).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-missing.sh" --list "$here/scripts/packages/game.list" \
    --list "$here/scripts/packages/packaging.list"

out="$(realpath -m "${1:-$here/build-deb}")"
version="$(cd "$here" && dpkg-parsechangelog --show-field Version)"
arch="$(dpkg-architecture --query DEB_HOST_ARCH)"
source="$out/quorvane-$version"
rm -rf "$out"
mkdir -p "$source"
# The files git knows of, as they are in the tree now; no build folders.
(cd "$here" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -c) |
    tar -x -C "$source"

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$source" && dpkg-buildpackage -us -uc -b)
changes="$out/quorvane_${version}_${arch}.changes"
deb="$out/quorvane_${version}_${arch}.deb"

status=0
echo "== lintian (errors, warnings and infos; overrides shown)"
lintian_out="$(lintian --display-info --show-overrides "$changes" 2>&1)" || true
echo "${lintian_out:-(nothing to report)}"
if grep -qE '^[EW]: ' <<<"$lintian_out"; then
    echo "lintian: errors or warnings" >&2
    status=1
fi

echo "== hardening-check /usr/games/quorvane"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
hardening-check "$unpacked/usr/games/quorvane" || status=1

echo "== contents"
dpkg-deb --contents "$deb"
ls -l "$out"/*.deb
exit "$status"
