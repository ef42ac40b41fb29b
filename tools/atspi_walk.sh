#!/bin/bash
# Plays the game by keys alone in a virtual X display and walks every screen it meets as a
# screen reader sees it (AT-SPI): the intro, the new game, every page of the headquarters,
# the menus' pages and dialogs, then WEEKS weeks, ending in a saved game in slot 1 of the
# build's save folder. Prints one line a screen and the totals; fails on an unnamed control.
#
#   bash tools/atspi_walk.sh [fi|en] [weeks] [display number] [text size] [theme]
#
# The game of build/test is played, its settings in a folder of the run. SHOTS=<folder> keeps
# pictures of the headquarters and the weeks.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=setup.sh
source tools/setup.sh xvfb openbox xdotool imagemagick x11-utils at-spi2-core python3-pyatspi \
    dbus-daemon
kisapomo_ensure_packages

language=${1:-fi}
export WEEKS=${2:-4}
display=${3:-29}
size=${4:-100}
theme=${5:-}
game=$PWD/build/test/kisapomo
[ -x "$game" ] || { echo "Rakenna ensin: cmake --preset test && cmake --build --preset test"; exit 1; }

run=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$run"' EXIT
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x800x24 >"$run/xvfb.log" 2>&1 &
sleep 1
openbox >"$run/openbox.log" 2>&1 &
sleep 1

mkdir -p "$run/config/Kisapomo"
{
    echo "[General]"
    [ "$size" != 100 ] && echo "textsize=$size"
    [ -n "$theme" ] && echo "theme=$theme"
} >"$run/config/Kisapomo/kisapomo.conf"

cat >"$run/session.sh" <<INNER
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$run/atspi.log" 2>&1 &
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$run/config" "$game" --language $language \
    >"$run/game.log" 2>&1 &
sleep 3
GAME_LANGUAGE=$language /usr/bin/python3 "$PWD/tools/keyboard_walk.py"
status=\$?
kill %2 2>/dev/null
exit \$status
INNER
dbus-run-session -- bash "$run/session.sh"
