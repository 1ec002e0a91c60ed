#!/usr/bin/env bash
# Runs every benchmark of a build and prints one line per comparison:
#   <name>: product <median ms> bare <median ms> ratio <product/bare>
# (memory in KiB). Figures only: nothing here passes or fails.
#
#   bench/run.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-30}
bench="$build/bench"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench/page_opening_bench" "$runs"
"$bench/page_switch_bench" "$runs"
"$bench/cold_start_bench" "$(( runs < 20 ? runs : 20 ))"
"$bench/finish_bench" "$runs"
"$bench/plan_pdf_bench" "$(( runs < 10 ? runs : 10 ))"
"$bench/damaged_plan_bench" "$(( runs < 10 ? runs : 10 ))"

recipes=$(mktemp)
trap 'rm -f "$recipes"' EXIT
read -r _ wizard_peak _ pages _ widgets < <("$bench/memory_bench" wizard "$recipes")
read -r _ bare_peak < <("$bench/memory_bench" bare "$recipes")
awk -v p="$wizard_peak" -v b="$bare_peak" -v n="$pages" -v w="$widgets" 'BEGIN {
  printf "peak memory after all 30 pages (bare: the largest page of each of %d families, %d widgets): product %d KiB bare %d KiB ratio %.2f\n", n, w, p, b, p / b }'
echo "machine after: load average $(cut -d' ' -f1-3 /proc/loadavg)"
