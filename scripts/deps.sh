#!/bin/sh
# Installs the Debian packages named in packages.txt that are not installed yet.
# Quiet when everything is there; as root it installs, otherwise it goes through
# sudo or prints the apt-get command to run.
set -eu

list=${1:-packages.txt}
wanted=$(sed -e 's/#.*//' "$list" | awk 'NF { print $1 }')

missing=""
for package in $wanted; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing:$missing" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y$missing" >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
# $missing is a list of names, split on purpose
# shellcheck disable=SC2086
install() { $as_root apt-get install -y -q $missing; }
# a new machine may have no package lists yet, or old ones
has_lists() {
    for entry in /var/lib/apt/lists/*; do
        case "${entry##*/}" in
            lock | partial | '*') ;;
            *) return 0 ;;
        esac
    done
    return 1
}
if ! has_lists || ! install; then
    $as_root apt-get update -q
    install
fi
