#!/usr/bin/env bash
# The notebook opened on an enemy's page by scripted input: on day 5 of a player who has met the
# knight (slots up to 8 stored), the book opens, the knight's slot shows the knight's page, and the
# state tells of the open book on that page. With the built-in player also at the mouse, the book is
# closed again after a few seconds of reading and the day goes on.
# Usage: notebook-page.sh KIVALOR_PROGRAM INPUT_FILE [ARTIFACTS_DIR]
set -euo pipefail
program=${1:?the kivalor program}
input=${2:?the input file}
out=${3:-${KIVALOR_ARTIFACTS:-.}}
mkdir -p "$out"

fail() {
    echo "notebook-page: $*" >&2
    exit 1
}
prefs() {
    printf '# kivalor preferences 1\n"levelDone" = 4\n"tutorialDone" = 4\n"notebookIndex" = 8\n# end: values=3 crc32=00000000\n' >"$1"
}

prefs "$out/notebook-page.prefs"
"$program" --headless --day 5 --seed 3 --prefs "$out/notebook-page.prefs" --input "$input" --until 6 \
    --trace "$out/notebook-page.jsonl" --state "$out/notebook-page.json" >/dev/null 2>&1
trace=$out/notebook-page.jsonl
grep -q '"ev":"notebook","do":"open"' "$trace" || fail "the book never opened ($trace)"
grep -q '"ev":"notebook","do":"page","entry":8,"slot":6' "$trace" || fail "the knight's page was never shown ($trace)"
grep -q '"notebook":{"unlocked":8,"open":true,"page":8,' "$out/notebook-page.json" ||
    fail "the state does not show the book open on the knight's page ($out/notebook-page.json)"

prefs "$out/notebook-autoplay.prefs"
"$program" --headless --day 5 --seed 3 --prefs "$out/notebook-autoplay.prefs" --input "$input" --autoplay --until 12 \
    --trace "$out/notebook-autoplay.jsonl" --state "$out/notebook-autoplay.json" >/dev/null 2>&1
trace=$out/notebook-autoplay.jsonl
grep -q '"ev":"autoplay","press":"notebook close"' "$trace" || fail "the built-in player left the book open ($trace)"
grep -q '"ev":"notebook","do":"close"' "$trace" || fail "the book never closed ($trace)"
grep -q '"notebook":{"unlocked":8,"open":false,' "$out/notebook-autoplay.json" || fail "the book is still open at the end"
closed=$(grep -n -m1 '"do":"close"' "$trace" | cut -d: -f1)
tail -n +"$closed" "$trace" | grep -q '"ev":"egg"' ||
    fail "the built-in player did not play on after closing the book ($trace)"
echo "notebook-page: opened on the knight's page by name; the built-in player closed it and played on"
