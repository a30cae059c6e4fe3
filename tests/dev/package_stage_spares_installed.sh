#!/bin/bash
# ./dev test's package stage installs brumaline with apt and purges it
# afterwards. Where a brumaline is already installed (of any architecture)
# the stage must stop before touching it, name it and say how to go on; on
# a machine without one it goes ahead. dpkg-query reads a dpkg database of
# this test's own, and apt-get and sudo only write down how they were
# called, so nothing on the machine changes.
set -u
dev=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/dpkg"
cat >"$work/bin/dpkg-query" <<STUB
#!/bin/sh
exec /usr/bin/dpkg-query --admindir="$work/dpkg" "\$@"
STUB
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*" >>"$work/apt-calls"
exit 1
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$work/bin/"*

# Runs the amd64 package stage against a dpkg database holding $1; sets
# status, said (its standard error) and apt (the apt-get calls).
run_stage() {
  printf '%s' "$1" >"$work/dpkg/status"
  : >"$work/apt-calls"
  said=$(PATH="$work/bin:$PATH" bash -c 'source "$1" && test_package amd64' sh "$dev" 2>&1 >/dev/null)
  status=$?
  apt=$(cat "$work/apt-calls")
}

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

run_stage 'Package: brumaline
Status: install ok installed
Architecture: armhf
Version: 2.1.0-3
Maintainer: Someone Else <someone@example.org>
Description: a brumaline from elsewhere

'
((status != 0)) || fail "the stage passed over an installed brumaline"
[[ -z $apt ]] || fail "the stage ran apt-get over an installed brumaline:"$'\n'"$apt"
grep -q 'brumaline:armhf 2\.1\.0-3' <<<"$said" || fail "the message names no installed version: $said"
grep -q 'sudo apt purge brumaline' <<<"$said" || fail "the message says not how to go on: $said"

# A fresh machine: the stage goes on to install its package (which the
# stand-in apt-get then refuses).
run_stage ''
grep -q '^apt-get .* install .*brumaline_' <<<"$apt" || fail "without a brumaline the stage installed nothing:"$'\n'"$apt"$'\n'"$said"

exit "$failed"
