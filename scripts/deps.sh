#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build ccache pkg-config make
  # Qt 6
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-multimedia-dev libgl1-mesa-dev
  # storage, compression, network, export
  libsqlite3-dev zlib1g-dev libzip-dev p7zip-full libcurl4-openssl-dev libxlsxwriter-dev
  # per-user protection of stored passwords
  libssl-dev
  # outside programs the program starts
  lame
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils python3 python3-pyftpdlib xvfb xauth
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

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
