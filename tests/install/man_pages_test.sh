#!/usr/bin/env bash
# The manual pages as man formats them: no warning, and every option each program's help
# lists is described in its page. Usage: MAN_FOLDER VARNELA VARNELA_NM VARNELA_REPORT
set -euo pipefail
source "$(dirname "$0")/test_lib.sh"
source "$(dirname "$0")/options_of_help.sh"
folder=$1
declare -A path=([varnela]=$2 [varnela-nm]=$3 [varnela-report]=$4)
command -v man >/dev/null || skip "man (man-db) not installed"

for program in varnela varnela-nm varnela-report; do
  page=$folder/$program.1
  # Wide lines, so that no option is hyphenated across two.
  LC_ALL=C.UTF-8 MANWIDTH=400 man --warnings -l "$page" >"$tmp/$program.txt" 2>"$tmp/err" ||
    fail "man $page exits $?"
  [[ ! -s $tmp/err ]] || fail "man --warnings $page: $(cat "$tmp/err")"
  grep -q "^NAME" "$tmp/$program.txt" || fail "$page has no NAME section"
  commands=("")
  [[ $program == varnela-nm ]] && commands+=(check batch design)
  for command in "${commands[@]}"; do
    # shellcheck disable=SC2086
    for option in $(env -u DISPLAY -u QT_QPA_PLATFORM "${path[$program]}" $command --help | options_of_help); do
      grep -qE -- "(^|[^a-z-])$option([^a-z0-9-]|$)" "$tmp/$program.txt" ||
        fail "$program(1) does not describe $command $option"
    done
  done
done
echo "The manual pages format without a warning and describe every option."
