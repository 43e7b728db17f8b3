#!/usr/bin/env bash
# Checks that a trace holds lines matching each pattern, in the order given (other lines may come
# between them). Prints the first pattern that is missing.
# Usage: trace-in-order.sh TRACE_FILE PATTERN...
set -euo pipefail
trace=${1:?the trace file}
shift
at=0
for pattern in "$@"; do
    next=$(awk -v from="$at" -v pat="$pattern" 'NR > from && index($0, pat) { print NR; exit }' "$trace")
    if [[ -z $next ]]; then
        echo "trace-in-order: no $pattern after line $at of $trace" >&2
        exit 1
    fi
    at=$next
done
