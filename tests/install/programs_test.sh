#!/usr/bin/env bash
# --version and --help of the three programs without a display: the window would end at once
# on the default X11 platform if it opened one. Usage: VERSION VARNELA VARNELA_NM VARNELA_REPORT
set -euo pipefail
source "$(dirname "$0")/test_lib.sh"
version=$1
declare -A path=([varnela]=$2 [varnela-nm]=$3 [varnela-report]=$4)

run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>"$tmp/err"; }

for program in varnela varnela-nm varnela-report; do
  bin=${path[$program]}
  out=$(run "$bin" --version) || fail "$program --version exits $?"
  [[ $out == "$program (Varnela N-M) $version" ]] || fail "$program --version: '$out'"
  [[ ! -s $tmp/err ]] || fail "$program --version writes to standard error: $(cat "$tmp/err")"

  help=$(run "$bin" --help) || fail "$program --help exits $?"
  [[ ${help%%$'\n'*} == *"$program "* ]] || fail "$program --help does not name it first"
  [[ $help == *--version* ]] || fail "$program --help does not list --version"
  [[ ! -s $tmp/err ]] || fail "$program --help writes to standard error: $(cat "$tmp/err")"
  # The help wins over the version, wherever each stands.
  for args in "--version --help" "-h --version"; do
    # shellcheck disable=SC2086
    out=$(run "$bin" $args) || fail "$program $args exits $?"
    [[ $out == "$help" ]] || fail "$program $args does not show the help"
  done
done

# varnela-nm answers --version wherever it stands, as it does --help.
out=$(run "${path[varnela-nm]}" check --fck 30 --version) || fail "varnela-nm check --version"
[[ $out == "varnela-nm (Varnela N-M) $version" ]] || fail "varnela-nm check --version: '$out'"
# The window's help is the README's: the project argument and the companions.
for words in "PROJECT.varnela" "varnela-nm" "varnela-report" "Polish and English"; do
  [[ $(run "${path[varnela]}" -h) == *"$words"* ]] || fail "varnela --help lacks '$words'"
done
echo "The three programs answer --version and --help without a display."
