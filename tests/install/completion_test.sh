#!/usr/bin/env bash
# Bash completion of varnela-nm: each command completes the options its help lists, values
# where they are few, and file names where a file is read or written.
# Usage: COMPLETION_SCRIPT VARNELA_NM
set -euo pipefail
source "$(dirname "$0")/test_lib.sh"
source "$(dirname "$0")/options_of_help.sh"
nm=$2
# shellcheck disable=SC1090
source "$1"

# The completions of the last word of a command line, sorted, one a line.
completions() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _varnela_nm
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | sort
}

expect() { # EXPECTED WORDS...: EXPECTED is the completions, space-separated
  local expected=$1
  shift
  local got
  got=$(completions "$@" | tr '\n' ' ')
  [[ "${got% }" == "$expected" ]] || fail "'$*': completed '${got% }', expected '$expected'"
}

for command in "" check batch design; do
  # shellcheck disable=SC2086
  listed=$("$nm" $command --help | options_of_help | grep -vx -- -h)
  # shellcheck disable=SC2086
  completed=$(completions varnela-nm $command -)
  [[ $completed == "$listed" ]] ||
    fail "'varnela-nm $command -' completes other options than the help lists:
$(diff <(echo "$listed") <(echo "$completed"))"
done

mkdir -p "$tmp/files/sub"
touch "$tmp/files/loads.txt" "$tmp/files/c1.varnela" "$tmp/files/c2.varnela"
f=$tmp/files
expect "batch check design" varnela-nm ""
expect "check" varnela-nm ch
expect "csv json text" varnela-nm check --format ""
expect "csv" varnela-nm check --format = c
expect "csv json text" varnela-nm batch --format =
expect "10 12" varnela-nm --bars 1
expect "curvature stiffness" varnela-nm batch --method ""
expect "N" varnela-nm design --cement N
expect "pinned" varnela-nm check --k2y ""
expect "" varnela-nm check --fck ""
expect "" varnela-nm stray
expect "--bar-counts --bar-diameters" varnela-nm design --bar-
expect "$f/c1.varnela $f/c2.varnela $f/loads.txt $f/sub" varnela-nm check --loads "$f/"
expect "$f/c1.varnela $f/c2.varnela $f/sub" varnela-nm design --project "$f/"
expect "$f/loads.txt" varnela-nm check --bars 8 -o "$f/l"
expect "$f/loads.txt" varnela-nm batch -j 2 "$f/l"
echo "varnela-nm completes its commands, options, values and file names."
