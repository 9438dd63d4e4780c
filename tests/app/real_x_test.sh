#!/bin/sh
# sortdemo on a real X server (Xvfb), driven by xdotool and watched through
# screenshots: clicks and keys given while a sort runs are discarded, the window
# takes input again afterwards, and Beenden and the window's close button (also
# during a sort) end the program with exit code 0 and nothing reported by the
# sanitizers.
#
# Usage: real_x_test.sh SORTDEMO CLOSE_REQUEST
set -eu

if [ "${1:-}" != "--inside-xvfb" ]; then
    for tool in xvfb-run xdotool import convert; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "real_x_test: $tool is missing ('make deps' installs it)" >&2
            exit 1
        fi
    done
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --inside-xvfb "$@"
fi
program=$2
close_request=$3
# Qt 6.8 (Debian 13) asks the desktop portal over the session bus, as the X platform starts,
# which version of its screenshot service runs; with no bus here to answer, the query's
# watcher is never freed, a loss of Qt's that LeakSanitizer reports at exit. Qt 6.4 (Debian
# 12) asks nothing. A desktop has the bus; without it, the portal is not to be asked.
export QT_NO_XDG_DESKTOP_PORTAL=1

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -f "$work/shot.ppm" ]; then
        echo "last screenshot kept in $work.ppm" >&2
        cp "$work/shot.ppm" "$work.ppm"
    fi
    exit 1
}

# Places in the window (client pixels): Beenden, which is greyed while a command
# runs; the two lists; rows 1 and 2 of the statistics table; and the buttons clicked.
exit_button=113x25+232+288
left_list=217x217+9+96
right_list=217x217+352+96
row1=561x13+8+360
row2=561x13+8+376
start_x=288 start_y=108
exit_x=288 exit_y=300
aside_x=300 aside_y=50

# Screenshots the window and prints the pixel signatures of Beenden, the left list,
# rows 1 and 2 and the right list, one line.
state() {
    import -window "$window" "$work/shot.ppm"
    for region in $exit_button $left_list $row1 $row2 $right_list; do
        convert "$work/shot.ppm" -crop "$region" +repage -format '%# ' info:
    done
    echo
}
field() { echo "$1" | cut -d' ' -f"$2"; }

# Polls until the window has looked the same `settle` times in a row (a look takes
# a fifth of a second or more) and that look passes the check `$1`, a shell function
# of the state line; gives up after `timeout` seconds. The state is left in $now.
settle=4
timeout=180
wait_for() {
    started=$(date +%s)
    last=
    same=0
    while :; do
        now=$(state) || fail "could not screenshot the window"
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
        else
            last=$now
            same=1
        fi
        if [ $same -ge "$settle" ] && "$1" "$now"; then
            return 0
        fi
        [ $(($(date +%s) - started)) -lt "$timeout" ] || fail "timed out waiting for: $2"
        sleep 0.2
    done
}

# Starts the program and waits for its window to have painted itself.
launch() {
    "$program" 2>"$work/stderr" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Test der Effizienz von Sortieralgorithmen$' |
        head -n 1) || fail "the window did not appear"
    timeout 30 xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"
    xdotool mousemove --window "$window" $aside_x $aside_y
    wait_for true "the window to paint itself"
    idle_exit=$(field "$now" 1)
    empty_list=$(field "$now" 2)
    unfilled_row1=$(field "$now" 3)
    unfilled_row2=$(field "$now" 4)
    empty_right_list=$(field "$now" 5)
}

# Waits for the program to end by itself and checks how it ended.
expect_clean_end() {
    waited=0
    while kill -0 "$pid" 2>/dev/null; do
        [ $waited -lt 600 ] || fail "$1 did not end the program"
        sleep 0.1
        waited=$((waited + 1))
    done
    code=0
    wait "$pid" || code=$?
    pid=
    [ "$code" -eq 0 ] || fail "$1: exit code $code"
    if grep -E 'Sanitizer|runtime error' "$work/stderr" >&2; then
        fail "$1: the sanitizers reported the above"
    fi
    echo "ok: $1 ends the program with exit code 0"
}

idle() { [ "$(field "$1" 1)" = "$idle_exit" ]; }
new_list_shown() {
    idle "$1" && [ "$(field "$1" 2)" != "$empty_list" ] && [ "$(field "$1" 2)" != "$test_list" ] &&
        [ "$(field "$1" 3)" = "$unfilled_row1" ]
}
row1_filled() { idle "$1" && [ "$(field "$1" 3)" != "$unfilled_row1" ]; }
row2_filled() { idle "$1" && [ "$(field "$1" 4)" != "$unfilled_row2" ]; }
# Busy, and the sorted list not shown yet: a sort command is still before its end.
sorting() { ! idle "$1" && [ "$(field "$1" 5)" = "$empty_right_list" ]; }

# Start, by its access key; leaves the list shown in $test_list.
start() {
    xdotool key alt+s
    wait_for new_list_shown "Start to show a new list"
    test_list=$(field "$now" 2)
}

# Enter, which runs LinearSort after Start, and then the command given at a moment
# the screen shows the sort still running. The program is held (SIGSTOP)
# while it is screenshot and while the input is given, so that the input surely
# falls into the sort; where a look comes too late, Start draws a new list to try
# again.
during_linear_sort() {
    attempt=1
    while :; do
        xdotool key Return
        polls=0
        while [ $polls -lt 500 ]; do
            polls=$((polls + 1))
            kill -STOP "$pid" || fail "the program ended during LinearSort"
            now=$(state) || fail "could not screenshot the window"
            if sorting "$now"; then
                "$@"
                kill -CONT "$pid"
                echo "LinearSort seen running in attempt $attempt, after $polls looks"
                return 0
            fi
            kill -CONT "$pid"
            row1_filled "$now" && break
            sleep 0.02
        done
        [ $attempt -lt 20 ] || fail "never saw LinearSort running"
        attempt=$((attempt + 1))
        wait_for row1_filled "LinearSort to fill its row"
        start
    done
}

# --- Input during a sort is discarded --------------------------------------------
launch
test_list=$empty_list
start

# While LinearSort runs: a click on Start, Alt+S (Start's access key) and Enter,
# which would click RippleSort, the next default button. Delivered after the sort,
# they would draw a new list and sort it; the screen must instead stay as LinearSort
# leaves it.
during_linear_sort xdotool mousemove --window "$window" $start_x $start_y click 1 key alt+s key Return \
    mousemove --window "$window" $aside_x $aside_y
settle=8
wait_for idle "the window to take input again"
[ "$(field "$now" 2)" = "$test_list" ] || fail "Start drew a new list after the sort"
[ "$(field "$now" 3)" != "$unfilled_row1" ] || fail "LinearSort's row is empty after the sort"
[ "$(field "$now" 4)" = "$unfilled_row2" ] || fail "RippleSort ran after the sort"
echo "ok: the click on Start, Alt+S and Enter given during LinearSort were discarded"

# and the window takes input again: Enter runs RippleSort
settle=4
xdotool key Return
wait_for row2_filled "Enter after the sort to run RippleSort"
echo "ok: Enter after the sort runs RippleSort"

xdotool mousemove --window "$window" $exit_x $exit_y click 1
expect_clean_end "Beenden"

# --- The window's close button ---------------------------------------------------
launch
test_list=$empty_list
start
"$close_request" "$window"
expect_clean_end "the close button"

# A close request is the window manager's, not input: given during a sort, it ends
# the program once the sort is over.
launch
test_list=$empty_list
start
during_linear_sort "$close_request" "$window"
expect_clean_end "the close button during a sort"
