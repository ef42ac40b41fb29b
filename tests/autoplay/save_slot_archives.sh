#!/usr/bin/env bash
# --save N binds the headless game to slot N from its start: three seasons leave their
# archives in slot N's folder beside the saved game; without --save-dir nothing is written.
# Usage: save_slot_archives.sh AUTOPLAY DATA_DIR
set -euo pipefail
player=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$player" --year 2001 --team 3 --seed 7 --seasons 3 --data-dir "$data" --save-dir "$work/saves" \
    --save 2 >/dev/null
for f in info.444 savedata.444 stat2001.444 stat2002.444 stat2003.444 stad2001.444 stad2002.444 \
         stad2003.444; do
    [ -f "$work/saves/save2/$f" ] || { echo "save2/$f puuttuu"; ls -R "$work/saves"; exit 1; }
done
if [ "$(ls "$work/saves")" != "save2" ]; then
    echo "muitakin kansioita kuin save2:"; ls "$work/saves"; exit 1
fi

# No save folder: nothing is written, neither where it runs nor beside the program.
mkdir "$work/empty" && cd "$work/empty"
touch "$work/mark"
"$player" --year 2001 --team 3 --seed 7 --seasons 1 --data-dir "$data" >/dev/null
[ -z "$(ls -A "$work/empty")" ] || { echo "kirjoitettiin ilman --save-dir:"; ls -R; exit 1; }
# The golden seasons running beside this test keep their saves under tests/ there: not ours.
home=$(dirname "$player")
written=$(find "$home" -path "$home/tests" -prune -o -newer "$work/mark" -path '*save*' -print \
    2>/dev/null)
[ -z "$written" ] || { echo "kirjoitettiin ohjelman kansioon:"; echo "$written"; exit 1; }
