#!/bin/sh
# The checks engineers expect, over the tracked sources: clang-format's layout, clang-tidy's
# checks (.clang-tidy) over every translation unit of BUILD, shellcheck over the shell scripts,
# and node's syntax check of the page's scripts. Runs them all, then
# fails if any found something.
# Usage: lint.sh BUILD   (a configured build folder with compile_commands.json)
set -eu
cd "$(dirname "$0")/.."
build=$1
jobs=$(nproc)
failed=""

step() { echo "== $1"; }

step "clang-format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-19 --dry-run --Werror || failed="$failed clang-format"

step "shellcheck"
# every tracked script that a shell runs: by its ending, or by its first line
scripts=$(git ls-files | while read -r file; do
    case "$file" in
        *.sh | *.sh.in) echo "$file" ;;
        *.py | *.cpp | *.h | *.md | *.txt | *.cmake | *.png | *.svg | *.ttf | *.ico) ;;
        *) head -c 64 "$file" 2>/dev/null | head -n 1 | grep -Eq '^#! */bin/(ba)?sh' && echo "$file" ;;
    esac
done)
# shellcheck disable=SC2086 # one argument a script, none of them with a blank
shellcheck -x -P SCRIPTDIR $scripts || failed="$failed shellcheck"

step "clang-tidy"
# the generated sources of moc and the translation units of other folders' builds are not ours.
# Deprecations are GCC's to report, which builds the code with -Werror: clang 19 also flags
# the deprecated helper that GCC 12's std::stable_sort itself uses.
run-clang-tidy-19 -quiet -j "$jobs" -p "$build" -extra-arg=-Wno-deprecated-declarations \
    "^$(pwd)/(app|bench|engine|forms|tests|tools|vcl)/.*\.cpp$" >"$build/clang-tidy.log" 2>&1 \
    || { grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u; failed="$failed clang-tidy"; }

step "the page's scripts"
# each module and test of the page as Node reads it; the script the build joins from the
# modules is checked by the page's tests
for script in $(git ls-files 'page/*.js' 'tests/page/*.mjs'); do
    node --check "$script" || failed="$failed page-scripts"
done

if [ -n "$failed" ]; then
    echo "lint found something in:$failed" >&2
    exit 1
fi
echo "lint: clean"
