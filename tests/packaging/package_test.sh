#!/usr/bin/env bash
# Makes the Debian package of the build with CPack, as ./scripts/package.sh does for
# its own build, and checks it: the name and version, dependencies found by
# dpkg-shlibdeps beside those named by hand, the files under /usr that the install
# rules give, and, where lintian is installed, neither an error nor a warning.
#   package_test.sh <build folder>
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
fail() {
  echo "$*" >&2
  status=1
}

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; exit 1; }
deb=$(find "$out" -maxdepth 1 -name 'tessivar_*.deb')
[ -n "$deb" ] || { echo "CPack made no tessivar_*.deb" >&2; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

version=$("$build/app/tessivar-measure" --version | awk '{ print $2 }')
[ "$(dpkg-deb -f "$deb" Package)" = tessivar ] || fail "the package is not named tessivar"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package is not version $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
# Found by dpkg-shlibdeps from the programs' libraries, and named for what they load.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  fonts-arphic-uming qt6-translations-l10n; do
  tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$package" ||
    fail "no dependency on $package"
done

# Every file in the package is one the install rules put under the prefix, and back.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort > "$out/packaged"
cmake --install "$build" --prefix "$out/prefix" >/dev/null
(cd "$out/prefix" && find . -type f | sed 's|^\./||' | sort) > "$out/installed"
diff "$out/installed" "$out/packaged" >&2 || fail "the package's files differ from the install's"

if command -v lintian >/dev/null; then
  result=0
  report=$(lintian --fail-on error,warning "$deb" 2>&1) || result=$?
  # Root is not its recommended user; it says so, and that is no finding.
  grep -v 'running with root privileges' <<< "$report" >&2 || true
  if [ $result -eq 0 ]; then echo "lintian: no error or warning"; else fail "lintian: see above"; fi
else
  echo "lintian: not installed, skipped"
fi
exit $status
