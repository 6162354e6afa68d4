#!/usr/bin/env bash
# Installs the build in $1 and uses that copy as a caller would: its headers alone, C programs built through CMake and
# through pkg-config, and its message catalog wherever it is looked for.
set -euo pipefail
consumer=$(dirname "$0")/consumer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/prefix" >/dev/null
libdir=$(dirname "$(find "$work/prefix" -name libzqxml.so.1)")

for header in "$work/prefix/include/zqxml"/*.h; do
  for compiler in 'cc -x c -std=c11' 'c++ -x c++ -std=c++11'; do
    # shellcheck disable=SC2086 # The compiler and its options.
    echo "#include <zqxml/${header##*/}>" |
      $compiler -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I"$work/prefix/include" -
  done
done

cmake -S "$consumer" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
read -ra flags < <(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs zqxml)
cc -std=c11 -Wall -Wextra -Wpedantic -Werror "$consumer/consumer.c" "${flags[@]}" -Wl,-rpath,"$libdir" -o "$work/consumer"

text='The kind of input or output document is not supported.'
printf '<?xml version="1.0" encoding="UTF-8"?>%29s\n<root>\n</root>\n' '' >"$work/expected.xml"
for program in "$work/build/consumer" "$work/consumer"; do
  LC_ALL=C "$program" "$program.xml" >"$work/printed"
  diff "$work/expected.xml" "$program.xml"
  diff <(cat "$work/expected.xml" && echo "$text") "$work/printed"
done

# The catalog's folder is named with the major version, like the library. Moved away, it is found through NLSPATH.
last_line() { LC_ALL=C "$work/consumer" /dev/null | tail -n 1; }
mv "$libdir/zqxml1" "$work/messages"
diff <(echo 'Cannot open catalog; Message number = 8952') <(last_line)
diff <(echo "$text") <(NLSPATH="$work/messages/%N" last_line)
