#!/usr/bin/env bash
# Refreshes the translators' files from the sources: translations/<part>_en.ts for each part
# of the tree (src/<part>/ with its screens). New texts arrive unfinished, texts no longer in
# the code leave; the translations already made stay. Open a file with Qt Linguist
# (linguist6) or any editor, translate, and run the tests: they refuse an unfinished text.
# With a folder given, the refreshed files go there instead (the tests' check); the files
# of translations/ are its starting point.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
mkdir -p "$out"
for dir in src/*/; do
    part=$(basename "$dir")
    ts="$out/${part}_en.ts"
    if [ "$out" != translations ] && [ -f "translations/${part}_en.ts" ]; then
        cp "translations/${part}_en.ts" "$ts"
    fi
    # No line numbers (they would change with every edit) and no texts the code lost.
    "$lupdate" -silent -locations none -no-obsolete -target-language en \
        -tr-function-alias QT_TRANSLATE_NOOP+=KP_TEXT -I src "$dir" -ts "$ts"
done
