#!/usr/bin/env bash
# End-to-end checks of the brewhollow program: the headless automation, the save tools and the
# errors a user sees. Usage: program_test.sh PATH/TO/brewhollow
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {  # check NAME CONDITION...
  local name="$1"
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
contains() { grep -qF -- "$2" "$1"; }

# A first start waits on the start button; a pause during the tutorial writes nothing.
cat > "$work/first.txt" <<'S'
wait 3.2
click Intro/Home/StartButton
wait 0.5
pause
dump
S
"$bin" --headless --seed 3 --data-dir "$work/d1" --script "$work/first.txt" > "$work/out1" 2> "$work/err1"
check "first start runs" test $? -eq 0
check "the log goes to standard error" contains "$work/err1" "on save data Loaded."
check "dump prints one line of JSON" test "$(wc -l < "$work/out1")" -eq 1
check "the record is the new game's" contains "$work/out1" '"tut":true'
check "pausing in the tutorial writes nothing" test ! -e "$work/d1/system.pkf"

# A later start: import a record whose tutorial is done, pause, export what was written.
sed 's/"tut":true/"tut":false/' "$work/out1" > "$work/later.json"
"$bin" --data-dir "$work/d2" --import-save "$work/later.json" 2> "$work/err2"
check "import writes the save file" test -s "$work/d2/system.pkf"
printf 'wait 2\npause\n' > "$work/later.txt"
"$bin" --headless --data-dir "$work/d2" --script "$work/later.txt" > /dev/null 2> "$work/err3"
check "a pause in play saves" contains "$work/err3" "Game Saved !!"
check "the save flushes the seeded preferences" contains "$work/d2/prefs.json" '"BGMVolume"'
# A stored choice survives the next start of the program: the language comes from "Lang".
sed -i 's/"rate": 0/"rate": 0, "Lang": "FR"/' "$work/d2/prefs.json"
check "the preferences file is edited" contains "$work/d2/prefs.json" '"Lang": "FR"'
"$bin" --headless --data-dir "$work/d2" --script "$work/later.txt" > /dev/null 2>&1
check "preferences survive a restart" contains "$work/d2/prefs.json" '"FR"'
"$bin" --data-dir "$work/d2" --export-save "$work/exported.json"
check "export decrypts the save" contains "$work/exported.json" '"tut": false'
check "the save date is stamped" grep -qE '"saveDate": "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{6}"' "$work/exported.json"

# Errors are clear and change nothing.
cp "$work/d2/system.pkf" "$work/before.pkf"
echo '{"money": "lots"}' > "$work/bad.json"
"$bin" --data-dir "$work/d2" --import-save "$work/bad.json" 2> "$work/err4"
check "a record that does not fit is refused" test $? -ne 0
check "the refusal says why" test -s "$work/err4"
check "the refused import leaves the save" cmp -s "$work/before.pkf" "$work/d2/system.pkf"
printf 'tap Scene/Shop/Nowhere\n' > "$work/bad.txt"
"$bin" --headless --data-dir "$work/d3" --script "$work/bad.txt" > /dev/null 2> "$work/err5"
check "a tap on nothing fails" test $? -eq 1
check "the failure names the path" contains "$work/err5" "script line 1: tap Scene/Shop/Nowhere: no active object at Scene/Shop/Nowhere"
"$bin" --fly 2> "$work/err6"
check "an unknown argument is a usage error" test $? -eq 2
check "the usage is shown" contains "$work/err6" "usage: brewhollow"
mkdir -p "$work/content"
cp -r "$(dirname "$0")/../../content/." "$work/content/"
echo '{' > "$work/content/recipes.json"
BREWHOLLOW_CONTENT="$work/content" "$bin" --headless --data-dir "$work/d4" 2> "$work/err7"
check "broken content stops the game" test $? -eq 1
check "the content fault names its file" contains "$work/err7" "recipes.json"

# In a window: no display is a clear error, not a run nobody sees; no sound card is one line of ours.
if [ ! -e /dev/dri ]; then
  env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR \
    "$bin" --seconds 1 --data-dir "$work/d5" > /dev/null 2> "$work/err8"
  check "a window without a display fails" test $? -eq 1
  check "the failure says what to do" contains "$work/err8" "run with --headless"
  check "nothing runs unseen" test ! -e "$work/d5/prefs.json"
fi
SDL_AUDIODRIVER=alsa AUDIODEV=hw:99,0 "$bin" --seconds 0.3 --data-dir "$work/d5" > /dev/null 2> "$work/err9"
check "a window without a sound card plays" test $? -eq 0
check "no sound card is said once" test "$(grep -c "no audio device" "$work/err9")" -eq 1
check "the sound library's own errors stay quiet" test "$(grep -ci "alsa lib" "$work/err9")" -eq 0

echo "$passed passed, $failed failed"
test "$failed" -eq 0
