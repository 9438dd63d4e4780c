#!/bin/sh
# Runs a command on an X server of its own (Xvfb) and ends the server after it, with the
# command's exit status. It takes a display no other server holds, so that runs started at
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
# called by the trap below
# shellcheck disable=SC2317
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
# A display is free when neither its lock file nor its socket exists: the abstract socket
# (/proc/net/unix) is seen across chroots that each have a /tmp of their own.
free_display() {
    n=$(( $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 900 + 100 ))
    while [ -e "/tmp/.X$n-lock" ] || grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
        n=$((n + 1))
    done
    echo "$n"
}
# -noreset: a server resets when its last client leaves, and refuses clients meanwhile; the
# accessibility bus's launcher is such a client, done before the program connects
tries=0
while :; do
    number=$(free_display)
    Xvfb ":$number" -auth "$work/auth" -nolisten tcp -noreset -screen 0 1024x768x24 2>"$work/server.log" &
    server=$!
    # the server takes clients once its socket is there
    waited=0
    while kill -0 "$server" 2>/dev/null && [ $waited -lt 300 ] \
        && ! grep -q "/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$server" 2>/dev/null && [ $waited -lt 300 ]; then
        break
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
    tries=$((tries + 1))
    if [ $tries -ge 5 ]; then
        echo "on_x_server: the X server did not start:" >&2
        cat "$work/server.log" >&2
        exit 1
    fi
done
display=:$number
xauth -q -f "$work/auth" add "$display" . "$cookie"

status=0
DISPLAY=$display XAUTHORITY=$work/auth "$@" || status=$?
exit $status
