#!/usr/bin/env bash
# The library in $1 must export exactly the functions that the headers in $2 declare.
set -euo pipefail
declared=$(cat "$2"/*.h | tr '\n' ' ' | grep -oP 'ZQXML_API\s+(void|u?int32_t)\s+\K\w+(?=\()' | sort)
exported=$(nm --dynamic --defined-only --format=just-symbols "$1" | sort)
diff <(echo "$declared") <(echo "$exported")
