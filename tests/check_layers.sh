#!/usr/bin/env bash
# Each folder of the product may include only itself and the folders below it, and the two
# engines below the widgets (core/ and plan/) no Qt at all:
#
#   resources <- core <- plan <- mainapp
#                core <- platform <- pages <- shell
#
# Prints every include that runs the wrong way, as file:line, and fails when there is one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

declare -A allowed=(
  [core]="core resources"
  [plan]="plan core"
  [mainapp]="mainapp plan core"
  [platform]="platform core resources"
  [pages]="pages platform core"
  [shell]="shell pages platform core"
)
qt_free="core plan"

status=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$text")
    [[ " ${allowed[$folder]} " == *" $target "* ]] && continue
    echo "$file:$line: $folder/ may not include $target/: $text"
    status=1
  done < <(grep -Hn '^#include "[^"/]*/' "$folder"/*.cpp "$folder"/*.h 2>/dev/null || true)
done
for folder in $qt_free; do
  if grep -Hn '^#include <Q' "$folder"/*.cpp "$folder"/*.h; then
    echo "$folder/ is free of Qt: the includes above may not stand there"
    status=1
  fi
done
exit $status
