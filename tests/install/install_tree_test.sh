#!/usr/bin/env bash
# "cmake --install" into a fresh prefix gives a tree that runs from there: the programs find
# nothing in the build or source folders (no run path into them) and work, the report
# without a display. Usage: BUILD_FOLDER VERSION
set -euo pipefail
source "$(dirname "$0")/test_lib.sh"
build=$1 version=$2
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$tmp/install.log")"
for file in bin/varnela bin/varnela-nm bin/varnela-report \
            share/applications/varnela.desktop share/mime/packages/varnela.xml \
            share/metainfo/example.orvik.varnela.metainfo.xml \
            share/icons/hicolor/scalable/apps/varnela.svg share/icons/hicolor/48x48/apps/varnela.png \
            share/man/man1/varnela.1.gz share/man/man1/varnela-nm.1.gz \
            share/man/man1/varnela-report.1.gz share/bash-completion/completions/varnela-nm; do
  [[ -f $prefix/$file ]] || fail "$file not installed"
done
if command -v readelf >/dev/null; then
  for program in varnela varnela-nm varnela-report; do
    ! readelf -d "$prefix/bin/$program" | grep -qE 'R(UN)?PATH' ||
      fail "$program keeps a run path: $(readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH')"
  done
fi

# The tree moved elsewhere still runs.
mv "$prefix" "$tmp/moved"
bin=$tmp/moved/bin
[[ $("$bin/varnela-nm" --version) == "varnela-nm (Varnela N-M) $version" ]] || fail "varnela-nm --version"
[[ $("$bin/varnela-nm" --bars 8 | wc -l) == 130 ]] || fail "varnela-nm does not write the 130 lines"
cat >"$tmp/column.varnela" <<'PROJECT'
{"format": "varnela-project", "version": 2, "title": "C1",
 "section": {"diameter": "0,5", "cover": "0,05", "gamma_C": "1,4", "fck": "35", "fyd": "435",
             "Es": "200", "A0": "2,02", "bars": "8"},
 "diagram": {"step_N": "1000", "step_M": "100", "NEd": "0", "MEd": "0"},
 "language": "en", "check": {"min_eccentricity": true, "show_on_diagram": false},
 "loads": [{"name": "LC1", "NEd": "1000", "MEd": "100"}]}
PROJECT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/varnela-report" "$tmp/column.varnela" \
  -o "$tmp/column.pdf" || fail "varnela-report exits $?"
[[ $(head -c 5 "$tmp/column.pdf") == "%PDF-" ]] || fail "varnela-report wrote no PDF"
echo "The installed tree runs from wherever it stands."
