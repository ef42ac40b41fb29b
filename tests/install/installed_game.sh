#!/usr/bin/env bash
# Installs the built game into an empty prefix, closes the prefix for writing, and uses the
# installed copy as a player would: the window starts and stays up, the headless player
# plays weeks from the installed data. Nothing under the prefix may change (checked by
# content, so it holds when the test runs as root too).
# Usage: installed_game.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in games/kisapomo games/kisapomo-autoplay games/kisapomo-world share/kisapomo/data/data2001.444 \
         share/kisapomo/readme.txt share/applications/kisapomo.desktop \
         share/icons/hicolor/scalable/apps/kisapomo.svg share/doc/kisapomo/README.md \
         share/doc/kisapomo/copyright share/doc/kisapomo/changelog.gz \
         share/man/man6/kisapomo.6.gz share/man/man6/kisapomo-autoplay.6.gz \
         share/man/man6/kisapomo-world.6.gz \
         share/metainfo/fi.kisapomo.kisapomo.metainfo.xml; do
    [ -e "$prefix/$f" ] || { echo "asennuksesta puuttuu $f"; exit 1; }
done
# The chart module, in the game's own folder under the libraries.
module=$(cd "$prefix" && find . -path '*/games/kisapomo/libkisapomo_charts.so' -printf '%P\n')
[ -n "$module" ] || { echo "asennuksesta puuttuu libkisapomo_charts.so"; exit 1; }
# The translations are built into the programs: none is installed, and damaged ones left by an
# older copy in the game's folder are not read.
if find "$prefix" -name '*.qm' | grep -q .; then
    echo "asennukseen tuli käännöstiedostoja:"; find "$prefix" -name '*.qm'; exit 1
fi
# The build's own files, each with twenty bytes changed: they still pass for translations.
mkdir -p "$prefix/share/kisapomo/translations"
RANDOM=7
for qm in "$build"/translations/*_en.qm; do
    damaged=$prefix/share/kisapomo/translations/$(basename "$qm")
    cp "$qm" "$damaged"
    size=$(stat -c %s "$damaged")
    for _ in $(seq 20); do
        printf "\\x$(printf %02x $((RANDOM % 256)))" |
            dd of="$damaged" bs=1 seek=$(((RANDOM * 32768 + RANDOM) % size)) conv=notrunc \
                status=none
    done
done
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %s %m\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(snapshot)

# Started from elsewhere, so nothing beside the current folder can help it find its data.
cd "$work"
# The window loads the chart module once its first page is painted: from the prefix.
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loaded" "$prefix/games/kisapomo" & pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || true
    echo "asennettu peli sulkeutui itsestään"
    exit 1
fi
kill "$pid"; wait "$pid" 2>/dev/null || true
grep -q "file=$prefix/$module " "$work"/loaded.* ||
    { echo "asennettu peli ei ladannut kaavio-osaansa ($module)"; exit 1; }
rm -f "$work"/loaded.*

"$prefix/games/kisapomo-autoplay" --year 2001 --team 3 --seed 7 --weeks 5 >"$work/out.txt"
grep -q "^Vuosi 2001, viikko 6" "$work/out.txt" || { cat "$work/out.txt"; exit 1; }

# In English, with the evening news, beside the damaged files.
"$prefix/games/kisapomo-autoplay" --language en --year 2001 --team 3 --seed 7 --weeks 53 \
    --news on >"$work/out.txt" || { echo "englanninkielinen peli kaatui"; exit 1; }
grep -q "^News, year 2001 week 2" "$work/out.txt" || { head "$work/out.txt"; exit 1; }

# A season with saving: the slot goes to the folder given, not under the prefix.
"$prefix/games/kisapomo-autoplay" --year 2002 --team 1 --seed 3 --weeks 53 --save-dir "$work/saves" \
    --save 1 >/dev/null
[ -f "$work/saves/save1/savedata.444" ] || { echo "tallennus puuttuu"; exit 1; }

# A world of the player's own: exported, imported into the worlds folder beside the player's
# saves (never under the prefix) and played.
"$prefix/games/kisapomo-world" export --year 2001 "$work/kausi" >/dev/null
"$prefix/games/kisapomo-world" import "$work/kausi" --year 2032 --name "Oma kausi" >/dev/null
[ -f "$XDG_DATA_HOME/kisapomo/worlds/2032/data2032.444" ] ||
    { echo "oma maailma ei tallentunut pelaajan kansioon"; exit 1; }
"$prefix/games/kisapomo-autoplay" --year 2032 --team 1 --seed 7 --weeks 5 >"$work/out.txt"
grep -q "^Vuosi 2032, viikko 6" "$work/out.txt" || { cat "$work/out.txt"; exit 1; }

after=$(snapshot)
if [ "$before" != "$after" ]; then
    echo "asennuskansioon kirjoitettiin:"
    diff <(echo "$before") <(echo "$after") || true
    exit 1
fi
echo "asennettu peli toimii, asennuskansio ennallaan"
