#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every build dependency of the Debian package is in the lists scripts/package.sh installs
(scripts/packages/game.list and packaging.list): a package added to debian/control alone
would build here, where it happens to be installed, and fail on a new machine.

Usage: build_depends_listed.py SOURCE_DIR
"""

import os
import re
import sys


def listed(path):
    with open(path, encoding="utf-8") as f:
        return {line.split("#")[0].strip() for line in f} - {""}


def build_depends(control):
    """The package names of the source stanza's Build-Depends (versions and architectures
    dropped; of alternatives, the first; debhelper-compat is debhelper's)."""
    with open(control, encoding="utf-8") as f:
        text = f.read().split("\n\n")[0]
    field = re.search(r"^Build-Depends:(.*(?:\n[ \t].*)*)", text, re.M)
    names = set()
    for entry in field.group(1).split(","):
        first = entry.split("|")[0].strip()
        if first:
            name = re.match(r"[a-z0-9][a-z0-9+.-]*", first).group(0)
            names.add("debhelper" if name == "debhelper-compat" else name)
    return names


def main(source):
    packages = os.path.join(source, "scripts", "packages")
    have = listed(os.path.join(packages, "game.list")) | listed(
        os.path.join(packages, "packaging.list"))
    missing = sorted(build_depends(os.path.join(source, "debian", "control")) - have)
    if missing:
        print("in debian/control's Build-Depends but in neither game.list nor packaging.list: "
              + ", ".join(missing))
        return 1
    print("every build dependency is listed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
