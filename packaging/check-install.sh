#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder, checks that the tree holds what an
# installation must, and runs the desktop and AppStream validators where they
# are installed.
set -euo pipefail
build=$1
id=$2
source=$(cd "$(dirname "$0")/.." && pwd)
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
root="$dest/usr"
missing=0
data=""
for src in "$source"/data/*.txt; do
  [ -e "$src" ] && data="$data share/torvinka/$(basename "$src" .txt)"
done
for f in bin/torvinka bin/trvtool $data \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/torvinka.svg \
         share/icons/hicolor/16x16/apps/torvinka.png share/icons/hicolor/48x48/apps/torvinka.png \
         share/icons/hicolor/256x256/apps/torvinka.png \
         share/doc/torvinka/copyright share/doc/torvinka/changelog.gz; do
  if [ ! -e "$root/$f" ]; then echo "missing: /usr/$f"; missing=1; fi
done
[ -x "$root/bin/torvinka" ] || { echo "not executable: /usr/bin/torvinka"; missing=1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/$id.desktop"
else
  echo "desktop-file-validate is not installed: skipped"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --no-color "$root/share/metainfo/$id.metainfo.xml"
else
  echo "appstreamcli is not installed: skipped"
fi
exit $missing
