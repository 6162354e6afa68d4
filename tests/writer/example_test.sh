#!/usr/bin/env bash
# Usage, from the example's directory: example_test.sh PROGRAM
set -euxo pipefail
export LC_ALL=C TZ=UTC
program=$1
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

"$program" help_desk.xml | cmp - help_desk.xml
"$program" help_desk.xml 7 >"$scratch/out"
grep -q 'zqDocVersion="7"' "$scratch/out"

echo '<root><formData><formName>Data</formName></formData><image><imageName>Logo</imageName></image></root>' >"$scratch/in"
"$program" "$scratch/in" >"$scratch/out" 2>"$scratch/errors"
grep -q 'Skipped "Data"' "$scratch/errors"
grep -q '<imageName>Logo<' "$scratch/out"

code=0
"$program" missing.xml >"$scratch/out" 2>"$scratch/errors" || code=$?
[[ $code == 1 && ! -s $scratch/out ]]
grep -q '^295: .\+ (missing.xml)$' "$scratch/errors"
