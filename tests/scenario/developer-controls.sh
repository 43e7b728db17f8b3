#!/usr/bin/env bash
# The developer's controls through scripted input, as the program reads it: with --dev on day 2 the
# D key switches the debug state on, the LOG button shows and hides the log panel, D switches it off
# and a typed 3 sends an enemy down lane 3; the animation panel's buttons play their motions and the
# confetti starts and stops. Without --dev the same day's input does nothing of it.
# Usage: developer-controls.sh KIVALOR_PROGRAM SCENARIO_DIR ARTIFACTS_DIR
set -euo pipefail
program=${1:?the kivalor program}
dir=${2:?the scenario folder}
out=${3:-.}

fail() {
    echo "developer-controls: $*" >&2
    exit 1
}
# The events of a trace, one "ev field" a line, in order.
events() { grep -o -E "\"ev\":\"($2)\"(,\"[a-z]+\":(\"[^\"]*\"|[a-z0-9.]+))?" "$1" | sed -E 's/"ev":"([a-z_]+)",?"?[a-z]*"?:?"?([^"]*)"?/\1 \2/' | tr '\n' ';'; }

"$program" --headless --day 2 --seed 3 --dev --input "$dir/developer-controls.input" --until 14 \
    --trace "$out/developer-controls-dev.jsonl" >/dev/null
got=$(events "$out/developer-controls-dev.jsonl" 'debug|log_window')
want="debug true;log_window false;log_window true;log_window false;debug false;"
[[ $got == "$want" ]] || fail "with --dev the switch and the log panel went: $got (wanted $want)"
grep -q -E '"ev":"spawn".*"lane":3' "$out/developer-controls-dev.jsonl" || fail "with --dev a typed 3 sent no enemy down lane 3"

"$program" --headless --day 2 --seed 3 --input "$dir/developer-controls.input" --until 14 \
    --trace "$out/developer-controls-player.jsonl" >/dev/null 2>&1
if grep -q -E '"ev":"(debug|log_window|spawn)"' "$out/developer-controls-player.jsonl"; then
    fail "without --dev the developer's controls answered: $(grep -E '"ev":"(debug|log_window|spawn)"' "$out/developer-controls-player.jsonl" | head -3)"
fi

"$program" --headless --scene 96 --seed 3 --dev --input "$dir/animation-panel.input" --until 12 \
    --trace "$out/animation-panel.jsonl" >/dev/null
got=$(events "$out/animation-panel.jsonl" 'panel_pose|confetti')
want="panel_pose idle;panel_pose idle;panel_pose attack;panel_pose hurt;panel_pose run;panel_pose dead;panel_pose idle;confetti start;confetti stop;"
[[ $got == "$want" ]] || fail "the animation panel's buttons gave: $got (wanted $want)"
grep -q -E '"ev":"confetti_burst"' "$out/animation-panel.jsonl" || fail "the confetti made no burst"
if grep -q -E '"ev":"pref"' "$out/animation-panel.jsonl"; then fail "the animation panel wrote a preference"; fi
echo "developer-controls: ok"
