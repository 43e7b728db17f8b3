#!/usr/bin/env bash
# Day 2 played through the egg buttons and the squares (tests/scenario/day2-field.input): plants and
# Rubies bought, meat drops and ripe plants tapped, the day won. The trace must show each egg sent
# before its dragon (or plant) hatches, the meat going down with each purchase and up with each
# pickup, then the win of day 2 with the progress saved (levelDone 2).
# Usage: field-day2.sh KIVALOR_PROGRAM INPUT [TRACE_FILE]
set -euo pipefail
program=${1:?the kivalor program}
input=${2:?the input file}
trace=${3:-${KIVALOR_ARTIFACTS:-.}/field-day2.jsonl}

"$program" --headless --day 2 --seed 3 --input "$input" --until win --trace "$trace" >/dev/null

fail() {
    echo "field-day2: $*" >&2
    echo "field-day2: the trace is $trace" >&2
    exit 1
}
first() { grep -n -m1 -E "$1" "$trace" | cut -d: -f1 || true; }
count() { grep -c -E "$1" "$trace" || true; }

plantEgg=$(first '"ev":"egg","kind":"plant"')
plantHatch=$(first '"ev":"hatch","kind":"plant"')
rubyEgg=$(first '"ev":"egg","kind":"ruby"')
rubyHatch=$(first '"ev":"hatch","kind":"ruby"')
win=$(first '"ev":"win","day":2')
saved=$(first '"ev":"pref","key":"levelDone","value":2')

[[ -n $plantEgg && -n $plantHatch ]] || fail "no meat plant was sent and laid"
[[ -n $rubyEgg && -n $rubyHatch ]] || fail "no Ruby was sent and hatched"
((plantEgg < plantHatch)) || fail "a plant grew before its sprout was sent"
((rubyEgg < rubyHatch)) || fail "a Ruby hatched before its egg was sent"
(($(count '"ev":"egg","kind":"ruby"') >= 2)) || fail "fewer than two Rubies were bought"
(($(count '"ev":"hatch","kind":"ruby"') == $(count '"ev":"egg","kind":"ruby"'))) || fail "an egg sent never hatched"
[[ -n $win ]] || fail "day 2 was not won"
[[ -n $saved ]] || fail "the win did not save levelDone 2"
((rubyHatch < win)) || fail "the day was won before any Ruby fought"
if grep -q -E '"ev":"gameover"' "$trace"; then fail "the won day was also lost"; fi
if grep -q -E '"ev":"defender_gone"' "$trace"; then echo "field-day2: note: a defender was lost on the way"; fi

# The meat: down by a purchase, up by a pickup (25 a drop or a plant's picking).
awk -F'"value":' '/"ev":"meat"/ { split($2, v, "}"); if (seen && v[1] < last) down++; if (seen && v[1] > last) up++; last = v[1]; seen = 1 }
    END { if (!down || !up) exit 1 }' "$trace" || fail "the meat never went both down (a purchase) and up (a pickup)"
echo "field-day2: plants and Rubies sent and hatched, meat spent and collected, day 2 won and saved"
