#!/usr/bin/env bash
# The programs' command lines: --help and --version answer without a display and end with 0;
# whatever the window does not take is told on stderr and ends with 2, before any window.
# Usage: command_line.sh KISAPOMO KISAPOMO_AUTOPLAY VERSION
set -uo pipefail
game=$1
autoplay=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
mkdir -p "$HOME"
failed=0

# check STATUS STDOUT STDERR PROGRAM ARGS...: runs the program with no display at all (a
# window it opened would fail or hang, and is stopped after 20 s). STDOUT and STDERR are an
# extended regular expression the output must match, "any" or "empty".
check() {
    local want=$1 out_pattern=$2 err_pattern=$3
    shift 3
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$@" \
        >"$work/out" 2>"$work/err" || status=$?
    local what="$*"
    if [ "$status" -ne "$want" ]; then
        echo "FAIL: $what: status $status, expected $want"; failed=1
    fi
    expect "$what" stdout "$out_pattern" "$work/out"
    expect "$what" stderr "$err_pattern" "$work/err"
}
expect() {
    local what=$1 stream=$2 pattern=$3 file=$4
    case $pattern in
        any) return ;;
        empty) [ -s "$file" ] || return 0 ;;
        *) grep -Eq -- "$pattern" "$file" && return ;;
    esac
    echo "FAIL: $what: $stream does not match '$pattern':"; cat "$file"; failed=1
}

for help in --help -h; do
    check 0 "^Käyttö: kisapomo " any "$game" "$help"
    grep -q -- "--version" "$work/out" || { echo "FAIL: $help does not name --version"; failed=1; }
done
check 0 "^kisapomo $version\$" any "$game" --version
check 0 "^kisapomo $version\$" any "$game" -v
# Qt's own options pass by.
check 0 "^kisapomo $version\$" any "$game" -platform offscreen --version
check 0 "^kisapomo $version\$" any "$game" -style=fusion -reverse --version

check 2 empty "tuntematon valitsin: --bogus" "$game" --bogus
check 2 empty "tuntematon valitsin: -x" "$game" -x
check 2 empty "tuntematon valitsin: --bogus" "$game" --bogus --help
check 2 empty "ylimääräinen argumentti: peli.444" "$game" peli.444
check 2 empty "valitsimelta -platform puuttuu arvo" "$game" -platform
grep -q -- "--help" "$work/err" || { echo "FAIL: the error does not point to --help"; failed=1; }

check 0 "^kisapomo-autoplay $version\$" any "$autoplay" --version
check 0 "--version" any "$autoplay" --help

# A Qt option reaches the window: with -platform offscreen it starts with no display and
# stays up until it is stopped.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$game" -platform offscreen \
    >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -ne 124 ]; then
    echo "FAIL: the window given -platform offscreen ended with $status:"; cat "$work/err"
    failed=1
fi

[ "$failed" -eq 0 ] && echo "command lines answered as expected"
exit "$failed"
