#!/bin/sh
# Runs orca_test.py: the program with the screen reader Orca on a virtual X server, with
# a D-Bus session, accessibility bus, window manager and speech server of its own. The
# speech goes to a null sound device (without a sound device Orca waits for ever on its
# first utterance); Orca's debug log says what it spoke, and when.
#
# Usage: orca_test.sh SORTDEMO LOCALES
# LOCALES holds the compiled de_DE.UTF-8 locale (the build's tests/locales), so that Orca
# and its voice speak German as they would for a German user.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != "--inside" ]; then
    for tool in xvfb-run dbus-run-session dbus-send xdotool openbox orca speech-dispatcher \
        /usr/libexec/at-spi-bus-launcher; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "orca_test: $tool is missing ('make deps' installs it)" >&2
            exit 1
        fi
    done
    if [ ! -d "$2/de_DE.UTF-8" ]; then
        echo "orca_test: no de_DE.UTF-8 locale in $2 (built with the target test_locales)" >&2
        exit 1
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    status=0
    # displays from :160 on, apart from those the window tests take
    xvfb-run -a -n 160 -s "-screen 0 1280x1024x24" dbus-run-session -- \
        sh "$0" --inside "$work" "$(readlink -f "$1")" "$(readlink -f "$2")" || status=$?
    if [ "$status" -ne 0 ] && [ -f "$work/orca-debug.log" ]; then
        cp "$work/orca-debug.log" /tmp/sortdemo-orca-debug.log
        echo "orca_test: Orca's debug log kept in /tmp/sortdemo-orca-debug.log" >&2
    fi
    exit "$status"
fi
work=$2
program=$3

export LOCPATH="$4" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR/speech-dispatcher" "$work/orca"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default {\n  type null\n}\n' >"$HOME/.asoundrc"
cp -r /etc/speech-dispatcher "$work/speechd"
sed -i '/^[# ]*AudioOutputMethod/d' "$work/speechd/speechd.conf"
echo 'AudioOutputMethod "alsa"' >>"$work/speechd/speechd.conf"

pids=
bus_launcher=
stop_all() {
    for pid in $pids $bus_launcher; do kill "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

. "$here/../support/accessibility_bus.sh"
start_accessibility_bus orca_test "$work/at-spi.log"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" --config-dir "$work/speechd" \
    >"$work/speech-dispatcher.log" 2>&1 &
pids="$pids $!"
openbox >"$work/openbox.log" 2>&1 &
pids="$pids $!"

/usr/bin/python3 "$here/orca_test.py" "$program" "$work"
