#!/usr/bin/env bash
# The whole campaign in one run: from a fresh preferences file the built-in player starts on the
# start screen and plays on, with no input, through every day, cut-scene, lesson, crystal screen and
# award, the ending and the closing screen, until it is back on the start screen and quits the game.
# check_campaign.py reads the trace and the preferences file left behind; the run's length and its
# peak memory are printed for the record.
# Usage: whole-campaign.sh KIVALOR ARTIFACTS_DIR
set -euo pipefail
kivalor=${1:?the kivalor program} artifacts=${2:?a folder for the trace}
here=$(dirname "${BASH_SOURCE[0]}")
mkdir -p "$artifacts"
trace=$artifacts/whole-campaign.jsonl
prefs=$artifacts/whole-campaign.prefs.toml
rm -f "$prefs" "$prefs".*
measure=()
[[ -x /usr/bin/time ]] && measure=(/usr/bin/time -f "whole-campaign: peak memory %M KB, %e s")
"${measure[@]}" "$kivalor" --headless --scene 0 --seed 1 --autoplay --prefs "$prefs" --trace "$trace"
python3 "$here/check_campaign.py" "$trace" "$prefs" "$here/../../data/text/en.toml"
