#!/usr/bin/env bash
# Runs scripts/setup ($1) against a stand-in package manager, in which every package is installed but those named
# absent, and checks what it installs, what it refuses and what it prints.
set -euo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
for name; do :; done
grep -qx -- "$name" "$FAKE/absent" && exit 1
echo installed
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
echo "Reading package lists..."
case " $* " in
*" update "*) ;;
*" --simulate "*) cat "$FAKE/removes" ;;
*)
  echo "$*" >>"$FAKE/installs"
  if [ -e "$FAKE/broken" ]; then echo "E: Unable to fetch some archives"; exit 100; fi
  ;;
esac
EOF
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin"/*

# Prints the exit status, what setup printed, and each real install.
run() {
  local absent=$1 removes=$2 broken=$3
  shift 3
  export FAKE=$work/$RANDOM
  mkdir "$FAKE"
  tr ' ' '\n' <<<"$absent" >"$FAKE/absent"
  printf '%s' "$removes" >"$FAKE/removes"
  [[ -z $broken ]] || touch "$FAKE/broken"
  local status=0
  PATH=$work/bin:$PATH "$setup" "$@" >"$FAKE/out" 2>&1 || status=$?
  echo "$status"
  cat "$FAKE/out" "$FAKE/installs" 2>/dev/null || true
}

failed=0
check() {
  local expected=$1 actual
  shift
  actual=$(run "$@")
  if [[ $actual != "$expected" ]]; then
    printf 'setup with absent "%s":\n--- expected\n%s\n--- got\n%s\n' "$1" "$expected" "$actual"
    failed=1
  fi
}

openssl=libcurl4-openssl-dev
gnutls=libcurl4-gnutls-dev
real="install --no-install-recommends --yes --no-remove"

# Either flavour of libcurl's headers is kept, and one is installed only where neither is.
check 0 "$gnutls" '' ''
check 0 "$openssl" '' ''
check "0
Installing $gnutls
$real $gnutls" "$openssl $gnutls" '' ''
check "0
Installing ninja-build
$real ninja-build" "$gnutls ninja-build" '' ''

# An install that would remove a package is not made.
check "1
Installing clang
That would remove $openssl libfoo, and this script removes nothing: nothing was changed.\
 Settle the conflict by hand, then run it again." "$gnutls clang" "Remv $openssl [7.88.1]
Remv libfoo [1]
" '' clang

# The package manager is heard only when it fails.
check "100
Installing ninja-build
Reading package lists...
E: Unable to fetch some archives
$real ninja-build" "$gnutls ninja-build" '' broken

exit $failed
