#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config rapidjson-dev libssl-dev libsodium-dev libasio-dev
          libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libglm-dev libstb-dev fonts-dejavu-core
          xvfb xauth libgtest-dev libgmock-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# Without --no-install-recommends asio pulls in Boost.
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
