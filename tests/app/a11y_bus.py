"""What the tests that meet the program over the accessibility bus share: starting it with
accessibility on, finding its window, waiting without missing the bus's events.
Run inside the session a11y_session.sh makes."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Test der Effizienz von Sortieralgorithmen"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def listen(seconds):
    """Takes in the events that arrive within `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, check, seconds=300):
    """Polls `check` until it returns something true, which it then returns."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = check()
        except Exception:  # the tree changes under the reader while the program works
            found = None
        if found:
            return found
        listen(0.1)
    fail("timed out waiting for " + what)


def find_window():
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == TITLE:
                return window
    return None


def start_program(program):
    """The program with accessibility on, and its window on the accessibility bus."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    process = subprocess.Popen([program], env=environment)

    def started_window():
        if process.poll() is not None:
            fail("the program ended with exit code %d before its window appeared" % process.returncode)
        return find_window()

    return process, wait_for("the window on the accessibility bus", started_window, 60)
