#!/bin/sh
# Renders the five info dialogs to PNGs: starts the window program on a virtual X
# display (Xvfb), opens each dialog with its "?" button, grabs it with ImageMagick
# and closes it again with Enter.
set -eu
build=${1:-build}
folder=${2:-docs}
program="$build/app/sortdemo"
if [ ! -x "$program" ]; then
    echo "The window program is not built yet: run 'make build' first." >&2
    exit 1
fi

xvfb-run -a -s "-screen 0 1024x768x24" sh -eu -c '
    "$1" &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    main=$(timeout 30 xdotool search --sync --onlyvisible --name "^Test der Effizienz von Sortieralgorithmen\$" | head -n 1)
    sleep 1
    # the "?" buttons, 25 pixels square, one below the other from y = 128 at x = 320
    y=140
    for dialog in linearsort:LinearSort ripplesort:RippleSort bubblesort:BubbleSort quicksort:ShellSort fuzzysort:FuzzySort; do
        picture="$2/dialog-${dialog%%:*}.png"
        xdotool mousemove --window "$main" 332 "$y" click 1
        window=$(timeout 30 xdotool search --sync --onlyvisible --name "${dialog#*:}\\)\$" | head -n 1)
        sleep 1
        import -window "$window" "$picture"
        echo "Wrote $picture"
        xdotool key Return
        tries=0
        while xdotool search --onlyvisible --name "${dialog#*:}\\)\$" >/dev/null; do
            tries=$((tries + 1))
            if [ "$tries" -gt 50 ]; then
                echo "Enter did not close the dialog." >&2
                exit 1
            fi
            sleep 0.2
        done
        y=$((y + 32))
    done
' screenshots "$program" "$folder"
