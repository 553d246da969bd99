# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for a screen reader: Xvfb, a session bus, openbox, the accessibility bus
and, when asked, Orca with its debug log and speech-dispatcher speaking into a null output.

Everything started here is ended here, by its own process id; nothing else is touched. Every
wait is bounded. Works as root (a private HOME and XDG_RUNTIME_DIR keep it apart from the
machine's own session).
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import private_session  # noqa: E402


class SetupError(RuntimeError):
    pass


def wait_until(test, timeout, step=0.05):
    """Polls `test` until it returns something true or `timeout` seconds pass."""
    end = time.monotonic() + timeout
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() >= end:
            return value
        time.sleep(step)


def missing_programs():
    needed = ["Xvfb", "dbus-daemon", "openbox", "/usr/libexec/at-spi-bus-launcher"]
    return [p for p in needed if not shutil.which(p)]


def missing_for_the_bus():
    """What a test through the accessibility bus needs and this machine lacks: the programs,
    and python3-gi with the AT-SPI typelib that the player module loads."""
    missing = missing_programs()
    try:
        import player  # noqa: F401
    except (ImportError, ValueError) as error:
        missing.append(str(error))
    return missing


class Desktop:
    """with Desktop() as d: d.env is the environment for programs on that desktop."""

    def __init__(self, keep_dir=None):
        self.keep = keep_dir is not None
        self.dir = keep_dir or tempfile.mkdtemp(prefix="quorvane-a11y-")
        self.procs = []  # (name, Popen), ended in reverse order
        self.env = None

    # ---- start and stop ----

    def __enter__(self):
        # Ended from outside (a test's timeout, Ctrl+C in a terminal): the desktop still goes.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _spawn(self, name, args, env=None, pass_fds=()):
        with open(os.path.join(self.dir, name + ".log"), "ab") as log:
            proc = subprocess.Popen(args, env=env or self.env, stdout=log, stderr=log,
                                    stdin=subprocess.DEVNULL, pass_fds=pass_fds,
                                    start_new_session=True)
        self.procs.append((name, proc))
        return proc

    def _start(self):
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "runtime")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700, exist_ok=True)
        env = private_session.private_environment(home, runtime)
        env.update({
            "NO_AT_BRIDGE": "0",
            "GTK_A11Y": "atspi",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_QPA_PLATFORM": "xcb",
        })
        self.env = env
        try:
            env["DISPLAY"] = private_session.start_xvfb(self._spawn)
            env["DBUS_SESSION_BUS_ADDRESS"] = private_session.start_session_bus(self._spawn)
        except private_session.StartError as e:
            raise SetupError(str(e))

        # Without a window manager nothing ever gets the keyboard focus.
        self._spawn("openbox", ["openbox", "--sm-disable"])
        self._spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        if not wait_until(self._a11y_bus_ready, 15, 0.1):
            raise SetupError("the accessibility bus did not start")
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                            "string:org.a11y.Status", "string:" + prop, "variant:boolean:true"],
                           env=env, check=True, stdout=subprocess.DEVNULL, timeout=10)

    def _a11y_bus_ready(self):
        try:
            out = subprocess.run(["dbus-send", "--session", "--print-reply",
                                  "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                 env=self.env, capture_output=True, timeout=5)
        except subprocess.TimeoutExpired:
            return False
        return out.returncode == 0 and b"unix:" in out.stdout

    def close(self):
        for name, proc in reversed(self.procs):
            self.end(proc)
        self.procs = []
        if not self.keep:
            shutil.rmtree(self.dir, ignore_errors=True)

    @staticmethod
    def end(proc, grace=3):
        if proc.poll() is not None:
            return
        try:
            os.killpg(proc.pid, signal.SIGTERM)  # its own session: it and its children only
        except ProcessLookupError:
            return
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait(grace)

    # ---- programs on the desktop ----

    def start(self, name, args, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        return self._spawn(name, args, env=env)

    def start_orca(self):
        """Orca with a debug log; speech-dispatcher speaks espeak-ng into libao's null driver.
        Returns the path of the debug log."""
        home = self.env["HOME"]
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        speechd = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "modules"), exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    'LogLevel 1\n'
                    'Timeout 30\n')
        prefs = os.path.join(self.dir, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        log = os.path.join(self.dir, "orca-debug.log")
        # Never "orca --replace": that ends every Orca of this user (see own_orca.py).
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "own_orca.py")
        self.start("orca", ["/usr/bin/python3", launcher, "-u", prefs, "--debug-file", log])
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
