# shellcheck shell=sh
# Sourced by the scripts that try the Windows programs as a user gets them: a scratch folder
# with a wine prefix in it, both gone at exit, and wine without prompts or debug output.
# make_prefix makes the prefix; with SORTDEMO_RASTER_FACES set it gets the raster faces of a
# real Windows.
scratch=$(mktemp -d)
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
wine=/usr/lib/wine/wine64
finish() {
    "${wine%/*}/wineserver" -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

make_prefix() {
    echo "Making a new wine prefix"
    "$wine" wineboot -i >/dev/null 2>&1 || true
    "${wine%/*}/wineserver" -w
    if [ -n "${SORTDEMO_RASTER_FACES:-}" ]; then
        echo "Giving it the raster faces of a real Windows"
        # windows_scripts: the folder of the script that sources this one
        # shellcheck disable=SC2154
        "$windows_scripts/add-raster-faces.sh" "$WINEPREFIX" "$wine"
    fi
}
