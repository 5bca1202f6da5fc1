#!/usr/bin/env bash
# Sets up the machine, builds Tessivar and runs its main job. Until the window exists,
# that job is the analysis benchmark on synthetic rice pictures of 1, 12 and 48
# megapixels; extra arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
dir=$(./scripts/build.sh release | tail -n 1)
echo "Running the analysis benchmark on synthetic rice pictures (the window comes later)."
exec "$dir/bench/tessivar_core_bench" "$@"
