#!/usr/bin/env bash
# Builds the Debian package and checks what it holds, so a file left out of it fails here:
# the launchers, the menu entries (valid for desktop-file-validate), the icons, the plan file
# type, the two programs and every data file of the program folder, the copyright, changelog
# and manual pages, and the Qt libraries among its dependencies (Qt Charts among them: the plan
# draws its charts with it), and libxlsxwriter, which writes the plan's workbook. No My Plans folder is shipped. Debian's checker, lintian, finds no
# error or warning but the ones about the program folder in /opt the package overrides.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(tools/package.sh)
folder=opt/quorvex8

# `dpkg-deb -c` lines are "mode owner size date time ./path": the paths, without the "./".
listing=$(dpkg-deb -c "$deb" | sed -E 's|^([^ ]+ +){5}\./||')

expected=(usr/bin/quorvex-wizard usr/bin/quorvex-planner
          usr/share/applications/quorvex-wizard.desktop usr/share/applications/quorvex-planner.desktop
          usr/share/mime/packages/quorvex-plan.xml
          usr/share/doc/quorvex-wizard/copyright usr/share/doc/quorvex-wizard/changelog.Debian.gz
          usr/share/man/man1/quorvex-wizard.1.gz usr/share/man/man1/quorvex-planner.1.gz
          usr/share/lintian/overrides/quorvex-wizard
          "$folder/wizard" "$folder/QUORVAPP.EXE")
for size in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/quorvex-wizard.png")
done
for image in start.bmp example.bmp Template.bmp Progress.bmp Complete.bmp \
             wizard.png wizard-16.png wizard-24.png wizard-32.png wizard-48.png wizard-64.png wizard-128.png; do
  expected+=("$folder/Template/Images/$image")
done
while IFS= read -r -d '' file; do
  expected+=("$folder/${file#program/}")
done < <(find program/Template program/help -type f ! -name .gitkeep -print0)

missing=0
for path in "${expected[@]}"; do
  if ! grep -qxF -- "$path" <<<"$listing"; then
    echo "missing from the package: /$path" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ]
# Plans are kept in the user's documents folder, never in the system's program folder.
if grep -qiF -- "$folder/My Plans" <<<"$listing"; then
  echo "the package ships a My Plans folder inside /$folder" >&2
  exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libxlsxwriter4; do
  grep -q "$library" <<<"$depends" || { echo "the package does not depend on $library: $depends" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
desktop-file-validate "$scratch"/usr/share/applications/*.desktop
for launcher in "$scratch"/usr/bin/*; do
  target=$(sed -n 's|^exec "\([^"]*\)".*|\1|p' "$launcher")
  [ -x "$scratch$target" ] || { echo "$(basename "$launcher") starts $target, which the package lacks" >&2; exit 1; }
done
# The accepted tags are listed in package/quorvex-wizard.lintian-overrides, shipped in the
# package, so lintian reads them wherever the package is checked.
if ! tags=$(lintian --fail-on error,warning "$deb") || [ -n "$tags" ]; then
  echo "lintian finds fault with $(basename "$deb"):" >&2
  echo "$tags" >&2
  exit 1
fi
echo "$(basename "$deb"): ${#expected[@]} files checked, entries valid, lintian clean, depends on $depends"
