#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and runs the render
# command from there; checks the desktop entry and the AppStream metadata too.
set -euo pipefail
build=$1

# Without a tool it needs the test cannot say anything: it skips (exit 77)
# and names the tool and the Debian package that has it.
for tool in cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev \
            desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "package test skipped: ${tool%%:*} (${tool#*:}) is not installed"; exit 77; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/pkg" >/dev/null)
deb=$(ls "$scratch"/pkg/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 qt6-qpa-plugins fonts-liberation; do
  grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done

dpkg-deb -x "$deb" "$scratch/root"
lines=$("$scratch/root/usr/bin/trevanos-render" --figure dragon --level 5 --trace | wc -l)
[ "$lines" -eq 34 ] || { echo "dragon level 5 traced $lines lines, not 34"; exit 1; }
if [ -e "$build/trevanos" ]; then
  [ -x "$scratch/root/usr/bin/trevanos" ] || { echo "the program is not in the package"; exit 1; }
fi

generators=$(ls "$scratch"/root/usr/share/trevanos/generadores/*.json | wc -l)
[ "$generators" -eq 8 ] || { echo "the package has $generators generators, not 8"; exit 1; }
desktop-file-validate "$scratch"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/root/usr/share/metainfo/*.metainfo.xml >/dev/null
test -s "$scratch"/root/usr/share/icons/hicolor/scalable/apps/io.trevanos.Morvela.svg
grep -q '^License: GPL-3+' "$scratch"/root/usr/share/doc/trevanos/copyright ||
  { echo "the package does not carry its copyright and licence"; exit 1; }
echo "package ok: $(basename "$deb")"
