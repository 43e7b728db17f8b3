#!/usr/bin/env bash
# Day 20 with the built-in player, for a player who has won day 19 with the crystal on the Ruby in
# green: the crystal screen opens after the day's caption, the player turns the crystal red through
# the pointer and confirms, and only then does the bar take eggs. The configuration is stored (Ruby
# red, 100000), eggs are laid and hatch, and the Rubies take the red crystal.
# Usage: crystals-day20.sh KIVALOR_PROGRAM [ARTIFACTS_DIR]
set -euo pipefail
program=${1:?the kivalor program}
out=${2:-${KIVALOR_ARTIFACTS:-.}}
mkdir -p "$out"
trace=$out/crystals-day20.jsonl
state=$out/crystals-day20.json

fail() {
    echo "crystals-day20: $*" >&2
    echo "crystals-day20: the trace is $trace, the state $state" >&2
    exit 1
}
printf '# kivalor preferences 1\n"levelDone" = 19\n"tutorialDone" = 19\n"crystalConfig" = 120000\n# end: values=3 crc32=00000000\n' \
    >"$out/crystals-day20.prefs"
"$program" --headless --day 20 --seed 1 --prefs "$out/crystals-day20.prefs" --autoplay --until 50 \
    --trace "$trace" --state "$state" >/dev/null 2>&1
# The screen open, a colour chosen, the red crystal stored, the screen confirmed, then the first egg.
"$(dirname "${BASH_SOURCE[0]}")/trace-in-order.sh" --name crystals-day20 --firsts "$trace" \
    '"ev":"crystal_screen","phase":"open"' '"ev":"autoplay","press":"crystal colour"' \
    '"ev":"crystal_config","code":100000' '"ev":"crystal_screen","phase":"confirm"' '"ev":"egg",'
grep -q '"ev":"hatch","kind":"ruby"' "$trace" || fail "no Ruby hatched"
grep -q '"crystals":{"code":100000,"crystals":\[{"kind":"ruby","color":"red"}\]' "$state" ||
    fail "the state does not show the one crystal on the Ruby, red"
grep -q '"upgrades":{"plant":"none","ruby":"red"' "$state" || fail "the Rubies did not take the red crystal"
grep -q '"screen":{"open":false' "$state" || fail "the crystal screen is still open at the end"
echo "crystals-day20: the screen opened, the crystal turned red and was stored, then eggs; the Rubies are red"
