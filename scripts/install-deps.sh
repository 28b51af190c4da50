#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and profiling the game need.
# Prints the ones it installs; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache mold pkg-config clang-format clang-tidy clang
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
  libglm-dev libbullet-dev librecast-dev libopenal-dev libasound2-dev
  libfreetype-dev fonts-nanum fonts-bebas-neue
  nlohmann-json3-dev libfmt-dev libspdlog-dev libssl-dev
  librsvg2-bin libstb-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick sox openssl
  heaptrack linux-perf
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
