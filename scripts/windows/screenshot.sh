#!/bin/sh
# The Windows zip as a user gets it: unpacked into a new wine prefix with nothing else
# installed, sortbench.exe must give the exchanges the Linux build gives for one seed, and
# sortdemo.exe must show its window and come through the Enter walk (Start, then the five
# sorts) with the table filled; that window is written to a PNG, and the window as it opened
# to a second one where one is named. With SORTDEMO_RASTER_FACES set, the prefix gets the raster
# faces of a real Windows first. Runs on a virtual X display.
# Usage: screenshot.sh ZIP LINUX-SORTBENCH PICTURE [OPENED-PICTURE]
set -eu
zip=$1
linux_sortbench=$2
picture=$3
opened=${4:-}

for file in "$zip" "$linux_sortbench"; do
    [ -e "$file" ] || { echo "$file is missing: run 'make windows' and 'make build' first." >&2; exit 1; }
done

windows_scripts=$(cd "$(dirname "$0")" && pwd)
. "$windows_scripts/new-prefix.sh"

unzip -q "$zip" -d "$scratch"
folder=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'sortdemo-*')
make_prefix

# the same list from the same seed, the same procedures: the same exchanges
"$wine" "$folder/sortbench.exe" --seed 42 --format csv | cut -d, -f1,2 > "$scratch/windows.csv"
"$linux_sortbench" --seed 42 --format csv | cut -d, -f1,2 > "$scratch/linux.csv"
if ! cmp -s "$scratch/windows.csv" "$scratch/linux.csv"; then
    echo "sortbench.exe --seed 42 counts other exchanges than the Linux build:" >&2
    diff "$scratch/linux.csv" "$scratch/windows.csv" >&2 || true
    exit 1
fi
echo "sortbench.exe --seed 42: the exchanges of the Linux build"
cat "$scratch/windows.csv"
# the wine server lingers after its last program, and a program started while it does
# joins it without the X display it is about to get
"${wine%/*}/wineserver" -w

mkdir -p "$(dirname "$picture")"
# the inner script takes its values as arguments, expanded by the inner shell
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x768x24" sh -eu -c '
    wine=$1 program=$2 picture=$3 opened=$4
    "$wine" "$program" &
    window=$(timeout 120 xdotool search --sync --onlyvisible --name "^Test der Effizienz von Sortieralgorithmen\$" | head -n 1)
    [ -n "$window" ] || { echo "sortdemo.exe showed no window within two minutes." >&2; exit 1; }
    sleep 2
    [ -z "$opened" ] || import -window "$window" "$opened"
    # Start, then LinearSort, RippleSort, BubbleSort, QuickSort and FuzzySort: the focus moves
    # on to the next command after each, and Enter clicks the focused button
    for step in 1 2 3 4 5 6; do
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        xdotool key Return
        sleep 5
    done
    import -window "$window" "$picture"
    xdotool search --onlyvisible --name "^Test der Effizienz von Sortieralgorithmen\$" >/dev/null ||
        { echo "The window did not survive the Enter walk." >&2; exit 1; }
    # ended while its X server still runs
    "${wine%/*}/wineserver" -k
' screenshot "$wine" "$folder/sortdemo.exe" "$picture" "$opened"
echo "Wrote $picture${opened:+ and $opened}"
