#!/usr/bin/env bash
# The cross-file rules of tools/check_content.py: the shipped content passes them, and a copy with one
# broken rule is refused with the fault named.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
script="$root/tools/check_content.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

if ! out="$(python3 "$script" "$root/content")"; then
  echo "the shipped content breaks a rule:"
  echo "$out"
  status=1
fi

# One broken copy per rule the loader cannot see: the fault must be named and the status must be 1.
check_broken() {
  local what="$1" edit="$2" expected="$3"
  rm -rf "$work/content"
  cp -r "$root/content" "$work/content"
  python3 -c "$edit" "$work/content"
  if out="$(python3 "$script" "$work/content")"; then
    echo "$what: accepted"
    status=1
  elif ! grep -qF -- "$expected" <<<"$out"; then
    echo "$what: the fault is not named ($expected):"
    echo "$out"
    status=1
  fi
}

check_broken "the tutorial's plant is not first" '
import json, sys
p = sys.argv[1] + "/trees.json"
t = json.load(open(p)); t[0], t[1] = t[1], t[0]; json.dump(t, open(p, "w"))' \
  "trees.json: the first plant kind must be 'herb1'"
check_broken "a gem gate above the gems of the entries before it" '
import json, sys
p = sys.argv[1] + "/catalog.json"
c = json.load(open(p)); c["catalog"][c["unlock"][1]]["gem"] = 100000; json.dump(c, open(p, "w"))' \
  "gem threshold 100000 above"
check_broken "a sprite name the list does not hold" '
import json, sys
p = sys.argv[1] + "/items.json"
i = json.load(open(p)); i["herb1"]["image"] = "bg_shop"; json.dump(i, open(p, "w"))' \
  "sprite 'bg_shop' is not in sprite_names.txt"
exit $status
