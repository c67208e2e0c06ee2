#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the three programs.
# Only what is missing is installed; running it again does nothing more.
#   scripts/setup.sh          what building, running and testing need
#   scripts/setup.sh assets   also what assets/src/make_assets.sh needs to remake the assets
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-image-formats-plugins libgl-dev
  libgtest-dev
  clang libclang-rt-14-dev clang-format
  fonts-liberation fonts-comic-neue
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  xvfb xauth x11-utils xdotool imagemagick
  openbox weston qt6-wayland
  pulseaudio pulseaudio-utils sox libpulse-dev libxtst-dev
  desktop-file-utils appstream lintian
)
if [ "${1:-}" = assets ]; then
  packages+=(python3 python3-pil python3-numpy librsvg2-bin)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq || true
if ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
  # Name each package that cannot be had, so the reader knows what to fix.
  for p in "${missing[@]}"; do
    if ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "$p" >/dev/null 2>&1; then
      echo "setup: the package '$p' cannot be installed" >&2
    fi
  done
  exit 1
fi
