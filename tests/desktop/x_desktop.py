# SPDX-License-Identifier: GPL-3.0-or-later
"""The pieces every test of the real program on a virtual desktop shares: Xvfb on a free
display, a session bus and a window manager of the test's own (Desktop), the program's frame
seen from outside (Frame), the program's recording read as it grows (Recording), and bounded
waits. Only the processes started here are ended, each with its own process group.
"""

import json
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import private_session  # noqa: E402

WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
}


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe() until it returns something true; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


class Desktop:
    """Xvfb, a session bus, a window manager and the programs started on them; ends only what
    it started."""

    def __init__(self, wm, home):
        self.home = home
        self.children = []
        runtime = os.path.join(home, "run")
        os.makedirs(runtime, mode=0o700)
        self.env = private_session.private_environment(home, runtime)
        self.env["QT_QPA_PLATFORM"] = "xcb"
        try:
            self.env["DISPLAY"] = private_session.start_xvfb(self.start)
            # xfwm4 reads its settings through xfconf, which needs a session bus; without
            # one it falls back to D-Bus autolaunch, and never manages the screen where
            # that is not installed.
            self.env["DBUS_SESSION_BUS_ADDRESS"] = private_session.start_session_bus(self.start)
            self.start("wm", WINDOW_MANAGERS[wm])
            wait_for(
                wm + " to manage the screen",
                lambda: "window id" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
            )
            wait_for("the work area", lambda: self.work_area() is not None)
        except private_session.StartError as e:
            self.stop()
            raise Failure(str(e))
        except BaseException:
            self.stop()
            raise

    def start(self, name, argv, pass_fds=()):
        with open(os.path.join(self.home, name + ".log"), "ab") as log:
            child = subprocess.Popen(
                argv, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                env=self.env, pass_fds=pass_fds, start_new_session=True,
            )
        self.children.append(child)
        return child

    def stop(self):
        """Ends each child with whatever it started itself (the bus's activated services):
        every child leads a process group of its own."""
        for child in reversed(self.children):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                if child.poll() is not None:
                    break
                try:
                    os.killpg(child.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    child.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    pass
            if child.poll() is None:
                child.wait(timeout=5)

    def x(self, *argv, timeout=10):
        """Runs an X tool on this display; its output, or "" when it failed."""
        done = subprocess.run(
            argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
            timeout=timeout,
        )
        return done.stdout if done.returncode == 0 else ""

    def ok(self, *argv, timeout=10):
        """Runs an X tool on this display; whether it succeeded in time."""
        try:
            return subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=timeout).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    def point_and_click(self, x, y):
        """Moves the pointer to (x, y) on the screen and clicks there with the left button.
        (xdotool's --sync would wait for ever where the pointer stands already.)"""
        check(self.ok("xdotool", "mousemove", str(x), str(y)) and
              self.ok("xdotool", "click", "1"), "xdotool could not click at %d, %d" % (x, y))

    def work_area(self):
        numbers = self.x("xprop", "-root", "_NET_WORKAREA").split("=")[-1].split(",")
        try:
            x, y, w, h = (int(n) for n in numbers[:4])
        except ValueError:
            return None
        return (x, y, w, h)

    def pixel(self, x, y):
        """The colour at (x, y) of the whole screen, as (r, g, b)."""
        text = self.x("import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y),
                      "-depth", "8", "txt:-")
        # "0,0: (0,192,0)  #00C000  srgb(0,192,0)"
        inner = text.splitlines()[-1].split("(")[1].split(")")[0]
        return tuple(int(float(v)) for v in inner.split(",")[:3])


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
            raise Failure("the program did not end when its frame was closed")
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
