#!/bin/sh
# Starts the window program from a build folder; without a display it says so and
# shows how to run it on a virtual one instead.
set -eu
build=${1:-build}
program="$build/app/sortdemo"
if [ ! -x "$program" ]; then
    echo "The window program is not built yet: run 'make build' first." >&2
    exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "sortdemo needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; to run it on a virtual one: xvfb-run -a $program" >&2
    exit 1
fi
exec "$program"
