#!/bin/sh
# Makes the Windows Installer package from a configured Windows build: installs the build
# (stripped, as the zip has it) into a scratch folder, lists its files with wixl-heat and
# builds packaging/windows/sortdemo.wxs around them with wixl, with a Start-menu shortcut to the
# step-by-step page where the build made it.
# Usage: make-msi.sh BUILD_DIR VERSION OUTPUT.msi
set -eu
here=$(cd "$(dirname "$0")" && pwd)
packaging=$(cd "$here/../../packaging" && pwd)
build=$(cd "$1" && pwd)
version=$2
output=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")

for tool in wixl wixl-heat; do
    command -v $tool >/dev/null || { echo "$tool is missing: run 'make windows' (it installs packages-windows.txt) or apt-get install wixl" >&2; exit 1; }
done

scratch=$build/msi
rm -rf "$scratch"
mkdir -p "$scratch/root"
cmake --install "$build" --prefix "$scratch/root" --strip > "$scratch/install.log"
# the page sits beside the programs where the build has the WebAssembly toolchain
page=schritt-fuer-schritt.html
[ -f "$scratch/root/$page" ] || page=
# wixl takes the files' paths relative to where it runs
cp "$packaging/icons/sortdemo.ico" "$scratch/"
cd "$scratch"
# every file of the install, one component each, in a fixed order, so that two builds of one
# commit hold the same components (wixl-heat names the folders anew on each run)
find root -type f | LC_ALL=C sort |
    wixl-heat --prefix root/ --var var.SourceDir --directory-ref INSTALLDIR --component-group ProgramFiles --win64 \
    > files.wxs
wixl --arch x64 -D SourceDir=root -D Win64=yes -D Version="$version" -D Page="$page" -o package.msi \
    "$packaging/windows/sortdemo.wxs" files.wxs
cd - >/dev/null
mv "$scratch/package.msi" "$output"
rm -rf "$scratch"
