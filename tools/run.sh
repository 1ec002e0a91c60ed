#!/usr/bin/env bash
# Builds the wizard and starts it from its program folder (build/program/wizard).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DWIZARD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target wizard QUORVAPP wizard_program_folder >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "The wizard needs a graphical display: set DISPLAY (for example run it under xvfb-run) and try again." >&2
  exit 1
fi
exec build/program/wizard "$@"
