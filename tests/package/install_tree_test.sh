#!/usr/bin/env bash
# Installs the build into a staging folder and checks that the desktop entry, its icons and
# the metainfo land where desktops look for them, the manual page and the licence where
# readers look for them, and that the tree validates as a whole.
#   install_tree_test.sh BUILD_DIR STAGING_DIR DESKTOP_ID
set -euo pipefail
build=$1 staging=$2 id=$3

rm -rf "$staging"
cmake --install "$build" --prefix "$staging" >/dev/null
for file in bin/vaihtovakka \
            share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/32x32/apps/$id.png \
            share/man/man1/vaihtovakka.1 \
            share/doc/vaihtovakka/LICENSE; do
  [ -f "$staging/$file" ] || { echo "missing: $file"; exit 1; }
done
file "$staging/share/icons/hicolor/32x32/apps/$id.png" | grep -q '32 x 32'
appstreamcli validate-tree --no-net "$staging"
