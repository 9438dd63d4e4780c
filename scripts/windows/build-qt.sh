#!/bin/sh
# Builds Qt for 64-bit Windows from Debian's qt6-base source, once per machine, into a cache
# keyed by Qt version, compiler and configuration, and prints the Qt prefix as its last line.
# Progress goes to standard error, one line per stage; a failure says which stage and what to do.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$(cd "$here/../.." && pwd)/cmake/windows/mingw-w64.cmake

# The Qt of the Linux build (Debian 12), so one source serves both without version checks.
# The tarball's sum is the one the .dsc of this Debian revision states; it is checked twice:
# against the .dsc as downloaded and against this copy of it.
qt_version=6.4.2
debian_version=6.4.2+dfsg-10
orig=qt6-base_6.4.2+dfsg.orig.tar.xz
orig_sha256=4f14b89a9463a540fd84a6718b8519a2297119b454ef547721015a9e9019ae9e
dsc=qt6-base_$debian_version.dsc
# Debian's patches of this revision: the .dsc states the sum, checked as the tarball's
debian_tar=qt6-base_$debian_version.debian.tar.xz
debian_tar_sha256=d1a2621b1acb1606db7274ccdb96654564cea04af836c5b86da94e150714d16c
# The patches of debian/patches/series applied here, in the series' order: its four security
# fixes (cve-2023-33285 changes only the Unix resolver, which a Windows build leaves out, and is
# applied so that the source is Debian's as far as security goes). The rest is left out:
#   upstream_Add-HPPA-detection.patch, upstream_Add-M68k-detection.patch, armel-noyield.patch:
#     detection and code for other processors (HPPA, M68k, ARM), nothing on x86-64
#   remove_privacy_breaches.diff: the documentation's web template; no documentation is built
#   build_path_embedded_qtbuildinternalsextra_cmake.patch, force_shared_libzstd.patch:
#     Debian's packaging (reproducible CMake files, the system's libzstd); neither is used here
#   cross.patch: Debian's own cross builds; it would build androiddeployqt for Windows
patches="cve-2023-32762.diff cve-2023-32763.diff cve-2023-33285.diff cve-2023-24607.patch"
jobs=${QT_BUILD_JOBS:-2}

say() { echo "qt-windows: $*" >&2; }
fail() { echo "qt-windows: $*" >&2; exit 1; }

# Only what the program and its tests use; the bundled copies of zlib, pcre2, png, jpeg,
# freetype, harfbuzz and double-conversion, since Debian has none of them for mingw.
# tabletevent off: Debian's tarball leaves out the wintab headers. direct2d stays on (the
# default): 6.4.2 compiles the DirectWrite font database that qwindows links only with it.
options="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON -DFEATURE_accessibility=ON
-DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
-DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
-DFEATURE_dynamicgl=OFF -DFEATURE_pkg_config=OFF -DFEATURE_tabletevent=OFF
-DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
-DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_doubleconversion=OFF"

# --- the key: Qt version, compiler, configuration -------------------------------------------
compiler=x86_64-w64-mingw32-g++-posix
command -v $compiler >/dev/null || fail "the compiler $compiler is missing: run 'make windows' (it installs packages-windows.txt) or apt-get install g++-mingw-w64-x86-64-posix"
host_tools=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
case "$host_tools" in
    "$qt_version"+*) ;;
    *) fail "Qt's host tools (qt6-base-dev-tools) are '${host_tools:-missing}', the Windows build needs version $qt_version (Debian 12's): install it or build on Debian 12" ;;
esac
# Debian's compiler says only "12-posix"; its package version names the exact build
gcc_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
config_hash=$(printf '%s\n%s\n%s\n%s\n' "$debian_version" "$patches" "$options" "$(cat "$toolchain")" | sha256sum | cut -c1-12)
key=qt-$qt_version-mingw-gcc-$gcc_version-$config_hash
cache=${XDG_CACHE_HOME:-$HOME/.cache}/sortdemo
prefix=$cache/$key
stamp=$prefix/.complete

if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
# one build at a time per cache; a second caller waits and then finds the stamp
exec 9>"$cache/$key.lock"
if ! flock -n 9; then
    say "another build of $key is running; waiting for it"
    flock 9
fi
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

started=$(date +%s)
scratch=$cache/$key.build
# a prefix without its stamp is the rest of an install that stopped: never take it
rm -rf "$prefix"

# the licence texts of Qt and of the code it bundles, which every copy of the DLLs carries
collect_licenses() {
    rm -rf "$scratch/licenses"
    mkdir -p "$scratch/licenses/3rdparty"
    cp "$scratch/src/LICENSES/"*.txt "$scratch/licenses/"
    for part in "$scratch/src/src/3rdparty/"*/; do
        name=$(basename "$part")
        # LICENSE, LICENCE (PCRE2), ZLIB-LICENSE.txt, CC0_LICENSE: each part names its own
        for file in "$part"qt_attribution.json "$part"*LICEN[CS]E* "$part"COPYING* "$part"NOTICE*; do
            [ -f "$file" ] || continue
            mkdir -p "$scratch/licenses/3rdparty/$name"
            cp "$file" "$scratch/licenses/3rdparty/$name/"
        done
    done
}

if [ -f "$scratch/configured" ]; then
    # a build of this very key that stopped (the machine went down, the session ended):
    # its source was checked and configured, and ninja goes on where it stopped
    say "building Qt $qt_version for Windows into $prefix: going on with the build left in $scratch"
    [ -d "$scratch/licenses" ] || collect_licenses
else
rm -rf "$scratch"
mkdir -p "$scratch"
say "building Qt $qt_version for Windows once into $prefix (30 to 45 minutes on 2 cores, 1.3 GB while it builds, 82 MB kept)"

# --- 1. the source --------------------------------------------------------------------------
say "[1/5] downloading $dsc, $orig and $debian_tar"
# the archives this machine's apt sources name, in their order
archives=$( { sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | tr ' ' '\n'
              sed -n 's/^deb[[:space:]]\{1,\}\(\[[^]]*\][[:space:]]\{1,\}\)\{0,1\}\([^[:space:]]*\).*/\2/p' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
            } | grep -E '^https?://' | awk '!seen[$0]++')
[ -n "$archives" ] || fail "[1/5] no http archive named in /etc/apt/sources.list*: add Debian's archive there (apt-get works with it) and run again"
found=""
for archive in $archives; do
    url=${archive%/}/pool/main/q/qt6-base
    if curl -fsSL --retry 2 -o "$scratch/$dsc" "$url/$dsc" 2>/dev/null; then
        found=$url
        break
    fi
done
[ -n "$found" ] || fail "[1/5] $dsc is in none of the archives ($archives): check the network and the apt sources, then run again"
for file in "$orig" "$debian_tar"; do
    curl -fSL --retry 2 -s -o "$scratch/$file" "$found/$file" ||
        fail "[1/5] downloading $found/$file failed: check the network and run again"
done

# --- 2. the sums ----------------------------------------------------------------------------
check_sum() { # file, the sum this script expects
    dsc_sum=$(awk -v f="$1" '/^Checksums-Sha256:/ { in_sums = 1; next } /^[^ ]/ { in_sums = 0 } in_sums && $3 == f { print $1 }' "$scratch/$dsc")
    [ "$dsc_sum" = "$2" ] ||
        fail "[2/5] $dsc from $found states the sum '${dsc_sum:-none}' for $1, not $2: not building from it (try again later or another mirror)"
    echo "$2  $scratch/$1" | sha256sum -c --status ||
        fail "[2/5] $1 from $found does not match the sha256 of $dsc: the download is damaged or altered; run again, and if it persists use another mirror"
}
say "[2/5] checking $orig and $debian_tar against the sha256 of $dsc"
check_sum "$orig" "$orig_sha256"
check_sum "$debian_tar" "$debian_tar_sha256"

# --- 3. unpack and configure ----------------------------------------------------------------
say "[3/5] unpacking, patching and configuring"
mkdir -p "$scratch/src"
tar -xJf "$scratch/$orig" -C "$scratch/src" --strip-components=1 || fail "[3/5] unpacking $orig failed (disk full?)"
tar -xJf "$scratch/$debian_tar" -C "$scratch" || fail "[3/5] unpacking $debian_tar failed (disk full?)"
rm -f "$scratch/$orig" "$scratch/$debian_tar"
for patch in $patches; do
    grep -qx "$patch" "$scratch/debian/patches/series" || fail "[3/5] $patch is not in the series of $debian_tar"
    patch -d "$scratch/src" -p1 --forward --batch --quiet < "$scratch/debian/patches/$patch" > "$scratch/patch.log" 2>&1 || {
        cat "$scratch/patch.log" >&2
        fail "[3/5] Debian's $patch does not apply to $orig"
    }
done
collect_licenses
# $options is a list of arguments, split on purpose
# shellcheck disable=SC2086
if ! cmake -S "$scratch/src" -B "$scratch/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        $options > "$scratch/configure.log" 2>&1; then
    tail -n 30 "$scratch/configure.log" >&2
    fail "[3/5] configuring Qt failed; the whole log is $scratch/configure.log"
fi
touch "$scratch/configured"
fi

# --- 4. build: a line every 100 steps -------------------------------------------------------
say "[4/5] compiling (nice, $jobs jobs); the log is $scratch/build.log"
status=$scratch/build.status
{ NINJA_STATUS='[%f/%t] ' nice -n 15 cmake --build "$scratch/build" -j "$jobs"; echo $? > "$status"; } 2>&1 |
    tee "$scratch/build.log" |
    awk -v start="$started" '/^\[[0-9]+\/[0-9]+\] / {
            split(substr($1, 2), n, "/"); done = n[1] + 0
            if (done % 100 == 0 || done == n[2] + 0) {
                "date +%s" | getline now; close("date +%s")
                printf "qt-windows:       %d of %d steps, %d min\n", done, n[2], (now - start) / 60 > "/dev/stderr"
            }
        }'
if [ "$(cat "$status")" != 0 ]; then
    grep -B2 -A20 -m1 'FAILED' "$scratch/build.log" >&2 || tail -n 30 "$scratch/build.log" >&2
    fail "[4/5] compiling Qt failed; the whole log is $scratch/build.log (remove $scratch to start over)"
fi

# --- 5. install, stamp, clean up ------------------------------------------------------------
say "[5/5] installing into $prefix"
cmake --install "$scratch/build" > "$scratch/install.log" 2>&1 ||
    fail "[5/5] installing Qt failed; the log is $scratch/install.log"
mv "$scratch/licenses" "$prefix/licenses"
# what the DLLs were built from, for the licence note that ships with them
# $patches is a list of names, one line each, split on purpose
# shellcheck disable=SC2086
printf 'Qt %s, from Debian source package qt6-base %s (%s, sha256 %s),\nwith these patches of its debian/patches (%s, sha256 %s):\n%s\nbuilt with %s %s, configured with:\n%s\n' \
    "$qt_version" "$debian_version" "$orig" "$orig_sha256" "$debian_tar" "$debian_tar_sha256" \
    "$(printf '  %s\n' $patches)" "$compiler" "$gcc_version" "$options" > "$prefix/BUILT-FROM.txt"
minutes=$(( ($(date +%s) - started) / 60 ))
echo "$key built in $minutes min" > "$stamp"
rm -rf "$scratch" "$cache/$key.lock"
say "done in $minutes min: $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix"
