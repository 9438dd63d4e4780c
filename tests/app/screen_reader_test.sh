#!/bin/sh
# Runs screen_reader_test.py on a virtual X server with its own D-Bus session and
# accessibility bus, as a desktop with a screen reader provides them.
#
# Usage: screen_reader_test.sh SORTDEMO
set -eu
here=$(dirname "$0")

if [ "${1:-}" != "--inside" ]; then
    for tool in xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "screen_reader_test: $tool is missing ('make deps' installs it)" >&2
            exit 1
        fi
    done
    if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "screen_reader_test: pyatspi is missing ('make deps' installs python3-pyatspi)" >&2
        exit 1
    fi
    exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- sh "$0" --inside "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
/usr/bin/python3 "$here/screen_reader_test.py" "$2"
