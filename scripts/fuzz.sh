#!/usr/bin/env bash
# Builds the analysis-file fuzzer with clang (libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for the given number of seconds (default 300)
# from the seed corpus in tests/fixtures/analysis/corpus. Inputs it finds go to
# <build>/corpus, crashing inputs to <build>/findings; the build folder is build/fuzz
# unless TESSIVAR_FUZZ_BUILD names another.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
dir=${TESSIVAR_FUZZ_BUILD:-build/fuzz}
./scripts/setup.sh
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DTESSIVAR_SANITIZE=ON \
  -DTESSIVAR_WITH_QT=OFF -DTESSIVAR_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --target tessivar_read_analysis_file_fuzzer >&2
mkdir -p "$dir/corpus" "$dir/findings"
exec "$dir/tests/file/fuzz/tessivar_read_analysis_file_fuzzer" -max_total_time="$seconds" \
  -max_len=2048 -artifact_prefix="$dir/findings/" "$dir/corpus" tests/fixtures/analysis/corpus
