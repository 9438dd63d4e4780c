#!/bin/sh
# Runs a test script of this folder on a virtual X server with its own D-Bus session and
# accessibility bus, as a desktop with a screen reader provides them.
#
# Usage: a11y_session.sh SCRIPT.py SORTDEMO [ARGUMENTS...]
set -eu
here=$(dirname "$0")

if [ "${1:-}" != "--inside" ]; then
    for tool in dbus-run-session dbus-send xdotool /usr/libexec/at-spi-bus-launcher; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "a11y_session: $tool is missing ('make deps' installs it)" >&2
            exit 1
        fi
    done
    if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "a11y_session: pyatspi is missing ('make deps' installs python3-pyatspi)" >&2
        exit 1
    fi
    # an X server that picks a free display itself, so that runs started at once need no lock
    exec sh "$here/../support/on_x_server.sh" dbus-run-session -- sh "$0" --inside "$@"
fi
shift
script=$1
shift

. "$here/../support/accessibility_bus.sh"
bus_launcher=
trap 'kill $bus_launcher 2>/dev/null || true' EXIT
start_accessibility_bus a11y_session
/usr/bin/python3 "$here/$script" "$@"
