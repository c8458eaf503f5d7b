#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Run as root.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git python3
  python3-clang-14 clang-format
  desktop-file-utils appstream man-db
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfluidsynth-dev libx11-dev timgm6mb-soundfont
  libfreetype-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho
  libpng-dev libavformat-dev libavcodec-dev libswscale-dev
  xvfb xauth libxtst-dev libxext-dev
  openbox
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
