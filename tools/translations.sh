#!/usr/bin/env bash
# Refreshes the translators' files from the sources: translations/<part>_en.ts for each part
# of the tree (src/<part>/ with its screens), and <part>_fi.ts with the Finnish forms of the
# texts that follow a count, for the parts that have one. New texts arrive unfinished, texts no longer in
# the code leave; the translations already made stay. Open a file with Qt Linguist
# (linguist6) or any editor, translate, and run the tests: they refuse an unfinished text.
# With a folder given, the refreshed files go there instead (the tests' check); the files
# of translations/ are its starting point.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
mkdir -p "$out"
aliases=QT_TRANSLATE_NOOP+=KP_TEXT,QT_TRANSLATE_N_NOOP+=KP_TEXT_N
for dir in src/*/; do
    part=$(basename "$dir")
    for language in en fi; do
        ts="$out/${part}_${language}.ts"
        if [ "$out" != translations ] && [ -f "translations/${part}_${language}.ts" ]; then
            cp "translations/${part}_${language}.ts" "$ts"
        fi
        # English has every text; Finnish, the language of the code, only the forms of the
        # texts that follow a count (KP_TEXT_N), and a part without one has no Finnish file.
        only=()
        [ "$language" = fi ] && only=(-pluralonly)
        # No line numbers (they would change with every edit) and no texts the code lost.
        "$lupdate" -silent -locations none -no-obsolete "${only[@]}" -target-language "$language" \
            -tr-function-alias "$aliases" -I src "$dir" -ts "$ts"
        if [ "$language" = fi ] && ! grep -q "<message" "$ts"; then
            rm -f "$ts"
        fi
    done
done
