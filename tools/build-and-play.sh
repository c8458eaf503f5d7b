#!/usr/bin/env bash
# Installs what is needed, builds the game with its sample data and starts it in a window.
# Only the game is built (the program, the sample data set and its generator, which the program's
# target brings along); the test programs, benchmarks and fuzz targets are left to the test
# command, which builds them when it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake --preset default
cmake --build --preset default --target tz2
exec ./build/bin/tz2
