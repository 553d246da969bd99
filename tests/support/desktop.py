# SPDX-License-Identifier: GPL-3.0-or-later
"""The one desktop every test of the real program brings up for itself, the desktop tier's and
the screen reader's alike: Xvfb on a free display, a session bus and a window manager of its
own, and, when asked, the accessibility bus (the screen reader's tests add Orca to it,
tests/a11y/session.py). Only the processes started here are ended, each with the process
group it leads; every wait is bounded.

    with Desktop(folder, wm="openbox", accessibility=True) as desktop:
        game = desktop.start("quorvane", [program, ...])

The folder holds the desktop's home (HOME is the folder itself), its runtime folder and one
log for each program started; without a folder the desktop makes a temporary one and removes
it again when it closes.

Two waits, with names that say how they end: wait_for() raises DesktopError when its time is up,
poll() hands back whatever the probe said last, for a caller that decides for itself.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import private_session  # noqa: E402

WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
}

ACCESSIBILITY_BUS = "/usr/libexec/at-spi-bus-launcher"


class DesktopError(Exception):
    """A test's check failed, or the desktop could not be had."""


def check(condition, what):
    if not condition:
        raise DesktopError(what)


def poll(probe, timeout, interval=0.05):
    """Calls probe() until it returns something true or timeout seconds pass; returns what it
    returned last."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Calls probe() until it returns something true, and returns that; raises DesktopError
    naming what was awaited when timeout seconds pass first."""
    value = poll(probe, timeout, interval)
    check(value, "timed out waiting for " + what)
    return value


def missing_programs(wm="openbox", accessibility=False):
    """The programs such a desktop needs that this machine lacks."""
    needed = ["Xvfb", "dbus-daemon", WINDOW_MANAGERS[wm][0]]
    if accessibility:
        needed.append(ACCESSIBILITY_BUS)
    return [p for p in needed if not shutil.which(p)]


class Desktop:
    def __init__(self, folder=None, wm="openbox", accessibility=False):
        self.removes_folder = folder is None
        self.dir = folder or tempfile.mkdtemp(prefix="quorvane-desktop-")
        self.home = self.dir
        self.children = []  # ended in reverse order
        runtime = os.path.join(self.dir, "run")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = private_session.private_environment(self.home, runtime)
        self.env["QT_QPA_PLATFORM"] = "xcb"
        if accessibility:
            self.env.update({
                "NO_AT_BRIDGE": "0",
                "GTK_A11Y": "atspi",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_ACCESSIBILITY": "1",
            })
        try:
            self.env["DISPLAY"] = private_session.start_xvfb(self._spawn)
            # xfwm4 reads its settings through xfconf, and the accessibility bus is found
            # through the session bus; without one of its own a program falls back to D-Bus
            # autolaunch, or to the user's bus.
            self.env["DBUS_SESSION_BUS_ADDRESS"] = private_session.start_session_bus(self._spawn)
            # Without a window manager nothing ever gets the keyboard focus.
            self.start("wm", WINDOW_MANAGERS[wm])
            wait_for(wm + " to manage the screen",
                     lambda: "window id" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
            wait_for("the work area", lambda: self.work_area() is not None)
            if accessibility:
                self._start_accessibility_bus()
        except private_session.StartError as e:
            self.close()
            raise DesktopError(str(e))
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        # Ended from outside (a test's timeout, Ctrl+C in a terminal): the desktop still goes.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- start and stop ----

    def _spawn(self, name, argv, env=None, pass_fds=()):
        with open(os.path.join(self.dir, name + ".log"), "ab") as log:
            child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                     env=env or self.env, pass_fds=pass_fds,
                                     start_new_session=True)
        self.children.append(child)
        return child

    def start(self, name, argv, extra_env=None, pass_fds=()):
        """Starts a program on this desktop, its output in NAME.log; it leads a process group
        of its own, which close() ends."""
        env = dict(self.env)
        env.update(extra_env or {})
        return self._spawn(name, argv, env=env, pass_fds=pass_fds)

    def _start_accessibility_bus(self):
        self.start("at-spi-bus", [ACCESSIBILITY_BUS, "--launch-immediately"])
        wait_for("the accessibility bus", self._accessibility_bus_ready, 15, 0.1)
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            check(self.ok("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                          "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                          "string:org.a11y.Status", "string:" + prop, "variant:boolean:true"),
                  "the accessibility bus did not take " + prop)

    def _accessibility_bus_ready(self):
        return "unix:" in self.x("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                 "/org/a11y/bus", "org.a11y.Bus.GetAddress", timeout=5)

    @staticmethod
    def end(child):
        """Ends one program started here with whatever it started itself (the bus's activated
        services): every child leads a process group of its own."""
        for sig in (signal.SIGTERM, signal.SIGKILL):
            if child.poll() is not None:
                return
            try:
                os.killpg(child.pid, sig)
            except ProcessLookupError:
                return
            try:
                child.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass

    def close(self):
        """Ends every program started here, the last started first; removes a folder the
        desktop made itself."""
        for child in reversed(self.children):
            self.end(child)
        self.children = []
        if self.removes_folder:
            shutil.rmtree(self.dir, ignore_errors=True)

    # ---- X tools on this display ----

    def x(self, *argv, timeout=10):
        """Runs a tool on this desktop; its output, or "" when it failed or took too long."""
        try:
            done = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return ""
        return done.stdout if done.returncode == 0 else ""

    def ok(self, *argv, timeout=10):
        """Runs a tool on this desktop; whether it succeeded in time."""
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
