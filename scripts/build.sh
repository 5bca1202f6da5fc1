#!/usr/bin/env bash
# Configures and builds one flavour of Tessivar: "release" (everything, warnings as
# errors) or "sanitize" (the modules without Qt, under AddressSanitizer and
# UndefinedBehaviorSanitizer). Prints the build folder on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
# TESSIVAR_JOBS holds the build to fewer jobs where other builds share the machine.
jobs=${TESSIVAR_JOBS:-$(nproc)}
case "$flavour" in
  release)
    dir=build/release
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSIVAR_WERROR=ON >/dev/null ;;
  sanitize)
    dir=build/sanitize
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSIVAR_WERROR=ON \
      -DTESSIVAR_SANITIZE=ON -DTESSIVAR_WITH_QT=OFF -DTESSIVAR_BUILD_BENCH=OFF >/dev/null ;;
  *)
    echo "build: unknown flavour '$flavour' (release or sanitize)" >&2
    exit 2 ;;
esac
cmake --build "$dir" -j "$jobs" >&2
echo "$dir"
