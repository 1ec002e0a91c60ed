#!/usr/bin/env bash
# Builds the wizard and runs every test on Qt's offscreen platform (no display needed):
# the unit and GUI tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DWIZARD_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

if [ -f tests/fuzz/CMakeLists.txt ]; then
  CXX=clang++ cmake -S . -B build-fuzz -DWIZARD_FUZZ=ON -DWIZARD_TESTS=OFF >/dev/null
  cmake --build build-fuzz -j"$jobs" --target fuzz_targets
  for target in build-fuzz/fuzz/fuzz_*; do
    echo "Fuzzing $(basename "$target") for 20 s"
    "$target" -max_total_time=20 -print_final_stats=0 "tests/fuzz/corpus/$(basename "$target")" 2>&1 | tail -n 2
  done
fi
