#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca for one private test desktop, leaving alone every other Orca of this user.

Orca's own launcher looks for the user's other Orcas by process name: with --replace it kills
them all, the player's own screen reader included, and without it, it refuses to start while
one runs. A test must end only what it started, and must still run beside the player's Orca.
So this runs that launcher with the search answering "none" and under a name of its own,
which also keeps the player's Orca from killing this one.

    own_orca.py [orca's arguments]
"""

import sys

LAUNCHER = "/usr/bin/orca"
NAME = "quorvane-orca"  # a process name is at most 15 bytes

launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER}
with open(LAUNCHER) as f:
    exec(compile(f.read(), LAUNCHER, "exec"), launcher)
launcher["otherOrcas"] = lambda: []
named = launcher["setProcessName"]
launcher["setProcessName"] = lambda name: named(NAME)

sys.argv = [NAME] + sys.argv[1:]
sys.exit(launcher["main"]())
