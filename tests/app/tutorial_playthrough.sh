#!/usr/bin/env bash
# Plays tools/scripts/tutorial_playthrough.txt through the real program, headless, from a new game in
# several languages, seeds and screen shapes: each run must end the tutorial and leave a pause save whose
# record has "tut" false, with every screenshot of the script written.
# Usage: tutorial_playthrough.sh PATH/TO/brewhollow PATH/TO/tutorial_playthrough.txt [KEEP_SHOTS_DIR]
set -u
bin="$(realpath "$1")"
script="$(realpath "$2")"
keep="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {  # check NAME CONDITION...
  local name="$1"
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
shots="$(grep -c '^shot ' "$script")"

# language (system locale), seed, screen
for run in "th_TH.UTF-8 1 1080x1920" "en_US.UTF-8 2 1080x2400" "fr_FR.UTF-8 3 1080x2340" \
           "es_ES.UTF-8 4 1170x2532"; do
  read -r locale seed size <<< "$run"
  name="$locale seed $seed $size"
  dir="$work/$seed"
  mkdir -p "$dir/shots"
  (cd "$dir/shots" && LC_ALL="$locale" "$bin" --headless --seed "$seed" --size "$size" --data-dir "$dir/data" \
     --script "$script" > "$dir/out" 2> "$dir/err")
  rc=$?
  check "$name: the script plays to its end" test "$rc" -eq 0
  [ "$rc" -eq 0 ] || tail -n 3 "$dir/err"
  check "$name: the tutorial has ended in memory" grep -qF '"tut":false' "$dir/out"
  "$bin" --data-dir "$dir/data" --export-save "$dir/saved.json" > /dev/null 2>&1
  check "$name: the pause saved the record" test -s "$dir/saved.json"
  check "$name: the saved record has the tutorial done" grep -qE '"tut": ?false' "$dir/saved.json"
  check "$name: every screenshot was written" test "$(ls "$dir/shots" | wc -l)" -eq "$shots"
  if [ -n "$keep" ]; then mkdir -p "$keep/$seed" && cp "$dir"/shots/*.png "$keep/$seed/"; fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
