#!/usr/bin/python3
"""sortdemo against an accessibility client that asks anything: for each accessible object of
the program (the window, the two lists and their lines, the statistics table and its cells,
the announcement, an info dialog and its lines), before Start, after it, during a sort,
after it, during and after a second Start and around an info dialog, every method of every
AT-SPI interface over the bus, with arguments below 0, past the end, on an empty list, huge,
and on objects held from before the lists were emptied and filled again. The program must
live through all of it and go on answering; where an accessible offers the interface, an argument
out of range must get the bus's "nothing" (an error, "", 0, -1, false, the null object), and
a held line must be gone or be the line now at its place.

The calls go straight to the program over D-Bus, as a client that does not go through
libatspi's checks may send them; a call to an interface the accessible does not offer goes out
with one set of arguments, and the program must live through it but may answer as it likes.

First, on the root, a button and the accessibles above after Start, messages that do not fit:
each method with too few arguments and with arguments of the wrong types, the properties'
calls with other arguments than theirs, GetAll, a value set as a method, a text inserted
longer than it is; then busctl's and gdbus's introspect on the root. The program must live
through each, answer GetAll with a dictionary and everything else with the bus's error.

Run inside an X server and a D-Bus session with the accessibility bus started (see
a11y_session.sh). Usage:
  hostile_client_test.py SORTDEMO             the messages that do not fit, then the table of
                                              calls; ends at the first the program does not
                                              live through
  hostile_client_test.py SORTDEMO --survey    all of the table: starts the program again after
                                              each call that ends it and lists them all (once a
                                              method ended it on an accessible, no more arguments out
                                              of range for it on accessibles of that kind)
  ... --spare-known                           without the calls known to end the program with
                                              Qt 6.4 on the accessibles this test was written on
  hostile_client_test.py SORTDEMO --soak MIN  MIN minutes of random calls from the table and
                                              messages that do not fit on everything, while
                                              the Enter walk runs; with
                                              --spare-known, without the calls known to end it
"""
import random
import signal
import subprocess
import sys
import threading
import time

from gi.repository import Gio, GLib

from a11y_bus import TITLE, fail, start_program

INT_MAX = 2**31 - 1
INT_MIN = -2**31
UINT_MAX = 2**32 - 1
LIST_SIZE = 10000
ROOT = "/org/a11y/atspi/accessible/root"
NULL_PATHS = ("/org/a11y/atspi/null", "/")
ATSPI_STATE_BUSY = 3
ATSPI = "org.a11y.atspi."
# coordinate types: screen, window, parent (at-spi 2.30 on), and two that are none
COORDS = (0, 1, 2, 3, UINT_MAX)
# a call the program does not answer within this is taken as a hang
ANSWER_SECONDS = 60


class Ended(Exception):
    """The program ended, or stopped answering, on a call (the `index`th of a probe)."""

    def __init__(self, message, index=None):
        super().__init__(message)
        self.index = index


def describe_exit(code):
    if code is None:
        return "stopped answering"
    if code < 0:
        return "ended by %s" % signal.Signals(-code).name
    return "ended with exit code %d" % code


class Client:
    """A client of the accessibility bus that sends its calls straight to the program."""

    def __init__(self, process):
        self.process = process
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        self.address = address
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.name = self._program_name()

    def _program_name(self):
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            names = self._bus_call("ListNames", None)[0]
            for name in names:
                if name.startswith(":"):
                    try:
                        if self._bus_call("GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0] == \
                                self.process.pid:
                            return name
                    except GLib.Error:
                        pass
            time.sleep(0.1)
        fail("the program is not on the accessibility bus")

    def _bus_call(self, method, parameters):
        return self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
                                  parameters, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()

    @staticmethod
    def _parameters(signature, arguments):
        return GLib.Variant("(%s)" % signature, tuple(arguments)) if signature else None

    def call(self, path, interface, method, signature="", arguments=(), seconds=ANSWER_SECONDS):
        """("ok", value) or ("error", name); raises Ended if the program did not live through it."""
        try:
            reply = self.bus.call_sync(self.name, path, interface, method, self._parameters(signature, arguments),
                                       None, Gio.DBusCallFlags.NONE, int(seconds * 1000), None)
            return "ok", reply.unpack()
        except GLib.Error as error:
            return self._error(error)

    def _error(self, error):
        name = Gio.DBusError.get_remote_error(error) or error.message
        if name.endswith((".NoReply", ".ServiceUnknown", ".Disconnected", ".TimedOut", ".Timeout")) \
                or error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT) \
                or error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.CLOSED):
            self.check_alive(settle=2)
            if name.endswith((".NoReply", ".TimedOut", ".Timeout")) or "TIMED_OUT" in str(error):
                raise Ended("stopped answering")
        return "error", name

    def check_alive(self, settle=0):
        """Raises Ended unless the program runs and answers; waits up to `settle` seconds
        for a program that may be ending to end."""
        try:
            self.process.wait(timeout=settle)
        except subprocess.TimeoutExpired:
            pass
        if self.process.poll() is not None:
            raise Ended(describe_exit(self.process.returncode))
        try:
            self.bus.call_sync(self.name, ROOT, ATSPI + "Accessible", "GetRole", None, None, Gio.DBusCallFlags.NONE,
                               ANSWER_SECONDS * 1000, None)
        except GLib.Error as error:
            if self.process.poll() is not None:
                raise Ended(describe_exit(self.process.returncode))
            raise Ended("stopped answering (%s)" % error.message)

    def burst(self, calls, repeat=0.0, seconds=ANSWER_SECONDS):
        """Sends all `calls` (path, interface, method, signature, arguments) at once, as a
        client does that does not wait for each answer, and collects the answers. With
        `repeat`, sends them again every 50 ms for that many seconds: whatever the program
        is doing meanwhile, some of them wait for it and are answered in the midst of it."""
        answers = {}
        context = GLib.MainContext.default()

        def done(bus, result, index):
            try:
                answers[index] = ("ok", bus.call_finish(result).unpack())
            except GLib.Error as error:
                answers[index] = ("error", Gio.DBusError.get_remote_error(error) or error.message)

        sent = []
        until = time.monotonic() + repeat
        while True:
            for path, interface, method, signature, arguments in calls:
                self.bus.call(self.name, path, interface, method, self._parameters(signature, arguments), None,
                              Gio.DBusCallFlags.NONE, int(seconds * 1000), None, done, len(sent))
                sent.append((path, interface, method, signature, arguments))
            if time.monotonic() >= until or self.process.poll() is not None:
                break
            pause = time.monotonic() + 0.05
            while time.monotonic() < pause:
                context.iteration(False)
                time.sleep(0.002)
        calls = sent
        deadline = time.monotonic() + seconds + 5
        while len(answers) < len(calls) and time.monotonic() < deadline:
            context.iteration(False)
            if self.process.poll() is not None:
                break
            time.sleep(0.001)
        for index, (_, interface, method, _, arguments) in enumerate(calls):
            kind, value = answers.get(index, ("error", "no answer"))
            if kind == "error" and (value == "no answer" or value.endswith((".NoReply", ".ServiceUnknown"))):
                try:
                    self.check_alive(settle=2)
                except Ended as ended:
                    ended = Ended("%s, on a call of a burst of %d; the first unanswered: %s.%s%r" % (
                        ended, len(calls), interface.rsplit(".", 1)[-1], method, tuple(arguments)) +
                        " (the fatal call is that one or a later one)")
                    ended.first = index
                    raise ended from None
        return [answers.get(index) for index in range(len(calls))]

    # a few plain questions the test itself asks

    def get(self, path, interface, name):
        kind, value = self.call(path, "org.freedesktop.DBus.Properties", "Get", "ss", (ATSPI + interface, name))
        return value[0] if kind == "ok" else None

    def ask(self, path, interface, method, signature="", arguments=()):
        kind, value = self.call(path, ATSPI + interface, method, signature, arguments)
        return (value[0] if len(value) == 1 else value) if kind == "ok" else None

    def children(self, path):
        return [child for _, child in self.ask(path, "Accessible", "GetChildren") or []]

    def role(self, path):
        return self.ask(path, "Accessible", "GetRoleName")

    def name_of(self, path):
        return self.get(path, "Accessible", "Name")

    def busy(self, path):
        state = self.ask(path, "Accessible", "GetState") or [0, 0]
        return bool(state[0] & (1 << ATSPI_STATE_BUSY))


def is_nothing(reply):
    """The bus's "nothing": an error, "", 0, -1, false, the null object, an empty list, or a
    record that says first that it failed or places its cell nowhere."""
    kind, value = reply
    return kind == "error" or nothing(value)


def nothing(value):
    if isinstance(value, tuple):
        if len(value) == 2 and all(isinstance(part, str) for part in value) and value[1].startswith("/"):
            return value[1] in NULL_PATHS  # an object
        if value and value[0] is False:
            return True
        # Qt 6.4's bridge calls a cell record a success whenever the table gives it a cell;
        # for a missing one the program gives a cell that stands nowhere, at row and column -1
        if len(value) == 6 and value[0] is True and value[1:3] == (-1, -1):
            return all(nothing(part) for part in value[3:])
        return all(nothing(part) for part in value)
    if isinstance(value, (list, dict)):
        return not value
    if isinstance(value, bool):
        return value is False
    if isinstance(value, int):
        return value in (0, -1)
    if isinstance(value, str):
        return value == ""
    return False


# --- the table of calls ---------------------------------------------------------------
#
# Each row: interface, method, D-Bus signature, and the arguments it is called with, by
# kind. A kind yields (arguments, out of range) for an accessible, from what the accessible says of itself.

def edges(count):
    """Indices around a range of `count`: below it, its ends, past it, huge."""
    return list(dict.fromkeys([-1, 0, count - 1, count, count + 1, 99999, INT_MAX, INT_MIN]))


def kind_none(accessible):
    yield (), False


def kind_child(accessible):
    for index in edges(accessible.child_count):
        yield (index,), not 0 <= index < accessible.child_count


def kind_row(accessible):
    for row in edges(accessible.rows):
        yield (row,), not 0 <= row < accessible.rows


def kind_column(accessible):
    for column in edges(accessible.columns):
        yield (column,), not 0 <= column < accessible.columns


def kind_cell(accessible):
    # each row edge in the first column, each column edge in the first row, and both wrong
    cells = [(row, 0) for row in edges(accessible.rows)] + [(0, column) for column in edges(accessible.columns)] + \
        [(-1, -1), (accessible.rows, accessible.columns), (INT_MAX, INT_MAX), (INT_MIN, INT_MIN)]
    for row, column in dict.fromkeys(cells):
        yield (row, column), not (0 <= row < accessible.rows and 0 <= column < accessible.columns)


def kind_index(accessible):
    count = accessible.rows * accessible.columns
    for index in edges(count):
        yield (index,), not 0 <= index < count


def kind_action(accessible):
    for index in edges(accessible.actions):
        yield (index,), not 0 <= index < accessible.actions


def kind_coords(accessible):
    for coords in COORDS:
        yield (coords,), False


def kind_point(accessible):
    for x, y in [accessible.centre, (-1, -1), (INT_MAX, INT_MAX), (INT_MIN, INT_MIN)]:
        for coords in (0, 1, 3):
            yield (x, y, coords), abs(x) >= INT_MAX and coords in (0, 1)


def kind_offset(accessible):
    for offset in edges(accessible.characters):
        yield (offset,), False


def kind_offset_boundary(accessible):
    for offset in edges(accessible.characters):
        for boundary in (0, 2, 6, 7, UINT_MAX):
            yield (offset, boundary), False


def kind_offset_coords(accessible):
    for offset in edges(accessible.characters):
        for coords in COORDS:
            yield (offset, coords), False


def kind_range(accessible):
    characters = accessible.characters
    # a range whose end is far past its start would have the bridge walk every offset between
    for start, end in [(0, -1), (0, 0), (-1, 0), (0, characters), (characters, characters + 1),
                       (INT_MAX, INT_MAX), (INT_MIN, INT_MIN + 1), (5, 2)]:
        yield (start, end), False


def kind_range_coords(accessible):
    for (start, end), _ in kind_range(accessible):
        for coords in (0, 1, 3):
            yield (start, end, coords), False


def kind_selection(accessible):
    for index in (-1, 0, 1, INT_MAX, INT_MIN):
        yield (index,), False


def kind_set_selection(accessible):
    for index in (-1, 0, INT_MAX):
        for (start, end), _ in kind_range(accessible):
            yield (index, start, end), False


def kind_extents(accessible):
    yield (0, 0, 10, 10, 0), False
    yield (INT_MIN, INT_MIN, INT_MAX, INT_MAX, UINT_MAX), False


def kind_position(accessible):
    yield (0, 0, 0), False
    yield (INT_MIN, INT_MAX, UINT_MAX), False


def kind_size(accessible):
    yield (0, 0), False
    yield (INT_MAX, INT_MIN), False


def kind_scroll_point(accessible):
    yield (0, 0, 0), False
    yield (UINT_MAX, INT_MIN, INT_MAX), False


def kind_bounded(accessible):
    yield (0, 0, 100, 100, 0, 0, 0), False
    yield (INT_MIN, INT_MIN, INT_MAX, INT_MAX, UINT_MAX, UINT_MAX, UINT_MAX), False


def kind_attribute(accessible):
    for offset in (-1, 0, INT_MAX):
        yield (offset, "weight"), False


def kind_run(accessible):
    for offset in (-1, 0, INT_MAX):
        yield (offset, True), False


def kind_small_range(accessible):
    # EditableText: arguments the bridge does not grow a string by
    for start, end in [(0, 0), (0, -1), (0, 1)]:
        yield (start, end), False


def kind_small_position(accessible):
    yield (0,), False


def kind_insert(accessible):
    yield (0, "x", 1), False


def kind_contents(accessible):
    yield ("x",), False


def kind_value(accessible):
    yield (ATSPI + "Value", "CurrentValue", GLib.Variant("d", 1e300)), False


def kind_locale(accessible):
    yield (0,), False
    yield (UINT_MAX,), False


CALLS = [
    ("Accessible", "GetRole", "", kind_none),
    ("Accessible", "GetRoleName", "", kind_none),
    ("Accessible", "GetLocalizedRoleName", "", kind_none),
    ("Accessible", "GetState", "", kind_none),
    ("Accessible", "GetAttributes", "", kind_none),
    ("Accessible", "GetRelationSet", "", kind_none),
    ("Accessible", "GetApplication", "", kind_none),
    ("Accessible", "GetInterfaces", "", kind_none),
    ("Accessible", "GetIndexInParent", "", kind_none),
    ("Accessible", "GetChildAtIndex", "i", kind_child),
    ("Accessible", "GetChildren", "", kind_none),
    ("Accessible", "GetHelpText", "", kind_none),
    ("Accessible", "GetAccessibleId", "", kind_none),
    ("Accessible", "Name", "property", kind_none),
    ("Accessible", "Description", "property", kind_none),
    ("Accessible", "Parent", "property", kind_none),
    ("Accessible", "ChildCount", "property", kind_none),
    ("Accessible", "Locale", "property", kind_none),
    ("Accessible", "AccessibleId", "property", kind_none),
    ("Application", "GetLocale", "u", kind_locale),

    ("Component", "Contains", "iiu", kind_point),
    ("Component", "GetAccessibleAtPoint", "iiu", kind_point),
    ("Component", "GetExtents", "u", kind_coords),
    ("Component", "GetPosition", "u", kind_coords),
    ("Component", "GetSize", "", kind_none),
    ("Component", "GetLayer", "", kind_none),
    ("Component", "GetMDIZOrder", "", kind_none),
    ("Component", "GetAlpha", "", kind_none),
    ("Component", "GrabFocus", "", kind_none),
    ("Component", "SetExtents", "iiiiu", kind_extents),
    ("Component", "SetPosition", "iiu", kind_position),
    ("Component", "SetSize", "ii", kind_size),
    ("Component", "ScrollTo", "u", kind_coords),
    ("Component", "ScrollToPoint", "uii", kind_scroll_point),

    ("Action", "NActions", "property", kind_none),
    ("Action", "GetActions", "", kind_none),
    ("Action", "GetName", "i", kind_action),
    ("Action", "GetLocalizedName", "i", kind_action),
    ("Action", "GetDescription", "i", kind_action),
    ("Action", "GetKeyBinding", "i", kind_action),
    ("Action", "DoAction", "i", kind_action),

    ("Table", "NRows", "property", kind_none),
    ("Table", "NColumns", "property", kind_none),
    ("Table", "Caption", "property", kind_none),
    ("Table", "Summary", "property", kind_none),
    ("Table", "NSelectedRows", "property", kind_none),
    ("Table", "NSelectedColumns", "property", kind_none),
    ("Table", "GetAccessibleAt", "ii", kind_cell),
    ("Table", "GetIndexAt", "ii", kind_cell),
    ("Table", "GetRowAtIndex", "i", kind_index),
    ("Table", "GetColumnAtIndex", "i", kind_index),
    ("Table", "GetRowDescription", "i", kind_row),
    ("Table", "GetColumnDescription", "i", kind_column),
    ("Table", "GetRowExtentAt", "ii", kind_cell),
    ("Table", "GetColumnExtentAt", "ii", kind_cell),
    ("Table", "GetRowHeader", "i", kind_row),
    ("Table", "GetColumnHeader", "i", kind_column),
    ("Table", "GetSelectedRows", "", kind_none),
    ("Table", "GetSelectedColumns", "", kind_none),
    ("Table", "IsRowSelected", "i", kind_row),
    ("Table", "IsColumnSelected", "i", kind_column),
    ("Table", "IsSelected", "ii", kind_cell),
    ("Table", "AddRowSelection", "i", kind_row),
    ("Table", "AddColumnSelection", "i", kind_column),
    ("Table", "RemoveRowSelection", "i", kind_row),
    ("Table", "RemoveColumnSelection", "i", kind_column),
    ("Table", "GetRowColumnExtentsAtIndex", "i", kind_index),

    ("TableCell", "ColumnSpan", "property", kind_none),
    ("TableCell", "RowSpan", "property", kind_none),
    ("TableCell", "Position", "property", kind_none),
    ("TableCell", "Table", "property", kind_none),
    ("TableCell", "GetColumnHeaderCells", "", kind_none),
    ("TableCell", "GetRowHeaderCells", "", kind_none),
    ("TableCell", "GetRowColumnSpan", "", kind_none),

    ("Selection", "NSelectedChildren", "property", kind_none),
    ("Selection", "GetSelectedChild", "i", kind_child),
    ("Selection", "SelectChild", "i", kind_child),
    ("Selection", "DeselectSelectedChild", "i", kind_child),
    ("Selection", "IsChildSelected", "i", kind_child),
    ("Selection", "SelectAll", "", kind_none),
    ("Selection", "ClearSelection", "", kind_none),
    ("Selection", "DeselectChild", "i", kind_child),

    ("Text", "CharacterCount", "property", kind_none),
    ("Text", "CaretOffset", "property", kind_none),
    ("Text", "GetText", "ii", kind_range),
    ("Text", "GetCharacterAtOffset", "i", kind_offset),
    ("Text", "GetTextAtOffset", "iu", kind_offset_boundary),
    ("Text", "GetTextBeforeOffset", "iu", kind_offset_boundary),
    ("Text", "GetTextAfterOffset", "iu", kind_offset_boundary),
    ("Text", "GetStringAtOffset", "iu", kind_offset_boundary),
    ("Text", "GetCharacterExtents", "iu", kind_offset_coords),
    ("Text", "GetRangeExtents", "iiu", kind_range_coords),
    ("Text", "GetOffsetAtPoint", "iiu", kind_point),
    ("Text", "GetBoundedRanges", "iiiiuuu", kind_bounded),
    ("Text", "GetAttributeRun", "ib", kind_run),
    ("Text", "GetAttributeValue", "is", kind_attribute),
    ("Text", "GetAttributes", "i", kind_offset),
    ("Text", "GetDefaultAttributes", "", kind_none),
    ("Text", "GetDefaultAttributeSet", "", kind_none),
    ("Text", "GetNSelections", "", kind_none),
    ("Text", "GetSelection", "i", kind_selection),
    ("Text", "AddSelection", "ii", kind_range),
    ("Text", "RemoveSelection", "i", kind_selection),
    ("Text", "SetSelection", "iii", kind_set_selection),
    ("Text", "SetCaretOffset", "i", kind_offset),
    ("Text", "ScrollSubstringTo", "iiu", kind_range_coords),

    ("EditableText", "CopyText", "ii", kind_small_range),
    ("EditableText", "DeleteText", "ii", kind_small_range),
    ("EditableText", "CutText", "ii", kind_small_range),
    ("EditableText", "PasteText", "i", kind_small_position),
    ("EditableText", "InsertText", "isi", kind_insert),
    ("EditableText", "SetTextContents", "s", kind_contents),

    ("Value", "CurrentValue", "property", kind_none),
    ("Value", "MinimumValue", "property", kind_none),
    ("Value", "MaximumValue", "property", kind_none),
    ("Value", "MinimumIncrement", "property", kind_none),
    ("Value", "SetCurrentValue", "set", kind_value),
]

# The arguments for an interface the accessible does not offer: the first of its kind. The bridge
# takes the call all the same (a cell takes every Table call, for one); the program must live
# through it.
FEW = 1


class Accessible:
    """What an accessible says of itself, for the arguments of the calls."""

    def __init__(self, client, path, what):
        self.path = path
        self.what = what
        self.interfaces = set(client.ask(path, "Accessible", "GetInterfaces") or [])
        self.child_count = client.get(path, "Accessible", "ChildCount") or 0
        self.rows = self.columns = self.actions = self.characters = 0
        if self.offers("Table"):
            self.rows = client.get(path, "Table", "NRows") or 0
            self.columns = client.get(path, "Table", "NColumns") or 0
        if self.offers("Action"):
            self.actions = client.get(path, "Action", "NActions") or 0
        if self.offers("Text"):
            self.characters = client.get(path, "Text", "CharacterCount") or 0
        extents = client.ask(path, "Component", "GetExtents", "u", (0,)) if self.offers("Component") else None
        self.centre = (extents[0] + extents[2] // 2, extents[1] + extents[3] // 2) if extents else (10, 10)

    def offers(self, interface):
        return ATSPI + interface in self.interfaces


def calls_for(accessible):
    """The calls of the table for `accessible`: (interface, method, signature, arguments, out of range)."""
    for interface, method, signature, kind in CALLS:
        offered = accessible.offers(interface)
        argument_sets = list(kind(accessible))
        if not offered:
            argument_sets = [(arguments, False) for arguments, _ in argument_sets[:FEW]]
        for arguments, out_of_range in argument_sets:
            yield interface, method, signature, arguments, offered and out_of_range


def on_bus(path, interface, method, signature, arguments):
    """A call of the table as it goes over the bus: (path, interface, method, signature, arguments)."""
    if signature == "property":
        return path, "org.freedesktop.DBus.Properties", "Get", "ss", (ATSPI + interface, method)
    if signature == "set":
        return path, "org.freedesktop.DBus.Properties", "Set", "ssv", arguments
    return path, ATSPI + interface, method, signature, arguments


def send(client, path, interface, method, signature, arguments):
    return client.call(*on_bus(path, interface, method, signature, arguments))


def show_call(interface, method, signature, arguments):
    if signature == "property":
        return "%s.%s (property)" % (interface, method)
    if signature == "set":
        return "%s.%s = %r (property)" % (interface, arguments[1], arguments[2].unpack())
    return "%s.%s(%s)" % (interface, method, ", ".join(repr(argument) for argument in arguments))


# --- messages whose arguments do not fit --------------------------------------------------
#
# Qt's bridge reads a message's arguments by position without counting them, and takes the
# properties' calls as its own methods (Get("...Text", "BoundedRanges") is GetBoundedRanges
# with no arguments). Each row: interface, method, D-Bus signature, arguments, and what the
# answer must be: "error" (the bus's error reply) or "dict" (a dictionary, empty or not).

PROPERTIES = "org.freedesktop.DBus.Properties"
# an argument of another type for each type of the table's methods
OTHER_TYPE = {"i": ("s", "x"), "u": ("s", "x"), "s": ("i", 7), "b": ("s", "x"), "d": ("s", "x")}


def misfits(accessible):
    """The messages that do not fit for `accessible`: too few arguments, arguments of the wrong
    types, properties asked wrongly, a value set as a method, a text inserted longer than it is."""
    for interface in sorted({"Accessible"} | {name[len(ATSPI):] for name in accessible.interfaces}):
        yield PROPERTIES, "GetAll", "s", (ATSPI + interface,), "dict"
    yield PROPERTIES, "GetAll", "", (), "error"
    yield PROPERTIES, "Get", "", (), "error"
    yield PROPERTIES, "Get", "s", (ATSPI + "Accessible",), "error"
    yield PROPERTIES, "Get", "ii", (1, 2), "error"
    yield PROPERTIES, "Get", "ss", (ATSPI + "Text", "BoundedRanges"), "error"
    yield PROPERTIES, "Get", "ss", (ATSPI + "Accessible", "ChildAtIndex"), "error"
    yield PROPERTIES, "Get", "ss", (ATSPI + "Table", "AccessibleAt"), "error"
    yield PROPERTIES, "Set", "ss", (ATSPI + "Value", "CurrentValue"), "error"
    yield PROPERTIES, "Set", "ssv", (ATSPI + "Accessible", "Name", GLib.Variant("s", "x")), "error"
    yield PROPERTIES, "Frobnicate", "", (), "error"
    yield ATSPI + "Value", "SetCurrentValue", "d", (1.0,), "error"
    yield ATSPI + "EditableText", "InsertText", "isi", (0, "x", INT_MAX), "error"
    for interface, method, signature, kind in CALLS:
        if signature in ("", "property", "set"):
            continue
        arguments = next(kind(accessible))[0]
        for count in range(len(signature)):
            yield ATSPI + interface, method, signature[:count], arguments[:count], "error"
        others = [OTHER_TYPE[code] for code in signature]
        yield ATSPI + interface, method, "".join(code for code, _ in others), tuple(value for _, value in others), "error"


def show_message(interface, method, signature, arguments):
    return "%s.%s(%s)" % (interface.rsplit(".", 1)[-1], method, ", ".join(
        repr(argument.unpack() if isinstance(argument, GLib.Variant) else argument) for argument in arguments))


def fits(answer, expected):
    kind, value = answer
    if expected == "dict":
        return kind == "ok" and len(value) == 1 and isinstance(value[0], dict)
    return kind == "error"


def generic_tools(client):
    """What D-Bus browsers send when they open the program's root: (command, exit code, output)
    for busctl's and gdbus's introspect."""
    for command in (["busctl", "--address=" + client.address, "introspect", client.name, ROOT],
                    ["gdbus", "introspect", "--address", client.address, "--dest", client.name, "--object-path", ROOT]):
        try:
            result = subprocess.run(command, capture_output=True, text=True, timeout=ANSWER_SECONDS)
            yield command[0], result.returncode, result.stdout + result.stderr
        except subprocess.TimeoutExpired:
            yield command[0], None, "no answer within %d s" % ANSWER_SECONDS


# calls sent at once to an accessible, the next batch once all are answered
BATCH = 100


# --- the program's accessibles, as a client finds them -----------------------------------------

class Program:
    """The running program as a client sees it: its accessibles by what they are."""

    def __init__(self, sortdemo):
        self.process, _ = start_program(sortdemo)
        self.client = Client(self.process)
        self.window = self.find_window()
        self.held = []  # (path, what, the list's path) of lines kept from before

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()

    def windows(self):
        return self.client.children(ROOT)

    def find_window(self, title=TITLE):
        for window in self.windows():
            if self.client.name_of(window) == title:
                return window
        fail("no window %r on the bus" % title)

    def descendants(self, path):
        """Everything below `path`, but the lines of the lists."""
        if self.client.role(path) == "table" and self.is_list(path):
            return
        for child in self.client.children(path):
            yield child
            yield from self.descendants(child)

    def is_list(self, path):
        return self.client.get(path, "Table", "NColumns") == 1

    def lists(self):
        """(unsorted, sorted): the two list boxes."""
        found = [path for path in self.descendants(self.window)
                 if self.client.role(path) == "table" and self.is_list(path)]
        unsorted = [path for path in found if self.client.name_of(path).startswith("Unsortierte")]
        others = [path for path in found if path not in unsorted]
        if len(unsorted) != 1 or len(others) != 1:
            fail("two lists expected, found %r" % [(path, self.client.name_of(path)) for path in found])
        return unsorted[0], others[0]

    def statistics(self):
        for path in self.descendants(self.window):
            if self.client.role(path) == "table" and self.client.get(path, "Table", "NColumns") == 4:
                return path
        fail("no statistics table")

    def button(self, name, window=None):
        for path in self.descendants(window or self.window):
            if self.client.name_of(path) == name and self.client.role(path) in ("push button", "button"):
                return path
        fail("no button %r" % name)

    def press(self, button):
        actions = self.client.ask(button, "Action", "GetActions") or []
        names = [action[0] for action in actions]
        if "Press" not in names:
            fail("the button %s has no Press action: %r" % (button, names))
        self.client.call(button, ATSPI + "Action", "DoAction", "i", (names.index("Press"),))

    def wait_idle(self, what, check=lambda: True, seconds=300):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not self.client.busy(self.window) and check():
                return
            time.sleep(0.05)
        fail("timed out waiting for " + what)

    def accessibles(self, with_window=False):
        """[(path, what)]: the lists and a few of their lines, the statistics table and some
        of its cells, the announcement's notification where there is one; the window too
        if asked."""
        unsorted, sorted_ = self.lists()
        table = self.statistics()
        found = [(self.window, "the window")] if with_window else []
        found += [(unsorted, "the unsorted list"), (sorted_, "the sorted list"), (table, "the statistics table")]
        for path, what in ((unsorted, "unsorted"), (sorted_, "sorted")):
            rows = self.client.get(path, "Table", "NRows") or 0
            for row in sorted({0, rows - 1}):
                if 0 <= row < rows:
                    line = self.client.ask(path, "Table", "GetAccessibleAt", "ii", (row, 0))
                    if line:
                        found.append((line[1], "line %d of the %s list" % (row, what)))
        cells = self.client.children(table)
        # the corner, a row heading, the last figure
        for index in (0, 4, len(cells) - 1):
            if 0 <= index < len(cells):
                found.append((cells[index], "cell %d of the statistics table (%s)" % (
                    index, self.client.name_of(cells[index]))))
        for path in self.descendants(self.window):
            if self.client.role(path) == "notification":
                found.append((path, "the announcement"))
        return found

    def hold_lines(self, list_path, what):
        rows = self.client.get(list_path, "Table", "NRows") or 0
        for row in (0, rows // 2, rows - 1):
            line = self.client.ask(list_path, "Table", "GetAccessibleAt", "ii", (row, 0))
            if line:
                self.held.append((line[1], "line %d of the %s list, held from before" % (row, what), list_path))


# The calls that end the program with Qt 6.4's bridge on the accessibles as they were when this
# test was written; `--spare-known` leaves them out of the table and the soak, to find what
# else there is.
KNOWN_CELL_CALLS = ("GetRowExtentAt", "GetColumnExtentAt", "IsSelected", "GetRowColumnExtentsAtIndex")


def known_killer(accessible, interface, method, arguments):
    if interface != "Table":
        return False
    if not accessible.offers("Table"):
        return True
    if method not in KNOWN_CELL_CALLS:
        return False
    if method == "GetRowColumnExtentsAtIndex":
        return not 0 <= arguments[0] < accessible.rows * accessible.columns
    return not (0 <= arguments[0] < accessible.rows and 0 <= arguments[1] < accessible.columns)


# --- the run ------------------------------------------------------------------------------

class Run:
    """The table of calls on each accessible in each state of the program. `survey`: goes on after
    a call that ends the program, in a program started again and brought to the same state."""

    def __init__(self, sortdemo, survey, spare_known):
        self.sortdemo = sortdemo
        self.survey = survey
        self.spare_known = spare_known
        self.killers = []  # (state, what ended the program and how)
        self.wrong = []  # (state, accessible, call, answer)
        self.calls = 0
        self.pinning = False  # calling one at a time, to find which call of a batch ended the program
        self.began = time.monotonic()
        self.last = None  # the last call sent: (state, kind of accessible, offered, method)
        self.killed = set()  # (state, kind of accessible, method) that ended the program
        self.killed_anywhere = set()  # (kind of accessible, method) on an interface it does not offer
        self.misfits_killed = set()  # (interface, method, signature) of messages that do not fit that ended it

    def states(self):
        """(name, bring: program -> None, probe: program -> [(path, what)] or a burst)."""
        return [
            ("before Start", lambda p: None, lambda p: p.accessibles(with_window=True)),
            ("after Start", self.start, lambda p: p.accessibles()),
            ("during LinearSort", None, self.during_sort),
            ("after LinearSort", self.finish_sort, lambda p: p.accessibles(with_window=True)),
            ("during the second Start", None, self.during_start),
            ("after the second Start", self.finish_start, self.after_second_start),
            ("with an info dialog open", self.open_dialog, self.dialog_accessibles),
            # the dialog, its first line of text and its first formula line
            ("after the dialog closed", self.close_dialog, lambda p: [p.held[i] for i in (0, 1, 3)]),
        ]

    # bringing the program from one state to the next

    def start(self, program):
        program.press(program.button("Start"))
        unsorted = None

        def filled():
            nonlocal unsorted
            unsorted = unsorted or program.lists()[0]
            return program.client.get(unsorted, "Table", "NRows") == LIST_SIZE
        program.wait_idle("the unsorted list", filled)
        program.hold_lines(program.lists()[0], "unsorted")

    def finish_sort(self, program):
        sorted_ = program.lists()[1]
        program.wait_idle("LinearSort", lambda: program.client.get(sorted_, "Table", "NRows") == LIST_SIZE)
        program.hold_lines(sorted_, "sorted")

    def finish_start(self, program):
        program.wait_idle("the second Start",
                          lambda: program.client.get(program.lists()[1], "Table", "NRows") == 0)

    def open_dialog(self, program):
        program.press(program.button("Erklärung zu LinearSort"))
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            dialogs = [window for window in program.windows()
                       if window != program.window and program.client.role(window) == "dialog"]
            if dialogs:
                program.dialog = dialogs[0]
                program.held = [(path, "%s in the dialog, held from before it closed" % what, None)
                                for path, what in self.dialog_accessibles(program)]
                return
            time.sleep(0.1)
        fail("the info dialog did not open")

    def close_dialog(self, program):
        program.press(program.button("Schließen", program.dialog))
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            states = program.client.ask(program.dialog, "Accessible", "GetState")
            if not states or not states[0] & (1 << 25):  # ATSPI_STATE_SHOWING
                return
            time.sleep(0.1)
        fail("the info dialog did not close")

    # what is probed in each state

    def during_sort(self, program):
        return self.busy_burst(program, program.button("LinearSort >"))

    def during_start(self, program):
        # rows the client has just read: the lists are emptied and filled meanwhile
        return self.busy_burst(program, program.button("Start"))

    def busy_burst(self, program, button):
        unsorted, sorted_ = program.lists()
        table = program.statistics()
        cells = program.client.children(table)
        sizes = {path: program.client.get(path, "Table", "NRows") or 0 for path in (unsorted, sorted_)}
        calls = []
        for path in (unsorted, sorted_):
            rows = sizes[path]
            for row in sorted({-1, 0, rows // 2, rows - 1, rows, LIST_SIZE - 1, LIST_SIZE}):
                for method, signature, arguments in [
                        ("GetRowExtentAt", "ii", (row, 0)), ("GetColumnExtentAt", "ii", (row, 0)),
                        ("IsSelected", "ii", (row, 0)), ("GetRowColumnExtentsAtIndex", "i", (row,)),
                        ("GetAccessibleAt", "ii", (row, 0)), ("GetIndexAt", "ii", (row, 0)),
                        ("GetRowHeader", "i", (row,)), ("GetRowDescription", "i", (row,))]:
                    # a list may empty before the call is answered: no row is sure to be there
                    if not (self.spare_known and method in KNOWN_CELL_CALLS):
                        calls.append((path, ATSPI + "Table", method, signature, arguments))
                calls.append((path, ATSPI + "Accessible", "GetChildAtIndex", "i", (row,)))
        for held, _, _ in program.held:
            calls.append((held, ATSPI + "Accessible", "GetIndexInParent", "", ()))
            calls.append((held, ATSPI + "Component", "GetExtents", "u", (0,)))
        for cell in cells:
            calls.append((cell, "org.freedesktop.DBus.Properties", "Get", "ss", (ATSPI + "Accessible", "Name")))
        for row in () if self.spare_known else (-1, 0, 5, 6):
            calls.append((table, ATSPI + "Table", "GetRowExtentAt", "ii", (row, 1)))
        program.press(button)  # the button's click comes a moment later
        return calls

    def after_second_start(self, program):
        return program.held + program.accessibles()

    def dialog_accessibles(self, program):
        # its lines and texts; not its button, which would close it
        return [(program.dialog, "the info dialog")] + [
            (path, "%s %r" % (program.client.role(path), program.client.name_of(path)))
            for path in program.descendants(program.dialog)
            if program.client.role(path) not in ("push button", "button")]

    # the messages that do not fit

    def misfits(self):
        """The messages that do not fit, one at a time, on the root, a button and the accessibles
        of the table of calls after Start; then the D-Bus browsers on the root. In a survey,
        goes on after each message that ends the program, in a program started again, and
        does not send that message to the other accessibles."""
        position = 0
        while position is not None:
            program = Program(self.sortdemo)
            try:
                position = self.misfits_from(program, position)
            finally:
                program.stop()

    def misfits_from(self, program, skip):
        """From message `skip` on; returns where to go on in the next program, or None."""
        state = "messages that do not fit"
        self.start(program)
        accessibles = [(ROOT, "the root"), (program.button("Start"), "the Start button")]
        accessibles += program.accessibles(with_window=True)
        index = 0
        for path, what in accessibles:
            accessible = Accessible(program.client, path, what)
            for interface, method, signature, arguments, expected in misfits(accessible):
                index += 1
                if index <= skip or (interface, method, signature) in self.misfits_killed:
                    continue
                message = show_message(interface, method, signature, arguments)
                try:
                    answer = program.client.call(path, interface, method, signature, arguments)
                except Ended as ended:
                    if self.survey:
                        self.misfits_killed.add((interface, method, signature))
                    return self.misfit_ended(state, "%s on %s of %s (%s)" % (ended, message, what, path), index)
                self.calls += 1
                if not fits(answer, expected):
                    self.wrong.append((state, what, message, answer[1]))
        for command, code, output in generic_tools(program.client):
            index += 1
            if index <= skip:
                continue
            try:
                program.client.check_alive(settle=2)
            except Ended as ended:
                return self.misfit_ended(state, "%s on %s introspect of the root" % (ended, command), index)
            if code != 0:
                self.wrong.append((state, "the root", command + " introspect", output.strip()[-300:]))
        print("%s: %d accessibles, %d messages, all answered (%.1f s so far)" % (
            state, len(accessibles), index, time.monotonic() - self.began), flush=True)
        return None

    def misfit_ended(self, state, how, index):
        self.killers.append((state, how))
        print("KILLED %s: %s" % (state, how), flush=True)
        return index if self.survey else None

    # the run itself

    def go(self):
        self.misfits()
        if self.killers and not self.survey:
            self.report()
        states = self.states()
        position = (0, 0)  # state, call
        while position is not None:
            program = Program(self.sortdemo)
            try:
                position = self.run_from(program, states, position)
            finally:
                program.stop()
        self.report()

    def run_from(self, program, states, position):
        """Brings a new program to the state of `position` and goes on from the call there.
        Returns None when through, else where to go on in the next program."""
        first_state, first_call = position
        for number, (state, bring, probe) in enumerate(states):
            if bring:
                bring(program)
            if number < first_state:
                if probe and bring is None:  # a burst starts the command the next state finishes
                    probe(program)
                continue
            what = probe(program)
            try:
                if what and isinstance(what[0], tuple) and len(what[0]) == 5:
                    answers = program.client.burst(what, repeat=1.5)
                    self.calls += len(answers)
                    print("%s: %d calls, %d at a time, all answered (%.1f s so far)" % (
                        state, len(answers), len(what), time.monotonic() - self.began))
                else:
                    index = self.probe(program, state, what, first_call if number == first_state else 0)
                    print("%s: %d accessibles, %d calls, all answered (%.1f s so far)" % (
                        state, len(what), index, time.monotonic() - self.began))
            except Ended as ended:
                if getattr(ended, "pin", False):
                    print("(%s: %s; once more, one call at a time)" % (state, ended), flush=True)
                    self.pinning = True
                    return number, ended.index
                self.killers.append((state, str(ended)))
                if ended.index is not None and self.last:
                    last_state, kind, offered, method = self.last
                    (self.killed if offered else self.killed_anywhere).add(
                        (last_state, kind, method) if offered else (kind, method))
                print("KILLED %s: %s" % (state, ended), flush=True)
                if not self.survey:
                    return None
                return (number, ended.index) if ended.index is not None else (number + 1, 0)
        return None

    def probe(self, program, state, accessibles, skip):
        """The table of calls on each of `accessibles` ([(path, what[, list])]), from call `skip` on.
        A accessible's calls go out in batches, each without waiting for the answer to the one
        before: the program answers them in turn, and the first one unanswered is the one it
        did not live through."""
        index = 0
        for accessible_entry in accessibles:
            path, what = accessible_entry[0], accessible_entry[1]
            try:
                accessible = Accessible(program.client, path, what)
                if len(accessible_entry) > 2 and accessible_entry[2]:
                    self.check_held(program, accessible_entry, state)
            except Ended as ended:
                raise Ended("%s on the questions the test asks first of %s (%s)" % (ended, what, path), index) from None
            kind = "".join(character for character in what.split(" (")[0] if not character.isdigit())
            batch = []
            for interface, method, signature, arguments, out_of_range in calls_for(accessible):
                index += 1
                if index <= skip or self.survey_skips(state, kind, accessible.offers(interface),
                                                      interface + "." + method, out_of_range) \
                        or (self.spare_known and known_killer(accessible, interface, method, arguments)):
                    continue
                batch.append((index, (state, kind, accessible.offers(interface), interface + "." + method),
                              show_call(interface, method, signature, arguments), out_of_range,
                              on_bus(path, interface, method, signature, arguments)))
            size = 1 if self.pinning else BATCH
            for first in range(0, len(batch), size):
                part = batch[first:first + size]
                try:
                    answers = program.client.burst([call for *_, call in part])
                except Ended as ended:
                    number, self.last, call, _, _ = part[ended.first]
                    how = str(ended).split(", on a call")[0]
                    if size > 1:
                        # the answers to the calls before the one that ended it may not all have
                        # left the program: call again one by one from the first unanswered
                        pin = Ended("%s in a batch of calls on %s (%s), at or after %s" % (how, what, path, call),
                                    number - 1)
                        pin.pin = True
                        raise pin from None
                    raise Ended("%s on %s of %s (%s)" % (how, call, what, path), number) from None
                self.calls += len(part)
                for (_, _, call, out_of_range, _), answer in zip(part, answers):
                    if out_of_range and not is_nothing(answer):
                        self.wrong.append((state, what, call, answer[1]))
            try:
                program.client.check_alive()
            except Ended as ended:
                raise Ended("%s after the calls on %s (%s)" % (ended, what, path)) from None
            if batch:
                self.pinning = False
        return index

    def survey_skips(self, state, kind, offered, method, out_of_range):
        """In a survey, a method that ended the program on an accessible is not called again with
        arguments out of range on an accessible of its kind in that state, nor at all, in any state,
        on an interface the accessible does not offer: each such call would start it again."""
        if not self.survey:
            return False
        if not offered:
            return (kind, method) in self.killed_anywhere
        return out_of_range and (state, kind, method) in self.killed

    def check_held(self, program, accessible_entry, state):
        """A held line is gone, or it is the line now at its place."""
        path, what, list_path = accessible_entry
        kind, value = program.client.call(path, ATSPI + "Accessible", "GetIndexInParent")
        if kind == "error":
            return
        row = value[0]
        now = program.client.ask(list_path, "Table", "GetAccessibleAt", "ii", (row, 0)) if row >= 0 else None
        if not now or now[1] != path:
            self.wrong.append((state, what, "Accessible.GetIndexInParent()",
                               "answers row %d, but the list's line there is %r: a stale line" % (row, now)))

    def report(self):
        print("%d calls" % self.calls)
        for state, what, call, answer in self.wrong:
            print("WRONG %s, %s: %s answered %r" % (state, what, call, answer))
        if self.killers:
            fail("the program did not live through %d call(s); the first: %s: %s" % (
                len(self.killers), *self.killers[0]))
        if self.wrong:
            fail("%d answers were not the bus's nothing or named a stale object" % len(self.wrong))
        print("ok: the program lived through every call and answered each out-of-range one with nothing")

# --- the soak: everything on everything, for minutes, while the Enter walk runs ----------------

WALK = ["Start", "LinearSort >", "RippleSort >", "BubbleSort >", "QuickSort >", "FuzzySort >"]


def walk_signature(program):
    """What a command of the walk changes: the lists' lengths and the figures of the table."""
    unsorted, sorted_ = program.lists()
    table = program.statistics()
    figures = [program.client.ask(table, "Table", "GetAccessibleAt", "ii", (row, 1)) for row in range(1, 6)]
    return (program.client.get(unsorted, "Table", "NRows"), program.client.get(sorted_, "Table", "NRows"),
            [program.client.name_of(figure[1]) if figure else None for figure in figures])


def walk(holder, stop, done):
    """The Enter walk, over and over: the focus on the next button of the walk (the client
    may have moved it elsewhere), Enter, and, once the program answers again, on to the next
    button if the command changed the lists or the table, else the same once more. Counts
    in `done` the commands that did."""
    step = 0
    walked = None  # the program walked, whose window has the X input focus
    while not stop.is_set():
        program = holder[0]
        try:
            x11 = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + TITLE + "$"],
                                 capture_output=True, text=True, timeout=10).stdout.split()
            if not x11:
                time.sleep(0.2)
                continue
            if walked is not program:  # started again: from Start
                subprocess.run(["xdotool", "windowfocus", "--sync", x11[0]], timeout=30)
                walked, step = program, 0
            name = WALK[step % len(WALK)]
            before = walk_signature(program)
            program.client.call(program.button(name), ATSPI + "Component", "GrabFocus")
            subprocess.run(["xdotool", "key", "--window", x11[0], "Return"], timeout=10)
            time.sleep(0.3)  # the key on its way; the next question waits for the command
            if walk_signature(program) != before:
                done[name] = done.get(name, 0) + 1
                step += 1
        except BaseException:  # the program ended or is being started again: try again
            time.sleep(0.5)


def soak(sortdemo, minutes, spare_known=False):
    # while the walk runs, the sizes an accessible told a moment ago say nothing of its cells now:
    # sparing the known killers spares the cell calls whatever their arguments
    spared = (lambda accessible, interface, method, arguments: interface == "Table" and (
        not accessible.offers("Table") or method in KNOWN_CELL_CALLS)) if spare_known else None
    random.seed(int(time.time()))
    deadline = time.monotonic() + minutes * 60
    crashes = []
    wrong = {}
    calls = bursts = misfit_calls = 0
    holder = [Program(sortdemo)]
    stop = threading.Event()
    done = {}
    walker = threading.Thread(target=walk, args=(holder, stop, done), daemon=True)
    walker.start()
    held = []
    accessibles, refreshed = [], 0.0
    try:
        while time.monotonic() < deadline:
            program = holder[0]
            accessible = burst = None
            current = "the questions the client asks first"
            try:
                if time.monotonic() - refreshed > 3:
                    accessibles = program.accessibles(with_window=True)
                    refreshed = time.monotonic()
                    held = (held + [entry for entry in accessibles if entry[1].startswith("line")])[-200:]
                    accessibles = [Accessible(program.client, path, what) for path, what in accessibles]
                if random.random() < 0.02:
                    # many at once, as a client does that does not wait for each answer
                    burst = []
                    for _ in range(200):
                        accessible = random.choice(accessibles)
                        interface, method, signature, arguments, _ = random.choice(list(calls_for(accessible)))
                        if signature not in ("property", "set") and not (
                                spared and spared(accessible, interface, method, arguments)):
                            burst.append((accessible.path, ATSPI + interface, method, signature, arguments))
                    program.client.burst(burst)
                    calls += len(burst)
                    bursts += 1
                    continue
                if held and random.random() < 0.2:
                    path, what = random.choice(held)[:2]
                    accessible = Accessible(program.client, path, what)
                else:
                    accessible = random.choice(accessibles)
                if random.random() < 0.1:
                    interface, method, signature, arguments, _ = random.choice(list(misfits(accessible)))
                    current = show_message(interface, method, signature, arguments)
                    program.client.call(accessible.path, interface, method, signature, arguments)
                    calls += 1
                    misfit_calls += 1
                    continue
                if random.random() < 0.002:
                    current = "busctl and gdbus introspect on the root"
                    list(generic_tools(program.client))
                    program.client.check_alive(settle=2)
                while True:
                    interface, method, signature, arguments, out_of_range = random.choice(list(calls_for(accessible)))
                    if signature not in ("property", "set") and random.random() < 0.3:
                        # an integer anywhere near the accessible's sizes
                        top = max(accessible.rows, accessible.child_count, 10) + 5
                        arguments = tuple(random.randint(-5, top) if isinstance(argument, int) and not
                                          isinstance(argument, bool) and code == "i" else argument
                                          for argument, code in zip(arguments, signature))
                        out_of_range = False
                    if not (spared and spared(accessible, interface, method, arguments)):
                        break
                current = show_call(interface, method, signature, arguments)
                answer = send(program.client, accessible.path, interface, method, signature, arguments)
                calls += 1
                if out_of_range and not is_nothing(answer):
                    key = "%s.%s" % (interface, method)
                    wrong.setdefault(key, (0, accessible.what, arguments, answer[1]))
                    wrong[key] = (wrong[key][0] + 1,) + wrong[key][1:]
            except Ended as ended:
                if burst:
                    culprit = burst[ended.first] if hasattr(ended, "first") else None
                    what = next((f.what for f in accessibles if culprit and f.path == culprit[0]), "?")
                    method = "%s.%s" % (culprit[1].rsplit(".", 1)[-1], culprit[2]) if culprit else "?"
                    # the answers to calls before the fatal one may not all have left the
                    # program: the fatal call is the first unanswered one or a later one
                    how = "%s (%s of %s, or a call after it)" % (ended, method, what)
                    method = "a burst"
                else:
                    what = accessible.what if accessible else "?"
                    method = current.split("(")[0].split(" ")[0]
                    how = "%s on %s of %s" % (ended, current, what)
                crashes.append((time.strftime("%H:%M:%S"), how, what, method))
                print("KILLED: %s" % how, flush=True)
                program.stop()
                holder[0] = Program(sortdemo)
                accessibles, refreshed, held = [], 0.0, []
            except SystemExit:
                raise
            except Exception as error:  # the tree changed under the client: look again
                print("(looked again after %r)" % error, flush=True)
                refreshed = 0.0
                time.sleep(0.2)
    finally:
        stop.set()
        holder[0].stop()
    print("soak of %.1f minutes: %d calls (%d of them messages that do not fit), %d bursts of up to 200, "
          "%d times the program ended" % (minutes, calls, misfit_calls, bursts, len(crashes)))
    print("the Enter walk's commands seen running: %s" % ", ".join(
        "%s %d" % (button, done.get(button, 0)) for button in WALK))
    for when, how, what, call in crashes:
        print("  %s %s" % (when, how))
    by_method = {}
    for _, how, what, method in crashes:
        kind = " ".join("".join(c for c in (what or "").split(" (")[0] if not c.isdigit()).split())
        by_method.setdefault(method, set()).add(kind)
    for method, kinds in sorted(by_method.items()):
        if method == "a burst":
            print("ENDED IN %d BURSTS of calls on: %s" % (sum(1 for crash in crashes if crash[3] == method),
                                                           "; ".join(sorted(kinds))))
        else:
            print("ENDED BY %s on: %s" % (method, "; ".join(sorted(kinds))))
    for key, (count, what, arguments, answer) in sorted(wrong.items()):
        # out of range by the sizes the accessible told up to 3 s before: a list may have filled since
        print("WRONG? %dx %s, e.g. %r on %s: %r" % (count, key, arguments, what, answer))
    if crashes:
        fail("the program ended %d times" % len(crashes))


def main():
    if len(sys.argv) < 2:
        fail(__doc__)
    sortdemo = sys.argv[1]
    if "--soak" in sys.argv:
        soak(sortdemo, float(sys.argv[sys.argv.index("--soak") + 1]), "--spare-known" in sys.argv)
        return
    Run(sortdemo, "--survey" in sys.argv, "--spare-known" in sys.argv).go()


if __name__ == "__main__":
    main()
