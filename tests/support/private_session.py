# SPDX-License-Identifier: GPL-3.0-or-later
"""What every desktop test brings up for itself: an environment that points at nothing of
the user's, a virtual screen on a free display, and a session bus of its own.

A test that used the developer's session bus, D-Bus autolaunch, their home or their locale
would pass or fail by what that machine happens to have; these give every test the same
start everywhere. Each start takes `spawn(name, argv, pass_fds=())`, the caller's
way of starting (and later ending) a process, and every wait is bounded.
"""

import os
import select
import time


class StartError(RuntimeError):
    pass


def private_environment(home, runtime):
    """The environment for programs on a private desktop: HOME, the XDG folders and the
    runtime folder inside the test's own folders (none of the user's settings, fonts or
    caches); no display, session bus, accessibility bus, session manager, sound server or Qt
    settings (scale, style, theme) of the user's; the C locale with English messages, which
    is what the tests' expected texts are in."""
    dropped = ("DBUS_", "AT_SPI", "XDG_", "QT_", "WAYLAND", "LC_", "PULSE_")
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(dropped)
           and k not in ("DISPLAY", "SESSION_MANAGER", "LANG", "LANGUAGE")}
    env.update({
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        # the sounds go nowhere, and no sound client starts a server of its own
        "PULSE_SERVER": "unix:" + os.path.join(runtime, "no-sound-server"),
        "LANG": "C.UTF-8",
        "LANGUAGE": "en",
    })
    return env


def _first_line(stream_fd, what, timeout):
    """The first line a child writes on stream_fd, waiting at most timeout seconds."""
    text = b""
    deadline = time.monotonic() + timeout
    while not text.endswith(b"\n"):
        left = deadline - time.monotonic()
        ready, _, _ = select.select([stream_fd], [], [], max(left, 0))
        if not ready:
            raise StartError(what + " did not start in %g s" % timeout)
        chunk = os.read(stream_fd, 256)
        if not chunk:
            raise StartError(what + " ended before it started")
        text += chunk
    return text.decode().strip()


def _started_with_pipe(spawn, name, argv, what, timeout):
    """Starts argv (where "{fd}" stands for the pipe's end the program writes on) and returns
    the first line it writes there; its stdout and stderr stay the caller's log."""
    read_end, write_end = os.pipe()
    try:
        spawn(name, [a.replace("{fd}", str(write_end)) for a in argv], pass_fds=(write_end,))
        os.close(write_end)
        write_end = -1
        return _first_line(read_end, what, timeout)
    finally:
        os.close(read_end)
        if write_end >= 0:
            os.close(write_end)


def start_xvfb(spawn, timeout=20):
    """Xvfb on a display no one else uses (it picks a free one itself); returns ":N"."""
    return ":" + _started_with_pipe(
        spawn, "xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-nolisten",
                        "tcp", "-noreset"], "Xvfb", timeout)


def start_session_bus(spawn, timeout=10):
    """A session bus of the test's own (programs that need one, such as xfwm4's settings
    daemon or the accessibility bus, are started on it by D-Bus activation); returns its
    address for DBUS_SESSION_BUS_ADDRESS."""
    return _started_with_pipe(
        spawn, "dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                        "--print-address={fd}"], "the session bus", timeout)
