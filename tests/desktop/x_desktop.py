"""What the desktop tier reads of the program on its desktop (tests/support/desktop.py): the
program's frame seen from outside (Frame) and its recording read as it grows (Recording).
"""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import DesktopError, check, wait_for  # noqa: E402


class Frame:
    """The program's frame window, seen from outside."""

    def __init__(self, desktop, process):
        self.d = desktop
        self.process = process
        ids = wait_for(
            "the frame to appear",
            lambda: self.check_running() and self.d.x("xdotool", "search", "--onlyvisible",
                                               "--name", "^Quorvane$"),
            timeout=60,
        )
        self.id = ids.split()[0]
        wait_for("the window manager's frame", lambda: self.extents() is not None)

    def check_running(self):
        check(self.process.poll() is None, "the program ended early")
        return True

    def extents(self):
        text = self.d.x("xprop", "-id", self.id, "_NET_FRAME_EXTENTS")
        if "=" not in text:
            return None
        return tuple(int(n) for n in text.split("=")[1].split(","))  # left, right, top, bottom

    def client(self):
        """The program's own window: x, y, width, height on the screen."""
        info = {}
        for line in self.d.x("xwininfo", "-id", self.id).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def outer(self):
        """The frame with the window manager's decorations: x, y, width, height."""
        left, right, top, bottom = self.extents()
        x, y, w, h = self.client()
        return (x - left, y - top, w + left + right, h + top + bottom)

    def size(self):
        return self.client()[2:]

    def state(self):
        return self.d.x("xprop", "-id", self.id, "_NET_WM_STATE")

    def maximised(self):
        state = self.state()
        return "MAXIMIZED_HORZ" in state and "MAXIMIZED_VERT" in state

    def settled(self, what, wanted, timeout=5.0):
        """Waits until wanted() holds, then makes sure it still holds a moment later (the
        frame springs back after a short wait, and must not spring anywhere else)."""
        wait_for(what, wanted, timeout)
        time.sleep(0.5)
        check(wanted(), what + ", and stays so")

    def wmctrl(self, *argv):
        check(self.d.ok("wmctrl", "-i", "-r", self.id, *argv), "wmctrl %s failed" % " ".join(argv))

    def close(self):
        """The window's own close command; the program must end by itself."""
        check(self.d.ok("wmctrl", "-i", "-c", self.id), "wmctrl could not close the frame")
        try:
            status = self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise DesktopError("the program did not end when its frame was closed")
        check(status == 0, "the program ended with status %d" % status)


def read_recording(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


class Recording:
    """The program's --record file, read on as it grows: every line so far, and the last value
    each control's property was set to."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.state = {}  # (screen, ctl, prop) -> value
        self._offset = 0
        self._rest = b""

    def update(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._offset)
                data = self._rest + f.read()
                self._offset = f.tell()
        except FileNotFoundError:
            return self
        complete, _, self._rest = data.rpartition(b"\n")
        for text in complete.split(b"\n"):
            if not text.strip():
                continue
            line = json.loads(text.decode("utf-8"))
            self.lines.append(line)
            if line.get("ev") == "set":
                self.state[(line["screen"], line["ctl"], line["prop"])] = line["value"]
        return self

    def value(self, screen, ctl, prop, default=None):
        return self.state.get((screen, ctl, prop), default)

    def shown(self, screen, ctl):
        return self.value(screen, ctl, "visible") is True

    def since(self, mark):
        return self.lines[mark:]


def print_logs(home):
    """The end of every program's log, for a failure's report."""
    for log in sorted(os.listdir(home)):
        if log.endswith(".log"):
            with open(os.path.join(home, log), errors="replace") as f:
                tail = f.read()[-2000:]
            print("--- %s ---\n%s" % (log, tail))
