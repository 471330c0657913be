#!/usr/bin/env bash
# The Debian package as cpack makes it from this build: its control fields, its files (the
# programs under /usr/bin, the menu entry, the icons, the file type, the manual pages, the
# completion), no path of the build or source folders in any file, and its varnela-nm run
# from the unpacked package. Usage: BUILD_FOLDER SOURCE_FOLDER VERSION SANITIZED
set -euo pipefail
source "$(dirname "$0")/test_lib.sh"
build=$1 source=$2 version=$3 sanitized=$4
[[ $sanitized == OFF ]] || skip "a sanitizer build is not packaged"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v $tool >/dev/null || skip "$tool not installed (dpkg-dev gives dpkg-shlibdeps)"
done

cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$tmp/cpack.log")"
debs=("$tmp"/out/varnela_"$version"-1_*.deb)
[[ -f ${debs[0]} ]] || fail "no varnela_$version-1_*.deb: $(ls "$tmp/out")"
deb=${debs[0]}

control=$(dpkg-deb --field "$deb")
for field in "Package: varnela" "Version: $version-1" "Section: science" \
             "Maintainer: Orvik <kontakt@orvik.example>"; do
  [[ $control == *"$field"* ]] || fail "the control lacks '$field':
$control"
done
depends=$(dpkg-deb --field "$deb" Depends)
for package in libc6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n \
               fonts-dejavu-core; do
  [[ $depends =~ (^|, )$package( |,|$) ]] || fail "Depends lacks $package: $depends"
done

dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$' | sort >"$tmp/files"
expected="./usr/bin/varnela
./usr/bin/varnela-nm
./usr/bin/varnela-report
./usr/share/applications/varnela.desktop
./usr/share/bash-completion/completions/varnela-nm
./usr/share/icons/hicolor/128x128/apps/varnela.png
./usr/share/icons/hicolor/16x16/apps/varnela.png
./usr/share/icons/hicolor/22x22/apps/varnela.png
./usr/share/icons/hicolor/24x24/apps/varnela.png
./usr/share/icons/hicolor/256x256/apps/varnela.png
./usr/share/icons/hicolor/32x32/apps/varnela.png
./usr/share/icons/hicolor/48x48/apps/varnela.png
./usr/share/icons/hicolor/64x64/apps/varnela.png
./usr/share/icons/hicolor/scalable/apps/varnela.svg
./usr/share/man/man1/varnela-nm.1.gz
./usr/share/man/man1/varnela-report.1.gz
./usr/share/man/man1/varnela.1.gz
./usr/share/metainfo/example.orvik.varnela.metainfo.xml
./usr/share/mime/packages/varnela.xml"
[[ $(cat "$tmp/files") == "$expected" ]] || fail "the package's files differ:
$(diff <(echo "$expected") "$tmp/files")"

dpkg-deb --extract "$deb" "$tmp/root"
found=$(grep -rlaF -e "$build" -e "$source" "$tmp/root" || true)
[[ -z $found ]] || fail "build or source paths in: $found"
for page in "$tmp"/root/usr/share/man/man1/*.gz; do
  [[ $(zcat "$page" | grep -c '^\.TH') == 1 ]] || fail "$page is no manual page"
done
out=$("$tmp/root/usr/bin/varnela-nm" --version) || fail "the packaged varnela-nm --version exits $?"
[[ $out == "varnela-nm (Varnela N-M) $version" ]] || fail "the packaged varnela-nm --version: '$out'"
echo "$(basename "$deb"): $(wc -l <"$tmp/files") files, Depends: $depends"
