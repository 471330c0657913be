# Shared by the install tests: failing with a message, skipping (ctest's code 77) with a note,
# and a temporary folder removed at the end.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  echo "skipped: $*"
  exit 77
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
