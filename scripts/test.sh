#!/usr/bin/env bash
# Sets up the machine, builds Tessivar and runs every test suite: the full release build
# first, then the modules without Qt again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# Test data that is always there on this machine and in CI: a missing set fails.
export TESSIVAR_REQUIRE_TEST_DATA=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Whatever the end, the last lines say which tests were skipped and why (a test that
# needs root, run by an ordinary user, say).
junit_files=()
trap 'python3 scripts/skipped_tests.py "${junit_files[@]}"' EXIT
for flavour in release sanitize; do
  dir=$(./scripts/build.sh "$flavour" | tail -n 1)
  echo "== tests: $flavour build"
  junit="$PWD/$dir/ctest-results.xml"
  rm -f "$junit"
  junit_files+=("$flavour=$junit")
  # Without a TIMEOUT of its own a hung test would wait ctest's default of 1,500 s.
  ctest --test-dir "$dir" --show-only=json-v1 | python3 -c '
import json, sys
untimed = [t["name"] for t in json.load(sys.stdin)["tests"]
           if not any(p["name"] == "TIMEOUT" for p in t.get("properties", []))]
if untimed:
    sys.exit("tests without a TIMEOUT property: " + ", ".join(untimed))
'
  ctest --test-dir "$dir" --output-on-failure -j "${TESSIVAR_JOBS:-$(nproc)}" \
    --output-junit "$junit"
done
