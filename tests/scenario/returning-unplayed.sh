#!/usr/bin/env bash
# A day that opens with a lesson, left unplayed by a player who has had the lesson: offered it
# again, they say no and touch nothing more, and the day is lost.
#   returning-unplayed.sh KIVALOR DAY ARTIFACTS_DIR
set -euo pipefail
kivalor=$1 day=$2 artifacts=$3
mkdir -p "$artifacts"
prefs=$artifacts/day$day-returning-unplayed.prefs.toml
rm -f "$prefs" "$prefs".*
printf '# kivalor preferences 1\n"levelDone" = %d\n"tutorialDone" = %d\n# end: values=2 crc32=00000000\n' \
    "$day" "$day" >"$prefs"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$kivalor" --headless --day "$day" --seed 1 --prefs "$prefs" --input "$here/repeat-no.input" --until gameover \
    --frames 72000 --trace "$artifacts/day$day-returning-unplayed.jsonl" >/dev/null ||
    { echo "returning-unplayed: day $day was not lost; the trace is $artifacts/day$day-returning-unplayed.jsonl" >&2; exit 1; }
grep -q '"ev":"gameover"' "$artifacts/day$day-returning-unplayed.jsonl" ||
    { echo "returning-unplayed: no gameover in day $day's trace" >&2; exit 1; }
