#!/bin/sh
# Starts the window program from a build folder.
set -eu
build=${1:-build}
if [ ! -x "$build/app/sortdemo" ]; then
    echo "The window program is not built yet." >&2
    exit 1
fi
exec "$build/app/sortdemo"
