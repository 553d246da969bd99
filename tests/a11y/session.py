# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen reader's tests add to the one private desktop (tests/support/desktop.py):
whether this machine has what they need, when Orca listens, and what Orca said, read from its
debug log.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import Desktop, DesktopError, missing_programs, poll, wait_for  # noqa: E402,F401


def missing_for_the_bus():
    """What a test through the accessibility bus needs and this machine lacks: the programs,
    and python3-gi with the AT-SPI typelib that the player module loads."""
    missing = missing_programs(accessibility=True)
    try:
        import player  # noqa: F401
    except (ImportError, ValueError) as error:
        missing.append(str(error))
    return missing


def start_orca(desk):
    """Orca on the desktop, with a debug log; speech-dispatcher speaks espeak-ng into libao's
    null driver. Returns the path of the debug log."""
    with open(os.path.join(desk.home, ".libao"), "w") as f:
        f.write("default_driver=null\n")
    speechd = os.path.join(desk.env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(os.path.join(speechd, "modules"), exist_ok=True)
    with open(os.path.join(speechd, "speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "libao"\n'
                'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                'DefaultModule espeak-ng\n'
                'LogLevel 1\n'
                'Timeout 30\n')
    prefs = os.path.join(desk.dir, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    log = os.path.join(desk.dir, "orca-debug.log")
    # Never "orca --replace": that ends every Orca of this user (see own_orca.py).
    launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "own_orca.py")
    desk.start("orca", ["/usr/bin/python3", launcher, "-u", prefs, "--debug-file", log])
    return log


def orca_ready(log):
    """Orca has started and listens for events once its log says it has loaded a script."""
    try:
        with open(log, errors="replace") as f:
            text = f.read()
    except FileNotFoundError:
        return False
    return "SCRIPT MANAGER: Setting active script" in text or "Active script set to" in text \
        or "ORCA: Startup complete" in text


class SpeechLog:
    """What Orca said, in order, from its debug log, read on as the log grows."""

    MARK = "SPEECH OUTPUT: '"

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.said = []
        self.rest = ""

    def lines(self):
        try:
            with open(self.path, errors="replace") as f:
                f.seek(self.offset)
                text = self.rest + f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return self.said
        complete, _, self.rest = text.rpartition("\n")
        for line in complete.split("\n"):
            i = line.find(self.MARK)
            if i < 0:
                continue
            said = line[i + len(self.MARK):]
            j = said.rfind("'")
            self.said.append(said[:j] if j >= 0 else said.rstrip())
        return self.said


def spoken_lines(log):
    """What Orca said, in order, from its debug log."""
    return list(SpeechLog(log).lines())
