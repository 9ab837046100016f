#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need (only those missing).
# --fuzz adds clang and its runtime for the libFuzzer build (the `fuzz` preset, README "Hardening").
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libepoxy-dev libbullet-dev librecast-dev libglm-dev nlohmann-json3-dev
  libsqlite3-dev libstb-dev fonts-wqy-microhei libopenal-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sweethome3d-furniture libtinyobjloader-dev libzip-dev libmeshoptimizer-dev
  xvfb xauth libgl1-mesa-dri mesa-utils
  xdg-utils python3 desktop-file-utils appstream
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
