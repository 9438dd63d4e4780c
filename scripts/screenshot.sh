#!/bin/sh
# Renders the main window as it opens to a PNG: starts the window program on a
# virtual X display (Xvfb) and grabs its window with ImageMagick.
set -eu
build=${1:-build}
picture=${2:-docs/main-window.png}
program="$build/app/sortdemo"
if [ ! -x "$program" ]; then
    echo "The window program is not built yet: run 'make build' first." >&2
    exit 1
fi

xvfb-run -a -s "-screen 0 1024x768x24" sh -eu -c '
    "$1" &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Test der Effizienz von Sortieralgorithmen\$" | head -n 1)
    # the first paint follows the mapping of the window
    sleep 1
    import -window "$window" "$2"
' screenshot "$program" "$picture"
echo "Wrote $picture"
