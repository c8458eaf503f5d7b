#!/usr/bin/env bash
# Installs what is needed, builds the game with its sample data and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake --preset default
cmake --build --preset default
exec ./build/bin/tz2
