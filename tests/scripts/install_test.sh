#!/usr/bin/env bash
# Installs the build stripped into a fresh prefix and checks what lands where: dtm-host in bin/,
# the module and the two libraries in lib/tarnwick/ (nothing in lib/ itself, on the system's library
# path), the README in share/doc/tarnwick/, no run path entry outside the tree, and the installed
# dtm-host, started from another folder, loading the installed module and naming it by its normal
# path.
# Usage: install_test.sh CMAKE BUILD_DIR LIBDIR
set -euo pipefail
cmake="$1"
build="$2"
libdir="$3"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
prefix="$(cd "$prefix" && pwd -P)"
"$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null

fail() {
    echo "install_test: $*" >&2
    exit 1
}
for file in bin/dtm-host "$libdir/tarnwick/Tarnwick.so" "$libdir/tarnwick/libLWRPBZ27StdLibCOM.so" \
    "$libdir/tarnwick/libplatform_win.so" share/doc/tarnwick/README.md; do
    [ -f "$prefix/$file" ] || fail "$file not installed"
done
stray="$(find "$prefix/$libdir" -mindepth 1 -maxdepth 1 ! -name tarnwick)"
[ -z "$stray" ] || fail "installed into $libdir itself: $stray"
stray="$(find "$prefix/bin" -mindepth 1 ! -name dtm-host)"
[ -z "$stray" ] || fail "installed into bin beside dtm-host: $stray"

bash "$(dirname "$0")/run_paths_test.sh" "$prefix"

module="$prefix/$libdir/tarnwick/Tarnwick.so"
info="$(cd / && "$prefix/bin/dtm-host" --json info)"
expected="\"module_path\":\"$module\""
[[ "$info" == *"$expected"* ]] || fail "the installed dtm-host did not load the installed module: $info"
# --version names the module it would load as resources names the one it loaded: the normal path.
version="$(cd / && "$prefix/bin/dtm-host" --version)"
[[ "$version" == *$'\n'"module $module: version "* ]] || fail "--version does not name $module: $version"
resources="$(cd / && "$prefix/bin/dtm-host" resources)"
[[ "$resources" == "module: $module"$'\n'* ]] || fail "resources does not name $module: ${resources%%$'\n'*}"
echo "installed into $prefix; the installed dtm-host loads $module"
