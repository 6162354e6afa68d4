#!/usr/bin/env bash
# Installs the build in $1 and runs a C program against that copy, built through CMake and through pkg-config.
set -euo pipefail
consumer=$(dirname "$0")/consumer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/prefix"
libdir=$(dirname "$(find "$work/prefix" -name libzqxml.so.1)")

cmake -S "$consumer" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build "$work/build"
read -ra flags < <(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs zqxml)
cc -std=c11 -Wall -Wextra -Wpedantic -Werror "$consumer/consumer.c" "${flags[@]}" -Wl,-rpath,"$libdir" -o "$work/consumer"

printf '<?xml version="1.0" encoding="UTF-8"?>%29s\n<root>\n</root>\n' '' >"$work/expected.xml"
for program in "$work/build/consumer" "$work/consumer"; do
  LC_ALL=C "$program" "$program.xml" >"$work/printed"
  diff "$work/expected.xml" "$program.xml"
  diff <(cat "$work/expected.xml" && echo 'The kind of input or output document is not supported.') "$work/printed"
done
