#!/usr/bin/env bash
# Checks that a trace holds lines with each text, in the order given (other lines may come between
# them); names the first text missing. NAME (default trace-in-order) leads the failure's message.
# Usage: trace-in-order.sh [--name NAME] [--firsts] TRACE_FILE TEXT...
# --firsts: the first line holding each text, and these in the order given.
set -euo pipefail
exec python3 "$(dirname "${BASH_SOURCE[0]}")/trace_order.py" "$@"
