#!/bin/sh
# Gives a wine prefix the raster faces every Windows has and a new wine prefix lacks:
# SSERIFE.FON ("MS Sans Serif") and VGAFIX.FON ("Fixedsys") in its Fonts folder, registered
# under the names Windows registers them with. Qt lists them but can draw no letter of them.
# Usage: add-raster-faces.sh PREFIX WINE
set -eu
prefix=$1
wine=$2
source=/usr/share/wine/fonts
fonts=$prefix/drive_c/windows/Fonts
for face in sserife vgafix; do
    [ -f "$source/$face.fon" ] || { echo "$source/$face.fon is missing: install fonts-wine (packages.txt)" >&2; exit 1; }
done
mkdir -p "$fonts"
cp "$source/sserife.fon" "$fonts/SSERIFE.FON"
cp "$source/vgafix.fon" "$fonts/VGAFIX.FON"
key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
WINEPREFIX=$prefix "$wine" reg add "$key" /v 'MS Sans Serif 8,10,12,14,18,24' /t REG_SZ /d SSERIFE.FON /f >/dev/null
WINEPREFIX=$prefix "$wine" reg add "$key" /v Fixedsys /t REG_SZ /d VGAFIX.FON /f >/dev/null
WINEPREFIX=$prefix "${wine%/*}/wineserver" -w
