#!/bin/bash
# ./dev test's package stage installs brumaline with apt and purges it
# afterwards. Where a brumaline is already installed (of any architecture)
# the stage must stop before touching it, name it and say how to go on; on
# a machine without one it goes ahead. ./dev test says so before its first
# stage, runs all the others and fails. dpkg-query reads a dpkg database of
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

# ./dev test as a whole, every stage a stand-in that writes down its name
# and passes, and nothing installed: with $1 in the dpkg database, sets
# status and told (all it printed, in order).
stages=(build_native test_native build_sanitized test_sanitized build_fuzz test_fuzz
  build_armhf test_armhf build_armhf_vfpv4 test_armhf_vfpv4 build_other_types package_debs
  test_package)
run_dev_test() {
  printf '%s' "$1" >"$work/dpkg/status"
  told=$(PATH="$work/bin:$PATH" bash -c '
    dev=$1
    shift
    source "$dev"
    ensure_architecture() { :; }
    ensure_packages() { :; }
    for stage; do eval "$stage() { echo stage $stage \"\$@\"; }"; done
    cmd_test' sh "$dev" "${stages[@]}" 2>&1)
  status=$?
}

# Told before the first stage, naming the version; every other stage runs;
# the package stage does not; the run fails, and its summary says why.
run_dev_test 'Package: brumaline
Status: install ok installed
Architecture: amd64
Version: 2.2.0
Maintainer: Someone Else <someone@example.org>
Description: a brumaline from elsewhere

'
first_stage=$(grep -n -m1 '^stage ' <<<"$told" | cut -d: -f1)
notice=$(grep -n -m1 'already installed' <<<"$told" | cut -d: -f1)
[[ -n $notice && -n $first_stage ]] && ((notice < first_stage)) ||
  fail "./dev test did not say before its first stage that brumaline is installed:"$'\n'"$told"
grep -q 'brumaline:amd64 2\.2\.0.*package stage will not run' <<<"$told" ||
  fail "./dev test's notice names no version or says not that the package stage will not run:"$'\n'"$told"
for stage in "${stages[@]}"; do
  [[ $stage == test_package ]] && continue
  grep -qx "stage $stage" <<<"$told" || fail "./dev test skipped $stage over an installed brumaline"
done
grep -q '^stage test_package' <<<"$told" && fail "./dev test ran the package stage over an installed brumaline"
((status != 0)) || fail "./dev test passed with its package stage not run"
grep -q 'FAILED: package stage, not run over the installed brumaline:amd64 2\.2\.0$' <<<"$told" ||
  fail "./dev test's summary says not why it failed:"$'\n'"$told"

# Without one, nothing of the kind is said and both packages are tested.
run_dev_test ''
grep -q 'already installed' <<<"$told" && fail "./dev test spoke of a brumaline that is not there:"$'\n'"$told"
grep -qx 'stage test_package amd64' <<<"$told" || fail "./dev test tested no amd64 package"
grep -q '^stage test_package armhf' <<<"$told" || fail "./dev test tested no armhf package"
((status == 0)) || fail "./dev test failed with every stage passing:"$'\n'"$told"

exit "$failed"
