#!/usr/bin/env bash
# Builds the Debian package of Tessivar: sets up the machine, builds the two programs in
# build/package with Debian's hardening flags (no tests, no benchmarks), makes the
# package with CPack's DEB generator and checks it with lintian, which must find no
# error. Prints the package's path on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh >&2
dir=build/package
jobs=${TESSIVAR_JOBS:-$(nproc)}
# The flags Debian builds its own packages with, every hardening feature on; CMake
# reads no CPPFLAGS, so they go with the compiler's flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTESSIVAR_BUILD_TESTS=OFF -DTESSIVAR_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$dir" -j "$jobs" >&2
rm -f "$dir"/tessivar_*.deb
(cd "$dir" && cpack -G DEB) >&2
deb=$(find "$(pwd)/$dir" -maxdepth 1 -name 'tessivar_*.deb' | head -n 1)
if [ -z "$deb" ]; then
  echo "package: CPack made no package" >&2
  exit 1
fi
# Warnings and notes are shown, errors fail.
if ! lintian --fail-on error --info "$deb" >&2; then
  echo "package: lintian found errors in $deb" >&2
  exit 1
fi
echo "$deb"
