# The options a help text lists: the lines that start with two spaces and an option, up to the
# gap before their meaning ("  --l0 L, --l0y L, --l0z L", "  --help, -h     this text").
options_of_help() {
  sed -nE 's/^  (-[^ ].*)$/\1/p' | sed -E 's/ {2,}.*//' |
    grep -oE -- '(^|[ ,])-{1,2}[a-z][a-z0-9-]*' | tr -d ' ,' | sort -u
}
