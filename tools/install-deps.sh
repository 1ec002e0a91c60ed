#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the wizard need, when they
# are missing. Runs as root (or with sudo when available).
set -euo pipefail

# Qt Charts' CMake files need Qt OpenGL's, which its -dev package does not pull in.
packages=(cmake g++ make qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgtest-dev googletest clang
          libclang-rt-dev fonts-dejavu-core xvfb xauth dpkg-dev file desktop-file-utils poppler-utils
          lintian libxlsxwriter-dev python3-openpyxl)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
