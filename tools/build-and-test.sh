#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake --preset default
cmake --build --preset default
# Twice as many at once as there are cores: the tests' resources (build/test_resources.json) keep
# it to a test a core, with the real-window walks, which mostly wait, beside them.
ctest --preset default -j "$(($(nproc) * 2))"
