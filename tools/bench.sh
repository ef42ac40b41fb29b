#!/usr/bin/env bash
# Builds the benchmarks (the test preset) and runs them all, then prints each figure beside its
# reference and its goal. Figures are medians or percentiles of repeated runs; ratios come from
# runs paired on this machine, so they hold across machines. Run it on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
kisapomo_ensure_packages
cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)" --target kisapomo kisapomo-autoplay kisapomo_bench \
    kisapomo_page_bench kisapomo_empty_window kisapomo_start_bench kisapomo_season_end_bench >/dev/null
export QT_QPA_PLATFORM=offscreen
out=build/test
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Measuring (a few minutes)..." >&2
# The core: medians of five repetitions, CPU time, in milliseconds.
"$out/kisapomo_bench" --benchmark_filter='^(plainTokeniser|tokenList|loadFullWorld|saveFullWorld|headlessSeasonNoDisk)$' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/core.csv" 2>/dev/null
core() {  # the median CPU time of benchmark $1 in ms, or "-"
    awk -F, -v name="\"$1_median\"" '
        $1 == name { t = $4; u = $5; gsub(/"/, "", u)
                     if (u == "ns") t /= 1e6; else if (u == "us") t /= 1e3; else if (u == "s") t *= 1e3
                     printf "%.3f", t; found = 1 }
        END { if (!found) printf "-" }' "$work/core.csv"
}
"$out/kisapomo_page_bench" >"$work/pages.txt" 2>/dev/null
# The window's resident size over a 30-season career, against its size after the first week.
"$out/kisapomo_page_bench" memory 30 >"$work/memory.txt" 2>/dev/null
# The season's end again, with the saves on the real disk and on one whose flushes take 10 ms.
"$out/kisapomo_season_end_bench" --benchmark_format=csv >"$work/season_end.csv" 2>/dev/null
slowest() {  # the slowest of the ten clicks of benchmark $1, in ms
    awk -F, -v name="\"$1/iterations:10/manual_time\"" '$1 == name { printf "%.2f", $NF; found = 1 }
        END { if (!found) printf "-" }' "$work/season_end.csv"
}
"$out/kisapomo_start_bench" "$out/kisapomo" "$out/kisapomo_empty_window" 41 >"$work/start.txt"
TIMEFORMAT='%U %S'
{ time "$out/kisapomo-autoplay" --year 2001 --team 3 --seed 7 --seasons 100 >/dev/null; } 2>"$work/seasons.txt"

field() { awk -v key="$1" -v n="${3:-2}" '$1 == key { print $n }' "$2"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f×", a / b }'; }
meets() { awk -v v="$1" -v goal="$2" 'BEGIN { if (v == "-") print "?"; else print (v + 0 <= goal + 0 ? "yes" : "NO") }'; }

load=$(core loadFullWorld)
tokens=$(core tokenList)
counting=$(core plainTokeniser)
save=$(core saveFullWorld)
season=$(core headlessSeasonNoDisk)
start_game=$(field START_GAME_MS "$work/start.txt")
start_empty=$(field START_EMPTY_MS "$work/start.txt")
start_ratio=$(field START_RATIO "$work/start.txt")
pages=$(field PAGES_P95_MS "$work/pages.txt")
worst=$(field WORST_KIND_P95_MS "$work/pages.txt")
worst_kind=$(awk '$1 == "WORST_KIND_P95_MS" { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' "$work/pages.txt")
season_end=$(field SEASON_END_MS "$work/pages.txt")
first_open=$(field FIRST_OPEN_MAX_MS "$work/pages.txt")
first_open_page=$(field FIRST_OPEN_MAX_MS "$work/pages.txt" 3)
rss_first=$(field RSS_FIRST_WEEK_KIB "$work/memory.txt")
rss_end=$(field RSS_END_KIB "$work/memory.txt")
rss_ratio=$(field RSS_RATIO "$work/memory.txt")
seasons_cpu=$(awk '{ printf "%.2f", $1 + $2 }' "$work/seasons.txt")
load_ratio=$(awk -v a="$load" -v b="$tokens" 'BEGIN { if (a == "-" || b == "-") print "-"; else printf "%.2f", a / b }')

echo
echo "Each change in the window (from a click to the next page painted), over three seasons:"
sed -n '/^change/,/^all/p' "$work/pages.txt"
echo
echo "The first opening of each page and dialog (built then), the pages of the headquarters and"
echo "the menus at week 46, slowest first:"
sed -n '/^first opening/,/^FIRST_OPEN_MAX_MS/p' "$work/pages.txt" | sed '$d'
grep '^NOT_OPENED' "$work/pages.txt" || true
echo
printf '%-42s %-11s %-32s %-8s %-10s %s\n' "Figure" "Now" "Reference" "Ratio" "Goal" "Met"
row() { printf '%-42s %-11s %-32s %-8s %-10s %s\n' "$@"; }
row "Cold start to the first painted page" "$start_game ms" "empty main window $start_empty ms" \
    "${start_ratio}×" "≤ 1.15×" "$(meets "$start_ratio" 1.15)"
row "Page change, p95 of the later changes" "$pages ms" "one frame 16 ms" "$(ratio "$pages" 16)" \
    "≤ 8 ms" "$(meets "$pages" 8)"
row "Page change, p95 of the slowest kind" "$worst ms" "($worst_kind)" "$(ratio "$worst" 16)" \
    "≤ 16 ms" "$(meets "$worst" 16)"
row "First opening of a page, slowest" "$first_open ms" "($first_open_page)" "-" "≤ 50 ms" \
    "$(meets "$first_open" 50)"
row "Slowest change of the season's end" "$season_end ms" "-" "-" "≤ 50 ms" \
    "$(meets "$season_end" 50)"
for disk in 0 1; do
    label="real disk"
    [ "$disk" = 1 ] && label="disk of 10 ms flushes"
    week52=$(slowest "week52NextWeek/slowdisk:$disk")
    newyear=$(slowest "newYearOk/slowdisk:$disk")
    row "Week 52's \"Seuraava viikko\", slowest of 10" "$week52 ms" "$label" "-" "≤ 50 ms" \
        "$(meets "$week52" 50)"
    row "The new year's last OK, slowest of 10" "$newyear ms" "$label" "-" "≤ 50 ms" \
        "$(meets "$newyear" 50)"
done
row "Window's memory after 30 seasons" "$((rss_end / 1024)) MiB" \
    "after the first week $((rss_first / 1024)) MiB" "${rss_ratio}×" "≤ 1.2×" "$(meets "$rss_ratio" 1.2)"
row "Loading a full world (CPU)" "$load ms" "tokeniser, item list $tokens ms" \
    "$(ratio "$load" "$tokens")" "≤ 2×" "$(meets "$load_ratio" 2)"
row "Loading a full world (CPU)" "$load ms" "bare counting pass $counting ms" \
    "$(ratio "$load" "$counting")" "-" "-"
row "Saving a full world (CPU)" "$save ms" "tokeniser, item list $tokens ms" \
    "$(ratio "$save" "$tokens")" "-" "-"
row "Headless season without disk (CPU)" "$season ms" "-" "-" "≤ 6 ms" "$(meets "$season" 6)"
row "100 headless seasons (CPU)" "$seasons_cpu s" "-" "-" "< 1 s" "$(meets "$seasons_cpu" 1)"
