#!/usr/bin/python3
"""sortdemo as a screen reader meets it on a real X server: the Enter walk from Start
through the five sorts, then a read-out of the window over the accessibility bus.

Run inside an X server and a D-Bus session with the accessibility bus started (see
screen_reader_test.sh). Usage: screen_reader_test.py SORTDEMO
"""
import os
import subprocess
import sys
import time

import pyatspi

TITLE = "Test der Effizienz von Sortieralgorithmen"
ALGORITHMS = ["LinearSort", "RippleSort", "BubbleSort", "QuickSort", "FuzzySort"]
COLUMNS = ["Vertauschungen", "Benötigte Zeit (ms)", "Effizienz-Index"]
# AT-SPI's names of a push button's role: "push button" in at-spi2-core 2.46 (Debian 12),
# "button" in 2.56 (Debian 13); a role of any other name fails the test
PUSH_BUTTON_ROLES = ("push button", "button")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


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
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def descendants(accessible):
    """Everything below `accessible`, but for the lines of the lists: 10000 each."""
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        if child.getRoleName() != "list":
            yield from descendants(child)


def find_window():
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == TITLE:
                return window
    return None


def is_busy(window):
    return window.getState().contains(pyatspi.STATE_BUSY)


def read_out(window):
    """(role, name, description) of everything a reader finds that is showing."""
    return [(item.getRoleName(), item.name, item.description)
            for item in descendants(window) if item.getState().contains(pyatspi.STATE_SHOWING)]


def cells(items):
    """The statistics table's cells, by their description."""
    return {description: name for role, name, description in items
            if role == "label" and any(description.startswith(column + ", ") for column in COLUMNS)}


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    process = subprocess.Popen([program], env=environment)
    try:
        def started_window():
            if process.poll() is not None:
                fail("the program ended with exit code %d before its window appeared" % process.returncode)
            return find_window()

        window = wait_for("the window on the accessibility bus", started_window, 60)
        x11_window = wait_for("the window on the X server", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^" + TITLE + "$"],
            capture_output=True, text=True).stdout.split())[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", x11_window], check=True, timeout=30)

        # Start, then the five sorts: one Enter each, each when the one before is done
        for step, expected in enumerate([None] + ALGORITHMS):
            subprocess.run(["xdotool", "key", "--window", x11_window, "Return"], check=True)
            if expected is None:
                wait_for("Start's list", lambda: not is_busy(window) and any(
                    role == "list" and item_count > 0 for role, item_count in
                    ((item.getRoleName(), item.childCount) for item in descendants(window))))
            else:
                wait_for(expected + "'s row", lambda: not is_busy(window) and cells(read_out(window)).get(
                    COLUMNS[0] + ", " + expected, "-") not in ("-", "Wird sortiert"))

        items = read_out(window)
        print("read out after the Enter walk:")
        for role, name, description in items:
            print("  %-12s %s%s" % (role, name, "  (" + description + ")" if description else ""))

        if window.getRoleName() != "frame":
            fail("the main window is a %s, not a frame" % window.getRoleName())
        names = {("push button" if role in PUSH_BUTTON_ROLES else role, name) for role, name, _ in items}
        for role, name in [("list", "Unsortierte Liste:"), ("list", "Sortierte Liste (FuzzySort verwendet):")] + \
                [("push button", "Erklärung zu " + algorithm) for algorithm in ALGORITHMS]:
            if (role, name) not in names:
                fail("no %s named %r" % (role, name))
        table = cells(items)
        if len(table) != 15:
            fail("%d table cells instead of 15" % len(table))
        for description, figure in sorted(table.items()):
            if figure in ("-", "Wird sortiert", ""):
                fail("%s reads %r" % (description, figure))
        print("ok: a screen reader finds the window, both lists, the five help buttons and 15 figures")
    finally:
        process.terminate()
        process.wait(timeout=30)


if __name__ == "__main__":
    main()
