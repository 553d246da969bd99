# SPDX-License-Identifier: GPL-3.0-or-later
"""A player who cannot see the screen: plays Quorvane through the accessibility bus alone
(AT-SPI actions and keys, never a pixel), and keeps every piece of news the game gives a screen
reader, that is every object that takes the screen reader's focus, with its name.

Used by the screen-reader test and by scripts/orca-match.sh.
"""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


class PlayError(AssertionError):
    pass


class Player:
    def __init__(self, pid, timeout=20.0):
        self.pid = pid
        self.timeout = timeout
        self.app = None
        # (seconds since start, role, name) of each object that took the focus.
        self.focus_events = []
        self.start = time.monotonic()
        self._listener = Atspi.EventListener.new(self._on_event)
        # What Orca acts on: a screen reader's focus moving to an object.
        for kind in ("object:state-changed:focused",):
            self._listener.register(kind)

    def close(self):
        for kind in ("object:state-changed:focused",):
            try:
                self._listener.deregister(kind)
            except GLib.Error:
                pass

    # ---- events ----

    def _on_event(self, event):
        try:
            if event.type.startswith("object:state-changed:focused") and not event.detail1:
                return
            if event.source.get_process_id() != self.pid:
                return
            name = event.source.get_name() or ""
            role = event.source.get_role_name() or ""
        except GLib.Error:
            return
        self.focus_events.append((time.monotonic() - self.start, role, name))

    def pump(self, seconds=0.0):
        """Lets the events come in for `seconds` (at least once)."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def wait_for(self, what, test, timeout=None):
        end = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < end:
            self.pump()
            try:
                value = test()
            except GLib.Error:
                value = None
            if value:
                return value
            time.sleep(0.02)
        raise PlayError("timed out waiting for " + what)

    def news(self):
        """The names of the objects that took the focus, in order."""
        return [name for _, _, name in self.focus_events]

    # ---- the tree ----

    def find_app(self):
        def found():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == self.pid:
                    return app
            return None
        self.app = self.wait_for("the game on the accessibility bus", found, 30)
        return self.app

    def find(self, test, root=None, showing_only=True):
        """The first object under root (breadth first) for which test(obj) holds."""
        queue = [root or self.app]
        seen = 0
        while queue and seen < 5000:
            obj = queue.pop(0)
            seen += 1
            try:
                if showing_only and obj.get_role() != Atspi.Role.APPLICATION:
                    states = obj.get_state_set()
                    if not states.contains(Atspi.StateType.SHOWING):
                        continue
                if test(obj):
                    return obj
                for i in range(obj.get_child_count()):
                    child = obj.get_child_at_index(i)
                    if child is not None:
                        queue.append(child)
            except GLib.Error:
                continue
        return None

    def find_named(self, name, role=None, starts=False):
        def test(obj):
            n = obj.get_name() or ""
            if (n.startswith(name) if starts else n == name):
                return role is None or obj.get_role_name() == role
            return False
        return self.wait_for("'%s'" % name, lambda: self.find(test))

    @staticmethod
    def is_showing(obj):
        return obj.get_state_set().contains(Atspi.StateType.SHOWING)

    @staticmethod
    def is_sensitive(obj):
        return obj.get_state_set().contains(Atspi.StateType.SENSITIVE)

    @staticmethod
    def actions(obj):
        action = obj.get_action_iface()
        if action is None:
            return []
        return [action.get_action_name(i) for i in range(action.get_n_actions())]

    def act(self, obj, name):
        action = obj.get_action_iface()
        names = self.actions(obj)
        if name not in names:
            raise PlayError("%s has no action %s (it has %s)" % (obj.get_name(), name, names))
        action.do_action(names.index(name))
        self.pump(0.02)

    @staticmethod
    def key(keysym):
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
