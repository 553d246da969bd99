#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program's frame under a real window manager on a virtual screen.

Starts its own Xvfb (on a free display), session bus, the window manager named on the
command line and the program, and drives them as a player would, with xdotool and wmctrl:
  - the frame's class matches the desktop entry;
  - the first run opens the frame centred on the work area, at its one size;
  - a drag of the frame's bottom-right corner leaves it at that size, where it stood;
  - Maximise fills the work area and puts the screens where the client area stood at
    start-up; Restore brings back the position and size from before;
  - closing in the normal state saves the position, which the next start uses;
    closing maximised saves nothing.
Every wait is bounded; only the processes started here are ended.

Usage: frame_on_window_manager.py PROGRAM WINDOW_MANAGER DESKTOP_FILE
Exits 77 (skipped) when there is no Xvfb at all.
"""

import configparser
import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import WINDOW_MANAGERS, Desktop, DesktopError, check, wait_for  # noqa: E402
from x_desktop import Frame, print_logs, read_recording  # noqa: E402

SKIP = 77
CLIENT = (632, 406)  # one full-size screen
GREEN = (0, 192, 0)  # the frame's client area
BUTTON = (40, 325)  # on the title screen, inside its first button
TWIPS = 15
FRAME_TWIPS = (9600, 6775)

def stored_position(home):
    settings = configparser.ConfigParser()
    settings.read(os.path.join(home, ".config", "Quorvane", "Quorvane.conf"))
    if not settings.has_section("Settings"):
        return None
    return (settings.get("Settings", "MainLeft", fallback=None),
            settings.get("Settings", "MainTop", fallback=None))


def floor_div(a, b):
    return a // b  # Python's // rounds down, negative numbers too, as Int() does


def start_program(desktop, program, run):
    record = os.path.join(desktop.home, "run%d.jsonl" % run)
    process = desktop.start(
        "program%d" % run,
        [program, "--record", record, "--score-file",
         os.path.join(desktop.home, "Quorvane.sco"), "--seed", "1"],
    )
    return Frame(desktop, process), record


def drag_corner(desktop, frame):
    """Presses on the frame's bottom-right corner, drags it 100 px out and holds still a
    moment before letting go, as a player would. Returns whether the window manager
    resized the frame during the drag (it may also honour the spring-back while the
    pointer is held)."""
    x, y, w, h = frame.outer()
    corner = (x + w - 2, y + h - 2)
    desktop.x("xdotool", "mousemove", str(corner[0]), str(corner[1]))
    time.sleep(0.2)
    desktop.x("xdotool", "mousedown", "1")
    grew = False
    try:
        for step in range(1, 6):
            desktop.x("xdotool", "mousemove", str(corner[0] + 20 * step),
                      str(corner[1] + 20 * step))
            grew = grew or frame.size()[0] > CLIENT[0]
            time.sleep(0.04)
        time.sleep(0.4)
    finally:
        desktop.x("xdotool", "mouseup", "1")
    return grew


def run(program, wm, desktop_file):
    if not shutil.which("Xvfb"):
        print("SKIP: no Xvfb")
        return SKIP
    with tempfile.TemporaryDirectory(prefix="quorvane-desktop-") as home:
        desktop = None
        try:
            desktop = Desktop(home, wm)
            first_run(desktop, program, desktop_file)
            second_run(desktop, program)
        except DesktopError as failure:
            print_logs(home)
            print("FAIL (%s): %s" % (wm, failure))
            return 1
        finally:
            if desktop:
                desktop.close()
    print("PASS (%s)" % wm)
    return 0


def first_run(desktop, program, desktop_file):
    frame, record = start_program(desktop, program, 1)

    # The window is known by the class its desktop entry names.
    wm_class = desktop.x("xprop", "-id", frame.id, "WM_CLASS").split("=")[-1]
    names = [n.strip().strip('"') for n in wm_class.split(",")]
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(desktop_file)
    wanted = entry.get("Desktop Entry", "StartupWMClass")
    check(wanted in names, "WM_CLASS %s does not name %s" % (names, wanted))
    file_name = desktop.x("xprop", "-id", frame.id, "_KDE_NET_WM_DESKTOP_FILE")
    if "=" in file_name:
        stem = os.path.splitext(os.path.basename(desktop_file))[0]
        check(stem in file_name, "desktop file name %s is not %s" % (file_name, stem))

    # First run: centred on the work area, at its one size.
    wx, wy, ww, wh = desktop.work_area()
    lines = wait_for("the frame's line in the recording", lambda: [
        l for l in read_recording(record) if l.get("name") == "frmMain"])
    menu_height = lines[0]["client_y"]
    normal = (CLIENT[0], CLIENT[1] + menu_height)
    centred = (wx + floor_div(floor_div(ww * TWIPS - FRAME_TWIPS[0], 2), TWIPS),
               wy + floor_div(floor_div(wh * TWIPS - FRAME_TWIPS[1], 2), TWIPS))
    frame.settled("the frame at its size", lambda: frame.size() == normal)
    check(frame.outer()[:2] == centred,
          "first run opened at %s, not centred at %s" % (frame.outer()[:2], centred))
    main_left, main_top = lines[0]["x"], lines[0]["y"]

    # A drag of the bottom-right corner: the frame springs back, where it stood.
    before = frame.outer()[:2]
    for attempt in range(3):
        grew = drag_corner(desktop, frame)
        frame.settled("the frame back at its size after the drag", lambda: frame.size() == normal)
        if grew:
            break
    check(grew, "the drag never took hold of the frame's corner")
    check(frame.outer()[:2] == before,
          "the drag moved the frame from %s to %s" % (before, frame.outer()[:2]))

    # Moved by the player, then maximised: the work area, filled.
    frame.wmctrl("-e", "0,200,150,-1,-1")
    frame.settled("the frame moved", lambda: frame.outer()[:2] != before and frame.size() == normal)
    moved = frame.outer()
    frame.wmctrl("-b", "add,maximized_vert,maximized_horz")
    frame.settled("the frame maximised over the work area",
                  lambda: frame.maximised() and frame.outer() == (wx, wy, ww, wh))

    # The screens stand where the client area stood at start-up: the title screen's first
    # button, wood, has moved from the client area's corner by (MainLeft, MainTop).
    cx, cy, _, _ = frame.client()
    area = (cx, cy + menu_height)  # the client area's top-left on the screen
    on_button = (area[0] + main_left + BUTTON[0], area[1] + main_top + BUTTON[1])
    check(desktop.pixel(area[0] + BUTTON[0], area[1] + BUTTON[1]) == GREEN,
          "a screen still stands at the corner of the maximised frame's client area")
    check(desktop.pixel(*on_button) != GREEN,
          "no screen at (MainLeft, MainTop) = (%d, %d) of the maximised frame"
          % (main_left, main_top))

    # Restored: the position and size from before.
    frame.wmctrl("-b", "remove,maximized_vert,maximized_horz")
    frame.settled("the frame restored where it stood",
                  lambda: not frame.maximised() and frame.outer() == moved)
    frame.close()
    stored = stored_position(desktop.home)
    check(stored == (str(moved[0] * TWIPS), str(moved[1] * TWIPS)),
          "closed at %s, stored %s" % (moved[:2], stored))
    return moved


def second_run(desktop, program):
    stored = stored_position(desktop.home)
    frame, _ = start_program(desktop, program, 2)
    at = (int(stored[0]) // TWIPS, int(stored[1]) // TWIPS)
    frame.settled("the frame where it was closed", lambda: frame.outer()[:2] == at)
    frame.wmctrl("-b", "add,maximized_vert,maximized_horz")
    frame.settled("the frame maximised", frame.maximised)
    frame.close()
    check(stored_position(desktop.home) == stored,
          "closing maximised changed the stored position to %s" % (stored_position(desktop.home),))


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[2] not in WINDOW_MANAGERS:
        print(__doc__)
        sys.exit(2)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # ctest's timeout: clean up first
    sys.exit(run(*sys.argv[1:]))
