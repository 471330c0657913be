#!/usr/bin/env bash
# The desktop's view of the program, checked by the desktop's own tools: the menu entry, the
# software centres' data, and the project file type handled by the menu entry.
# Usage: desktop|metainfo|mime SOURCE_DIST_FOLDER BUILD_DIST_FOLDER
set -euo pipefail
source "$(dirname "$0")/test_lib.sh"
what=$1 source=$2 build=$3

case $what in
desktop)
  command -v desktop-file-validate >/dev/null || skip "desktop-file-validate (desktop-file-utils) not installed"
  desktop-file-validate "$source/varnela.desktop" || fail "desktop-file-validate"
  entry=$(cat "$source/varnela.desktop")
  for line in "Exec=varnela %f" "MimeType=application/x-varnela-project;" "Icon=varnela" \
              "Categories=Science;Engineering;" "Name[pl]=" "Comment[pl]="; do
    [[ $'\n'$entry == *$'\n'"$line"* ]] || fail "varnela.desktop has no line '$line...'"
  done
  echo "The menu entry validates."
  ;;
metainfo)
  command -v appstreamcli >/dev/null || skip "appstreamcli (appstream) not installed"
  appstreamcli validate --no-net "$build/example.orvik.varnela.metainfo.xml" || fail "appstreamcli validate"
  echo "The software centres' data validate."
  ;;
mime)
  command -v update-mime-database >/dev/null || skip "update-mime-database (shared-mime-info) not installed"
  # A database of this type alone, as the desktop builds it from the installed file.
  mkdir -p "$tmp/mime/packages"
  cp "$source/varnela-mime.xml" "$tmp/mime/packages/varnela.xml"
  XDG_DATA_DIRS=$tmp update-mime-database "$tmp/mime" 2>"$tmp/err" || fail "update-mime-database: $(cat "$tmp/err")"
  [[ ! -s $tmp/err ]] || fail "update-mime-database: $(cat "$tmp/err")"
  grep -qx '[0-9]*:application/x-varnela-project:\*\.varnela' "$tmp/mime/globs2" ||
    fail "*.varnela is not application/x-varnela-project"
  grep -qx 'application/x-varnela-project application/json' "$tmp/mime/subclasses" ||
    fail "a project is not JSON"
  echo "*.varnela files are projects of the program."
  ;;
*) fail "unknown check '$what'" ;;
esac
