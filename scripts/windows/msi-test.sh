#!/bin/sh
# The Windows Installer package as a school's deployment uses it, in a new wine prefix:
# installed silently (the programs, and the step-by-step page with its own shortcut where the
# package carries it), the installed sortbench.exe run (its table in the user's decimal
# separator), replaced by a later version, uninstalled silently, and nothing left behind.
# Usage: msi-test.sh PACKAGE.msi LATER-VERSION.msi
set -eu
package=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
later=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")

windows_scripts=$(cd "$(dirname "$0")" && pwd)
. "$windows_scripts/new-prefix.sh"
fail() { echo "MSI round trip: $*" >&2; exit 1; }

property() { msiinfo export "$1" Property | tr -d '\r' | awk -v name="$2" -F '\t' '$1 == name { print $2 }'; }
code=$(property "$package" ProductCode)
later_code=$(property "$later" ProductCode)
version=$(property "$package" ProductVersion)
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
installed="$WINEPREFIX/drive_c/Program Files/sortdemo"
value() { "$wine" reg query "$1" /v "$2" 2>/dev/null | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' | tr -d '\r'; }

make_prefix
# every file, and every folder but C:\windows\Installer, which Windows has and wine's msiexec
# makes on first use
files() { (cd "$WINEPREFIX/drive_c" && find . ! -path ./windows/Installer | LC_ALL=C sort); }
files_before=$(files)

echo "Installing $(basename "$package") silently"
"$wine" msiexec /i "$package" /qn || fail "msiexec /i $package /qn failed ($?)"
"${wine%/*}/wineserver" -w
for program in sortdemo.exe sortbench.exe Qt6Core.dll platforms/qwindows.dll ms_sans_serif.ttf licenses/README.txt; do
    [ -f "$installed/$program" ] || fail "$program is not in Program Files\\sortdemo"
done
shortcut=$(find "$WINEPREFIX/drive_c" -name 'Test der Effizienz von Sortierverfahren.lnk')
[ -n "$shortcut" ] || fail "no Start-menu shortcut 'Test der Effizienz von Sortierverfahren'"
# the page, and a shortcut that names it; a package made without the page has neither
page=schritt-fuer-schritt.html
page_shortcut=$(find "$WINEPREFIX/drive_c" -name 'Sortierverfahren Schritt für Schritt.lnk')
if msiinfo export "$package" File | tr -d '\r' | cut -f 3 | grep -q "|$page\$\|^$page\$"; then
    [ -f "$installed/$page" ] || fail "$page is not in Program Files\\sortdemo"
    [ -n "$page_shortcut" ] || fail "no Start-menu shortcut 'Sortierverfahren Schritt für Schritt'"
    # a shell link holds its target's path; wine writes it in the ANSI and in the UTF-16 form
    LC_ALL=C grep -aq "$page" "$page_shortcut" || fail "the shortcut 'Sortierverfahren Schritt für Schritt' does not open $page"
    echo "The page: Program Files\\sortdemo\\$page, the shortcut ${page_shortcut#"$WINEPREFIX/drive_c/"}"
else
    [ -z "$page_shortcut" ] || fail "a shortcut to the page, but the package carries no page"
    echo "The package carries no step-by-step page (built without the WebAssembly toolchain)"
fi
[ "$(value "$uninstall\\$code" DisplayName)" = sortdemo ] || fail "no Apps & Features entry named sortdemo"
[ "$(value "$uninstall\\$code" DisplayVersion)" = "$version" ] || fail "the Apps & Features entry does not give version $version"
[ "$(value "$uninstall\\$code" Publisher)" = sortdemo-Entwickler ] || fail "the Apps & Features entry names no publisher"
[ "$(property "$package" ARPPRODUCTICON)" = sortdemo.ico ] || fail "the package gives Apps & Features no icon"
echo "Installed: Program Files\\sortdemo, the shortcut ${shortcut#"$WINEPREFIX/drive_c/"}, the entry $code"

# the user's regional settings say ",": the table takes it, csv keeps the point
"$wine" reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d , /f >/dev/null
table=$("$wine" "$installed/sortbench.exe" --seed 42 --repeat 2 --algorithms quicksort,bubblesort) || fail "the installed sortbench.exe failed"
echo "$table"
echo "$table" | grep -Eq '[0-9],[0-9]{3}' || fail "sortbench.exe's table does not take the decimal comma of the regional settings"
csv=$("$wine" "$installed/sortbench.exe" --seed 42 --repeat 2 --algorithms quicksort,bubblesort --format csv) || fail "the installed sortbench.exe failed with --format csv ($?)"
echo "$csv" | grep -Eq '[0-9]\.[0-9]{3}' || fail "sortbench.exe's csv does not keep the point"
"$wine" reg delete 'HKCU\Control Panel\International' /v sDecimal /f >/dev/null

echo "Installing the later version over it"
"$wine" msiexec /i "$later" /qn || fail "msiexec /i $later /qn failed ($?)"
"${wine%/*}/wineserver" -w
"$wine" reg query "$uninstall\\$code" >/dev/null 2>&1 && fail "the later version did not replace $version"
[ -n "$(value "$uninstall\\$later_code" DisplayVersion)" ] || fail "the later version is not installed"

echo "Uninstalling silently"
"$wine" msiexec /x "$later" /qn || fail "msiexec /x $later /qn failed ($?)"
"${wine%/*}/wineserver" -w
files_after=$(files)
if [ "$files_before" != "$files_after" ]; then
    echo "$files_before" > "$scratch/before"
    echo "$files_after" > "$scratch/after"
    diff "$scratch/before" "$scratch/after" >&2 || true
    fail "the uninstall left files behind (or took some away)"
fi
for key in "$uninstall\\$later_code" 'HKLM\Software\sortdemo'; do
    "$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstall left $key behind"
done
echo "MSI round trip: installed, run, upgraded and uninstalled; nothing left behind"
