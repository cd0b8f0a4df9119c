#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine, only when
# something is missing, then configures and builds one build tree.
#   tools/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail

# clang and its runtime build the fuzz targets.
packages=(cmake g++ ninja-build libgtest-dev qt6-base-dev clang-14 libclang-rt-14-dev)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build_dir=$1
shift
cmake -S "$(dirname "$0")/.." -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"
