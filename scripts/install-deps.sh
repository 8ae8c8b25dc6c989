#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    libglm-dev libbullet-dev nlohmann-json3-dev libspdlog-dev libcli11-dev
    libsdl2-dev libsdl2-ttf-dev libx11-dev libstb-dev fonts-dejavu-core fonts-comfortaa fonts-material-design-icons-iconfont
    xvfb xauth xdotool libgl1-mesa-dri libglx-mesa0 libgl-dev libepoxy-dev
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
