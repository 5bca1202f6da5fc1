#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds (default
# 300): the analysis-file fuzzer from the seed corpus in tests/fixtures/analysis/corpus,
# then the picture loader's from the BMP suite in ../shared/testdata/bmpsuite, then the
# batch tool's input lists' from tests/fixtures/input_lists. A second argument, "file",
# "picture" or "list", runs only that one ("all", or "both" as before, runs every one). New inputs go to <build>/corpus,
# <build>/picture-corpus and <build>/list-corpus, crashing inputs to <build>/findings;
# the build folder is build/fuzz unless TESSIVAR_FUZZ_BUILD names another.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
which=${2:-all}
dir=${TESSIVAR_FUZZ_BUILD:-build/fuzz}
suite=../shared/testdata/bmpsuite
case "$which" in
  file) targets=(tessivar_read_analysis_file_fuzzer) ;;
  picture) targets=(tessivar_picture_loader_fuzzer) ;;
  list) targets=(tessivar_input_list_fuzzer) ;;
  all | both) targets=(tessivar_read_analysis_file_fuzzer tessivar_picture_loader_fuzzer
                       tessivar_input_list_fuzzer) ;;
  *)
    echo "fuzz: unknown fuzzer '$which' (file, picture, list or all)" >&2
    exit 2 ;;
esac
./scripts/setup.sh
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DTESSIVAR_SANITIZE=ON \
  -DTESSIVAR_WITH_QT=ON -DTESSIVAR_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j 8 --target "${targets[@]}" >&2
mkdir -p "$dir/corpus" "$dir/picture-corpus" "$dir/list-corpus" "$dir/findings"
for target in "${targets[@]}"; do
  case "$target" in
    tessivar_read_analysis_file_fuzzer)
      "$dir/tests/file/fuzz/$target" -max_total_time="$seconds" -max_len=2048 \
        -artifact_prefix="$dir/findings/" "$dir/corpus" tests/fixtures/analysis/corpus ;;
    tessivar_picture_loader_fuzzer)
      if [ ! -d "$suite" ]; then
        echo "fuzz: no BMP suite at $suite for the picture loader's seeds" >&2
        exit 1
      fi
      # The largest picture the loader accepts takes 1 GiB as colour words.
      "$dir/tests/platform/fuzz/$target" -max_total_time="$seconds" -max_len=70000 \
        -rss_limit_mb=4096 -artifact_prefix="$dir/findings/" "$dir/picture-corpus" \
        "$suite/g" "$suite/q" "$suite/b" ;;
    tessivar_input_list_fuzzer)
      # Long enough for names past PATH_MAX.
      "$dir/tests/app/fuzz/$target" -max_total_time="$seconds" -max_len=20000 \
        -artifact_prefix="$dir/findings/" "$dir/list-corpus" tests/fixtures/input_lists ;;
  esac
done
