#!/usr/bin/python3
"""sortdemo with the screen reader Orca, as a blind user meets it: the Enter walk from
Start through the five sorts, where Orca must speak each command's result within a
second of the command's end, after the button the focus moved to; then Alt+U, where
Orca must speak the unsorted list within 1.5 seconds.

Run inside an X server, a D-Bus session with the accessibility bus, a speech server and a
window manager (see orca_test.sh). Usage: orca_test.py SORTDEMO WORKDIR
"""
import os
import re
import subprocess
import sys
import time
from datetime import datetime, timedelta

import pyatspi
from gi.repository import Atspi

from a11y_bus import TITLE, find_window

RESULT = r"{}: \d+ Vertauschungen, \d+ ms, Effizienz-Index (\d+(,\d+)?|Fehler)\."
# The Enter walk: each command, the sentence Orca must speak when it is done, and the
# button that then has the focus.
WALK = [
    ("Start", r"Unsortierte Liste mit 10000 Zahlen erstellt\.", "LinearSort >"),
    ("LinearSort", RESULT.format("LinearSort"), "RippleSort >"),
    ("RippleSort", RESULT.format("RippleSort"), "BubbleSort >"),
    ("BubbleSort", RESULT.format("BubbleSort"), "QuickSort >"),
    ("QuickSort", RESULT.format("QuickSort"), "FuzzySort >"),
    ("FuzzySort", RESULT.format("FuzzySort"), "Start"),
]
RESULT_WITHIN = 1.0  # seconds after the command's end
LIST_WITHIN = 1.5  # seconds after the key that moves the focus into a list

failures = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    failures.append(message)


def give_up(message):
    fail(message)
    sys.exit(1)


def wait_for(what, check, seconds):
    """Polls `check` until it returns something true, which it then returns, or None."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.02)
    return None


class OrcaLog:
    """What Orca has spoken, read from its debug log: (time, text), in order."""

    LINE = re.compile(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\s*(\{.*\}|ACSS\(.*\))?\s*$")

    def __init__(self, path):
        self.path = path

    def said(self, since=0.0):
        if not os.path.exists(self.path):
            return []
        utterances = []
        with open(self.path, errors="replace") as log:
            for line in log:
                found = self.LINE.match(line.rstrip("\n"))
                if found:
                    at = self.timestamp(found.group(1))
                    if at >= since:
                        utterances.append((at, found.group(2)))
        return utterances

    @staticmethod
    def timestamp(clock):
        """The log's time of day as seconds since the epoch, on the day nearest to now."""
        now = datetime.now()
        at = datetime.combine(now.date(), datetime.strptime(clock, "%H:%M:%S.%f").time())
        if at - now > timedelta(hours=12):
            at -= timedelta(days=1)
        return at.timestamp()

    def first(self, pattern, since):
        for at, text in self.said(since):
            if re.search(pattern, text):
                return at, text
        return None


def registered_listeners():
    """Whether a client (Orca) listens for accessibility events on the bus."""
    address = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             capture_output=True, text=True).stdout.strip()
    if not address:
        return False
    events = subprocess.run(["dbus-send", "--bus=" + address, "--print-reply", "--dest=org.a11y.atspi.Registry",
                             "/org/a11y/atspi/registry", "org.a11y.atspi.Registry.GetRegisteredEvents"],
                            capture_output=True, text=True).stdout
    return "object:" in events.lower()


def program_window():
    window = find_window()
    if window is not None:
        # the test asks the program itself each time, as it does not follow its events
        window.getApplication().setCacheMask(Atspi.Cache.NONE)
    return window


def buttons(accessible):
    """The push buttons below `accessible` by name; the lists' 10000 lines each are left alone."""
    found = {}
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None or child.getRoleName() in ("list", "table"):  # lists read as tables of one column
            continue
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            found[child.name] = child
        found.update(buttons(child))
    return found


def done(window, button):
    """Whether the command has ended: the window takes input and `button` has the focus."""
    return not window.getState().contains(pyatspi.STATE_BUSY) and button.getState().contains(pyatspi.STATE_FOCUSED)


def key(keys):
    # through the X test extension, to the focused window, as a user's keys come: Orca hears them
    subprocess.run(["xdotool", "key"] + keys.split(), check=True)


def print_said(orca, since, until):
    for at, text in orca.said(since):
        if at <= until:
            print("    +%5.2fs  %s" % (at - since, text))


def main():
    program, work = sys.argv[1], sys.argv[2]
    orca = OrcaLog(os.path.join(work, "orca-debug.log"))
    here = os.path.dirname(os.path.abspath(__file__))
    started = []
    try:
        started.append(subprocess.Popen(
            ["/usr/bin/python3", os.path.join(here, "orca_launch.py"), "--user-prefs", os.path.join(work, "orca"),
             "--debug-file", orca.path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not wait_for("Orca", lambda: orca.said() and registered_listeners(), 60):
            give_up("Orca did not start speaking and listening within 60 s")

        launched = time.time()
        with open(os.path.join(work, "sortdemo.log"), "w") as output:
            started.append(subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                                            stdout=output, stderr=subprocess.STDOUT))
        window = wait_for("the window", program_window, 60)
        if not window:
            give_up("the window did not appear on the accessibility bus")
        if not wait_for("the window spoken", lambda: orca.first(re.escape(TITLE), launched), 30):
            give_up("Orca did not speak the window's title")
        controls = buttons(window)
        if not wait_for("Start focused", lambda: done(window, controls["Start"]), 30):
            give_up("Start does not have the focus")
        time.sleep(1)  # Orca has finished with the window

        for command, result, next_button in WALK:
            print("Enter: " + command)
            pressed = time.time()
            key("Return")
            if not wait_for(command, lambda: done(window, controls[next_button]), 300):
                give_up(command + " did not end with the focus on " + next_button)
            ended = time.time()
            spoken = wait_for(command + "'s result", lambda: orca.first(result, pressed), RESULT_WITHIN + 10)
            time.sleep(0.5)
            print_said(orca, pressed, time.time())
            print("    (the command ended at +%.2fs%s)" % (ended - pressed, ", its result was spoken %.2f s later"
                                                       % (spoken[0] - ended) if spoken else ""))
            if not spoken:
                fail("%s: no result spoken (expected /%s/)" % (command, result))
                continue
            if spoken[0] - ended > RESULT_WITHIN:
                fail("%s: the result was spoken %.2f s after the command's end" % (command, spoken[0] - ended))
            # the focus move is spoken first: a reader that breaks off speech for a new
            # focus would otherwise cut the result short
            focus = orca.first(re.escape(next_button), pressed)
            if focus and focus[0] > spoken[0]:
                fail("%s: the result was spoken before the focus move to %s" % (command, next_button))

        print("Alt+U: into the unsorted list")
        pressed = time.time()
        key("alt+u")
        spoken = wait_for("the list", lambda: orca.first("Unsortierte Liste", pressed), LIST_WITHIN + 15)
        print_said(orca, pressed, time.time())
        if not spoken:
            fail("Alt+U: the unsorted list was not spoken")
        elif spoken[0] - pressed > LIST_WITHIN:
            fail("Alt+U: the unsorted list was spoken %.2f s after the key" % (spoken[0] - pressed))
    finally:
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()

    if failures:
        sys.exit(1)
    print("ok: Orca speaks each command's result after its focus move, and the list at once")


if __name__ == "__main__":
    main()
