#!/usr/bin/python3
"""sortdemo as a screen reader meets it on a real X server: the Enter walk from Start
through the five sorts, each ending with an announcement of what it did, then a read-out
of the window over the accessibility bus, then the keyboard into a list and through the
statistics table, following the focus.

Run inside an X server and a D-Bus session with the accessibility bus started (see
a11y_session.sh). Usage: screen_reader_test.py SORTDEMO
"""
import re
import subprocess
import sys

import pyatspi

from a11y_bus import TITLE, fail, listen, start_program, wait_for

ALGORITHMS = ["LinearSort", "RippleSort", "BubbleSort", "QuickSort", "FuzzySort"]
COLUMNS = ["Vertauschungen", "Benötigte Zeit (ms)", "Effizienz-Index"]
LIST_SIZE = 10000
# AT-SPI's names of a push button's role: "push button" in at-spi2-core 2.46 (Debian 12),
# "button" in 2.56 (Debian 13); a role of any other name fails the test
PUSH_BUTTON_ROLES = ("push button", "button")


# What the program tells a screen reader without being asked, in order: ("said",
# sentence) for an announcement, ("focus", name) for a focus move; and every object
# that took the focus.
heard = []
focused = []


def hear(event):
    try:
        if event.type == "object:announcement" and isinstance(event.any_data, str):
            heard.append(("said", event.any_data))  # Qt 6.8 and later
        elif event.type.startswith("object:state-changed:showing") and event.detail1 \
                and event.source.getRoleName() == "notification":
            heard.append(("said", event.source.name))  # a notification that appears: before Qt 6.8
        elif event.type.startswith("object:state-changed:focused") and event.detail1:
            heard.append(("focus", event.source.name))
            focused.append(event.source)
    except Exception:  # a source gone meanwhile
        pass


def expect_said(sentence, next_button):
    """`sentence` announced once, and after the focus moved to `next_button`."""
    wait_for(repr(sentence), lambda: any(kind == "said" for kind, _ in heard), 30)
    listen(0.5)  # and nothing more
    said = [text for kind, text in heard if kind == "said"]
    if said != [sentence]:
        fail("announced %r instead of %r" % (said, sentence))
    focus = [text for kind, text in heard[:[kind for kind, _ in heard].index("said")] if kind == "focus"]
    if not focus or focus[-1] != next_button:
        fail("%r announced with the focus on %r, not on %r" % (sentence, focus[-1:], next_button))
    print("announced after the focus move to %r: %r" % (next_button, sentence))


def is_list_box(accessible):
    """A list box reads as a table of one column, a line a row."""
    return accessible.getRoleName() == "table" and accessible.queryTable().nColumns == 1


def descendants(accessible):
    """Everything below `accessible`, but for the lines of the lists: 10000 each."""
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        if not is_list_box(child):
            yield from descendants(child)


def is_busy(window):
    return window.getState().contains(pyatspi.STATE_BUSY)


def read_out(window):
    """(role, name, description) of everything a reader finds that is showing."""
    return [(item.getRoleName(), item.name, item.description)
            for item in descendants(window) if item.getState().contains(pyatspi.STATE_SHOWING)]


def cells(window):
    """The statistics table's figures, by the headings of their column and row
    ("Vertauschungen, LinearSort")."""
    for item in descendants(window):
        if item.getRoleName() == "table" and not is_list_box(item):
            table = item.queryTable()
            return {"%s, %s" % (table.getColumnHeader(column).name, table.getRowHeader(row).name):
                    table.getAccessibleAt(row, column).name
                    for row in range(1, table.nRows) for column in range(1, table.nColumns)}
    return {}


def press_and_follow(x11_window, keys, what):
    """Presses `keys` and returns the object that has the focus once the events are in."""
    del focused[:]
    subprocess.run(["xdotool", "key", "--window", x11_window] + keys, check=True)
    wait_for(what, lambda: focused)
    listen(0.5)
    return focused[-1]


def check_keyboard_reading(x11_window, figures):
    """Into the unsorted list, to its end, into the statistics table and to a figure: each
    time the focus must be on the line or cell the user is on, read as it should be."""
    line = press_and_follow(x11_window, ["alt+u"], "the focus in the unsorted list")
    if line.getRoleName() != "table cell" or line.parent.name != "Unsortierte Liste:":
        fail("Alt+U put the focus on %s %r, not on a line of the unsorted list" % (line.getRoleName(), line.name))
    if line.parent.queryTable().nRows != LIST_SIZE:
        fail("the unsorted list reads as %d rows" % line.parent.queryTable().nRows)
    if line.getIndexInParent() != 0 or not re.fullmatch("[0-9]+", line.name):
        fail("Alt+U read line %d as %r, not the first line's number alone" % (line.getIndexInParent(), line.name))
    last = press_and_follow(x11_window, ["End"], "the focus on the last line")
    if last.getIndexInParent() != LIST_SIZE - 1 or not re.fullmatch("[0-9]+", last.name):
        fail("End read line %d as %r" % (last.getIndexInParent(), last.name))

    # the statistics table comes before the unsorted list in the tab order, as the last stop
    corner = press_and_follow(x11_window, ["shift+Tab"], "the focus in the statistics table")
    table = corner.parent
    if corner.getRoleName() != "table cell" or corner.name != "Sortieralgorithmus" \
            or (table.queryTable().nRows, table.queryTable().nColumns) != (6, 4):
        fail("Shift+Tab put the focus on %s %r, not into the statistics table" % (corner.getRoleName(), corner.name))
    figure = press_and_follow(x11_window, ["Down", "Right"], "the focus on LinearSort's exchanges")
    expected = figures[COLUMNS[0] + ", LinearSort"]
    headings = (table.queryTable().getColumnHeader(1).name, table.queryTable().getRowHeader(1).name)
    if figure.name != expected or headings != (COLUMNS[0], "LinearSort"):
        fail("row 1, column 1 reads %r under %r instead of %r under %r" %
             (figure.name, headings, expected, (COLUMNS[0], "LinearSort")))
    print("ok: the keyboard reaches line 1 (%s) and line %d (%s) of the unsorted list and, in the table, %s %s %s" %
          (line.name, LIST_SIZE, last.name, headings[0], headings[1], figure.name))


def main():
    program = sys.argv[1]
    # before the program starts, which asks once which events anybody listens for
    pyatspi.Registry.registerEventListener(hear, "object:announcement", "object:state-changed:showing",
                                           "object:state-changed:focused")
    process, window = start_program(program)
    try:
        x11_window = wait_for("the window on the X server", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^" + TITLE + "$"],
            capture_output=True, text=True).stdout.split())[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", x11_window], check=True, timeout=30)

        # Start, then the five sorts: one Enter each, each when the one before is done
        for step, expected in enumerate([None] + ALGORITHMS):
            listen(0.5)
            heard.clear()
            subprocess.run(["xdotool", "key", "--window", x11_window, "Return"], check=True)
            if expected is None:
                wait_for("Start's list", lambda: not is_busy(window) and any(
                    is_list_box(item) and item.childCount > 0 for item in descendants(window)))
                expect_said("Unsortierte Liste mit 10000 Zahlen erstellt.", ALGORITHMS[0] + " >")
            else:
                wait_for(expected + "'s row", lambda: not is_busy(window) and cells(window).get(
                    COLUMNS[0] + ", " + expected, "-") not in ("-", "Wird sortiert"))
                # the row's own figures, as the table shows them
                row = [cells(window)[column + ", " + expected] for column in COLUMNS]
                expect_said("%s: %s Vertauschungen, %s ms, Effizienz-Index %s." % (expected, *row),
                            ALGORITHMS[step] + " >" if step < len(ALGORITHMS) else "Start")

        items = read_out(window)
        print("read out after the Enter walk:")
        for role, name, description in items:
            print("  %-12s %s%s" % (role, name, "  (" + description + ")" if description else ""))

        if window.getRoleName() != "frame":
            fail("the main window is a %s, not a frame" % window.getRoleName())
        names = {("push button" if role in PUSH_BUTTON_ROLES else role, name) for role, name, _ in items}
        for role, name in [("table", "Unsortierte Liste:"), ("table", "Sortierte Liste (FuzzySort verwendet):"),
                           ("table", "Statistik")] + \
                [("push button", "Erklärung zu " + algorithm) for algorithm in ALGORITHMS]:
            if (role, name) not in names:
                fail("no %s named %r" % (role, name))
        table = cells(window)
        if len(table) != 15:
            fail("%d table cells instead of 15" % len(table))
        for description, figure in sorted(table.items()):
            if figure in ("-", "Wird sortiert", ""):
                fail("%s reads %r" % (description, figure))
        print("ok: a screen reader finds the window, both lists, the statistics table, the help buttons and 15 figures")
        check_keyboard_reading(x11_window, table)
    finally:
        process.terminate()
        process.wait(timeout=30)


if __name__ == "__main__":
    main()
