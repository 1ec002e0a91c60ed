#!/usr/bin/env bash
# Builds the wizard and runs every test on Qt's offscreen platform (no display needed):
# the unit and GUI tests, the contents of the Debian package, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
tools/package-check.sh

cmake -S . -B build-sanitize -DWIZARD_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

CXX=clang++ cmake -S . -B build-fuzz -DWIZARD_FUZZ=ON -DWIZARD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
# libFuzzer adds the inputs it finds to its first corpus folder and writes crashing inputs to
# the working folder: both go to a scratch folder, so the tree stays as it is.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in build-fuzz/fuzz/fuzz_*; do
  name=$(basename "$target")
  seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds=("tests/fuzz/corpus/$name")
  mkdir -p "$scratch/$name/corpus" "$scratch/$name/crashes"
  echo "Fuzzing $name for 20 s"
  if ! "$target" -max_total_time=20 -print_final_stats=0 -artifact_prefix="$scratch/$name/crashes/" \
      "$scratch/$name/corpus" "${seeds[@]}" >"$scratch/$name/log" 2>&1; then
    cat "$scratch/$name/log"
    mkdir -p "build-fuzz/crashes/$name"
    cp -r "$scratch/$name/crashes/." "build-fuzz/crashes/$name/"
    echo "$name failed; its crashing inputs are in build-fuzz/crashes/$name" >&2
    exit 1
  fi
  tail -n 2 "$scratch/$name/log"
done
