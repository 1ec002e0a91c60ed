#!/usr/bin/env bash
# Builds the Debian package in build-deb/ (program folder in /opt/quorvex8, launchers, menu
# entries, icons, the plan file type; see package/) and prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh >&2
cmake -S . -B build-deb -DWIZARD_PACKAGE=ON -DWIZARD_TESTS=OFF >/dev/null
cmake --build build-deb -j"$(nproc)" >/dev/null
rm -f build-deb/quorvex-wizard_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
ls "$PWD"/build-deb/quorvex-wizard_*.deb
