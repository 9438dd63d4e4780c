# shellcheck shell=sh
# Sourced by the scripts that run the program for a screen reader: starts the accessibility
# bus in the background, its launcher's process in $bus_launcher, and returns once the bus
# answers, for the program and Orca look for it only once, as they start. The launcher's
# output goes to LOG if one is named.
#
# Usage: start_accessibility_bus NAME [LOG]   (NAME: the script, for the error message)
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"${2:-/dev/stderr}" 2>&1 &
    # read by the sourcing script, which ends the launcher
    # shellcheck disable=SC2034
    bus_launcher=$!
    tries=0
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "$1: the accessibility bus did not come up" >&2
            return 1
        fi
        sleep 0.1
    done
}
