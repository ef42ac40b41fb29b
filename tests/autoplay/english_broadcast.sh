#!/usr/bin/env bash
# A season of the headless player in English with the news and the race commentary printed:
# no line may hold a word of Finnish. The words below are common Finnish words that no name
# of the data and no English sentence holds.
# english_broadcast.sh PLAYER DATA_DIR
set -euo pipefail
player=$1
data=$2
finnish='ja|että|eikä|mutta|myös|sekä|joka|jonka|kanssa|hän|ovat|oli|olla|ollut|ei|kun|niin|vain|nyt|tämä|tällä|viikolla|viikko|vuosi|kausi|kauden|talli|tallin|tallille|kisa|kisan|kisassa|kuljettaja|kuljettajan|pisteet|pistettä|rahaa|euroa|moottori|renkaat|sää|sataa|kierros|kierroksella|lähtö|maali|voitto|voitti|sijalle|paalu|manageri|sopimus|selostaja|uutiset|hyvää|iltaa|tervetuloa|kiitos'
status=0
for run in "--team 3 --seed 7" "--team 1 --team new:Testitalli --seed 3 --commentary on"; do
    # shellcheck disable=SC2086
    out=$("$player" --language en --year 2001 $run --seasons 1 --news on --data-dir "$data")
    found=$(grep -n -m 20 -i -w -E "$finnish" <<<"$out" || true)
    if [ -n "$found" ]; then
        echo "Finnish in the English run ($run):"
        echo "$found"
        status=1
    fi
    if ! grep -q "^News, year 2001 week 2:" <<<"$out"; then
        echo "No English broadcast in the run ($run)."
        status=1
    fi
done
exit $status
