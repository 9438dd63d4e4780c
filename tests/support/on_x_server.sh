#!/bin/sh
# Runs a command on an X server of its own (Xvfb) and ends the server after it, with the
# command's exit status. The server picks a free display itself, so that runs started at
# once need no lock, and admits only clients that show the cookie of a fresh authority file.
#
# Usage: on_x_server.sh COMMAND [ARGUMENT...]
set -eu

for tool in Xvfb xauth od; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "on_x_server: $tool is missing ('make deps' installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$work/auth"
# the server takes every cookie of the file, whatever display it is written for
xauth -q -f "$work/auth" add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$work/auth" -nolisten tcp -screen 0 1024x768x24 \
    3>"$work/display" 2>"$work/server.log" &
server=$!

# the server writes its display's number once it takes clients
waited=0
until [ -s "$work/display" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ $waited -ge 300 ]; then
        echo "on_x_server: the X server did not start:" >&2
        cat "$work/server.log" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done
display=:$(cat "$work/display")
xauth -q -f "$work/auth" add "$display" . "$cookie"

status=0
DISPLAY=$display XAUTHORITY=$work/auth "$@" || status=$?
exit $status
