#!/usr/bin/env bash
# Sets up the machine, builds Tessivar and runs the analysis benchmark on synthetic rice
# pictures of 1, 12 and 48 megapixels; it ends with each operation's time as a ratio to
# a baseline that reads every pixel once. Extra arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
dir=$(./scripts/build.sh release | tail -n 1)
exec "$dir/bench/tessivar_core_bench" "$@"
