#!/usr/bin/env bash
# Reduced motion changes what is drawn, never how a day plays. The switch is ticked on the start
# screen's options by scripted input (and ticked and unticked again for the run without it), so both
# runs keep the same preferences file but for that value; then each day below, played with the same
# seed and input, must end in the same state either way (the settings' reducedMotion apart), with its
# camera shakes traced as still only with the switch on.
# Usage: reduced-motion-same-state.sh KIVALOR_PROGRAM SCENARIO_DIR [ARTIFACT_DIR]
set -euo pipefail
program=${1:?the kivalor program}
scenarios=${2:?the scenario folder}
dir=${3:-${KIVALOR_ARTIFACTS:-.}}/reduced-motion
rm -rf "$dir"
mkdir -p "$dir"

fail() {
    echo "reduced-motion-same-state: $*" >&2
    exit 1
}

# The two preferences files, made through the options window.
tick=$scenarios/reduced-motion.input
untick=$dir/tick-untick.input
cp "$tick" "$untick"
echo "8.0 button Reduced Motion" >>"$untick"
"$program" --headless --scene 0 --prefs "$dir/on.prefs.toml" --input "$tick" --until 10 >/dev/null 2>&1
"$program" --headless --scene 0 --prefs "$dir/off.prefs.toml" --input "$untick" --until 10 >/dev/null 2>&1
grep -qx '"reducedMotion" = 1' "$dir/on.prefs.toml" || fail "ticking the switch did not store reducedMotion = 1"
grep -qx '"reducedMotion" = 0' "$dir/off.prefs.toml" || fail "unticking the switch did not store reducedMotion = 0"

# name | day | seed | seconds | input ("-" none) | shakes expected
cases=(
    "day2-restarted|2|3|150|$scenarios/day2-restart.input|yes" # lost with a slow shake, then played again
    "day5-emerald|5|1|25|$scenarios/emerald-day5.input|no"     # the Emerald sent by hand, its flames
    "day1-defended|1|11|90|$scenarios/day1-defence.input|no"   # dragons placed, soldiers fought
)
for c in "${cases[@]}"; do
    IFS='|' read -r name day seed seconds input shakes <<<"$c"
    for motion in on off; do
        cp "$dir/$motion.prefs.toml" "$dir/$name-$motion.prefs.toml"
        args=(--headless --day "$day" --seed "$seed" --until "$seconds" --prefs "$dir/$name-$motion.prefs.toml"
            --state "$dir/$name-$motion.state.json" --trace "$dir/$name-$motion.jsonl")
        [[ $input == - ]] || args+=(--input "$input")
        "$program" "${args[@]}" >/dev/null 2>&1 || fail "$name with reduced motion $motion: kivalor failed"
    done
    if [[ $shakes == yes ]]; then
        grep -q '"ev":"shake",.*"still":true' "$dir/$name-on.jsonl" || fail "$name: no still shake with the switch on"
        grep -q '"ev":"shake",.*"still":false' "$dir/$name-off.jsonl" || fail "$name: no shake with the switch off"
        if grep -q '"ev":"shake",.*"still":false' "$dir/$name-on.jsonl"; then fail "$name: a shake moved the picture"; fi
    fi
    python3 - "$dir/$name-on.state.json" "$dir/$name-off.state.json" "$name" <<'PY' || exit 1
import json, sys
on, off = (json.load(open(p)) for p in sys.argv[1:3])
name = sys.argv[3]
if on["settings"].get("reducedMotion") is not True or off["settings"].get("reducedMotion") is not False:
    sys.exit(f"reduced-motion-same-state: {name}: the states do not show the switch on and off")
for s in (on, off):
    del s["settings"]["reducedMotion"]
if on != off:
    keys = sorted(k for k in set(on) | set(off) if on.get(k) != off.get(k))
    sys.exit(f"reduced-motion-same-state: {name}: the states differ in {keys}: diff {sys.argv[1]} {sys.argv[2]}")
PY
done
echo "reduced-motion-same-state: ${#cases[@]} days end in the same state with reduced motion on and off"
