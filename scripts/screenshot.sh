#!/bin/sh
# Renders the main window as it opens to a PNG: starts the window program on a
# virtual X display (Xvfb) and grabs its window with ImageMagick. Then opens each
# info dialog with its "?" button, grabs it to dialog-<algorithm>.png beside the
# main window's picture and closes it again with Enter.
set -eu
build=${1:-build}
picture=${2:-docs/main-window.png}
program="$build/app/sortdemo"
if [ ! -x "$program" ]; then
    echo "The window program is not built yet: run 'make build' first." >&2
    exit 1
fi

# the inner script takes its values as arguments, expanded by the inner shell
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x768x24" sh -eu -c '
    "$1" &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Test der Effizienz von Sortieralgorithmen\$" | head -n 1)
    # the first paint follows the mapping of the window
    sleep 1
    import -window "$window" "$2"
    echo "Wrote $2"

    # the "?" buttons, 25 pixels square, one below the other from y = 128 at x = 320
    y=140
    for dialog in linearsort:LinearSort ripplesort:RippleSort bubblesort:BubbleSort quicksort:ShellSort fuzzysort:FuzzySort; do
        title="${dialog#*:}\\)\$"
        picture="$(dirname "$2")/dialog-${dialog%%:*}.png"
        xdotool mousemove --window "$window" 332 "$y" click 1
        open=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
        sleep 1
        import -window "$open" "$picture"
        echo "Wrote $picture"
        xdotool key Return
        tries=0
        while xdotool search --onlyvisible --name "$title" >/dev/null; do
            tries=$((tries + 1))
            if [ "$tries" -gt 50 ]; then
                echo "Enter did not close the dialog." >&2
                exit 1
            fi
            sleep 0.2
        done
        y=$((y + 32))
    done
' screenshot "$program" "$picture"
