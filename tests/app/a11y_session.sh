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

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
# the program looks for the accessibility bus once, as it starts: the bus must be up by then
tries=0
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "a11y_session: the accessibility bus did not come up" >&2
        exit 1
    fi
    sleep 0.1
done
/usr/bin/python3 "$here/$script" "$@"
