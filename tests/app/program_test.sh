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
# targets lists what a tap or click would reach now, in the hierarchy's order: a script finds the
# catalog's entries with it, and the open catalog covers the controls under it.
printf 'wait 4\nclick Main/Canvas/Panel/Buttons/ButtonCatalog\nwait 1\ntargets\n' > "$work/targets.txt"
"$bin" --headless --data-dir "$work/d2" --script "$work/targets.txt" > "$work/outt" 2> /dev/null
check "targets lists the catalog's buy buttons" contains "$work/outt" "Main/Canvas/CatalogBox/Box/View/content/unlock_table1/ButtonBuy"
check "targets lists the catalog's close button" contains "$work/outt" "Main/Canvas/CatalogBox/Box/ButtonClose"
check "targets leaves out what the open catalog covers" test "$(grep -c "Main/Canvas/Panel/" "$work/outt")" -eq 0
# A stored choice survives the next start of the program: the language comes from "Lang".
sed -i 's/"rate": 0/"rate": 0, "Lang": "FR"/' "$work/d2/prefs.json"
check "the preferences file is edited" contains "$work/d2/prefs.json" '"Lang": "FR"'
"$bin" --headless --data-dir "$work/d2" --script "$work/later.txt" > /dev/null 2>&1
check "preferences survive a restart" contains "$work/d2/prefs.json" '"FR"'
# A volume set on the settings panel is on disk at once, before any save: a run killed right after it
# keeps it, the next start shows it, and a stored 0 starts silent without trouble.
cp -r "$work/d2" "$work/dv"
printf 'wait 4\nclick Main/Canvas/Panel/Top/ButtonSetting\nwait 0.5\nclick Main/Canvas/Setting/Box/SliderBGM\nwait 100000\n' > "$work/vol.txt"
"$bin" --headless --data-dir "$work/dv" --script "$work/vol.txt" > /dev/null 2>&1 &
vpid=$!
for _ in $(seq 1 300); do grep -q '"BGMVolume": 0.5,' "$work/dv/prefs.json" 2> /dev/null && break; sleep 0.1; done
kill -KILL "$vpid" 2> /dev/null
wait "$vpid" 2> /dev/null
check "a volume set on the panel reaches the disk before any save" contains "$work/dv/prefs.json" '"BGMVolume": 0.5,'
"$bin" --headless --data-dir "$work/dv" --script "$work/later.txt" > /dev/null 2> "$work/err_vol"
check "the next start begins at the chosen volume" contains "$work/dv/prefs.json" '"BGMVolume": 0.5,'
sed -i 's/"BGMVolume": 0.5,/"BGMVolume": 0.0,/' "$work/dv/prefs.json"
"$bin" --headless --data-dir "$work/dv" --script "$work/later.txt" > /dev/null 2> "$work/err_vol0"
check "a stored volume of 0 starts and plays" test $? -eq 0
check "a stored volume of 0 stays 0" contains "$work/dv/prefs.json" '"BGMVolume": 0.0,'
# Each chest slot has a path of its own, by its place in the row (a later start has four).
printf 'wait 4\nclick Main/Canvas/Panel/Buttons/ButtonChest\nwait 0.5\nclick Main/Canvas/ChestArea/Slide/Storage/View/Slots/ItemSlot4\nwait 0.5\nclick Main/Canvas/ChestArea/Slide/Storage/View/Slots/ItemSlot5\n' > "$work/slots.txt"
"$bin" --headless --data-dir "$work/d2" --script "$work/slots.txt" > /dev/null 2> "$work/err_slots"
check "a script reaches the chest's fourth slot, and no fifth" contains "$work/err_slots" "script line 6: click Main/Canvas/ChestArea/Slide/Storage/View/Slots/ItemSlot5: no active object at"
# The settings' cloud button opens the sign-in form, whose fields a script types into; a server that
# does not answer leaves the form open, stores no session and never logs the password. A `type` with
# no field focused stops the script at its line.
cat > "$work/cloud.txt" <<'S'
wait 4
click Main/Canvas/Panel/Top/ButtonSetting
wait 0.5
click Main/Canvas/Setting/Box/Cloud/ButtonCloud
wait 0.5
click Main/Canvas/CloudSignIn/Box/Server
type https://127.0.0.1:1/dav/
click Main/Canvas/CloudSignIn/Box/User
type wren
click Main/Canvas/CloudSignIn/Box/Password
type hunter-secret-9
click Main/Canvas/CloudSignIn/Box/ButtonSignIn
wait 1
click Main/Canvas/CloudSignIn/Box/ButtonCancel
type lost
S
env -u BREWHOLLOW_CLOUD_URL -u BREWHOLLOW_CLOUD_USER -u BREWHOLLOW_CLOUD_PASSWORD \
  "$bin" --headless --data-dir "$work/d2" --script "$work/cloud.txt" > /dev/null 2> "$work/err_cloud"
check "the typed account is tried" contains "$work/err_cloud" "Cloud sign-in failed: Network"
check "a type with no field focused stops the script" contains "$work/err_cloud" "script line 15: type lost: no text field has the focus"
check "the password is never logged" sh -c "! grep -qF hunter-secret-9 '$work/err_cloud'"
check "a failed sign-in stores no session" test ! -e "$work/d2/cloud-session.json"
# The share button's picture in a headless run is the drawn frame (the shop), not a flat picture.
printf 'wait 4\nclick Main/Canvas/Panel/Top/ButtonShare\n' > "$work/share.txt"
"$bin" --headless --size 540x960 --data-dir "$work/d2" --script "$work/share.txt" > /dev/null 2> "$work/errshare"
check "the share runs" test $? -eq 0
shared="$(ls "$work/d2/cache/"witch*.png 2> /dev/null | head -n 1)"
check "the share writes its picture into the cache folder" test -n "$shared"
check "the shared picture has the screen's size" \
  test "$(od -An -tx1 -j16 -N8 "$shared" 2> /dev/null | tr -d ' \n')" = "0000021c000003c0"
check "the shared picture is the drawn shop (a flat one packs into a few kilobytes)" \
  test "$(stat -c %s "$shared" 2> /dev/null || echo 0)" -gt 40000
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

# Files that are not what they should be: clear errors, nothing lost, nothing waits forever.
run() { timeout 60 "$bin" "$@"; }  # a hang fails the check (timeout exits 124)
mkdir -p "$work/fifo"
mkfifo "$work/fifo/system.pkf"
run --headless --data-dir "$work/fifo" --seconds 2 > /dev/null 2> "$work/ferr8"
check "a save file that is a FIFO fails the run without waiting" test $? -eq 1
check "the FIFO save is named as unreadable" contains "$work/ferr8" "not a regular file"
check "the FIFO stays as it was" test -p "$work/fifo/system.pkf"
mkdir -p "$work/fifo2"
mkfifo "$work/fifo2/prefs.json"
run --headless --data-dir "$work/fifo2" --seconds 2 > /dev/null 2> "$work/ferr9"
check "preferences that are a FIFO do not stop the start" test $? -eq 0
check "the FIFO preferences are reported" contains "$work/ferr9" "not a regular file"
run --data-dir "$work/d2" --export-save "$work/d2/system.pkf" 2> "$work/ferr10"
check "an export over the save file is refused" test $? -eq 1
check "the refusal names the save file" contains "$work/ferr10" "system.pkf"
check "the refused export leaves the save" cmp -s "$work/before.pkf" "$work/d2/system.pkf"
cp "$work/d2/prefs.json" "$work/prefs.before"
run --data-dir "$work/d2" --export-save "$work/d2/prefs.json" 2> /dev/null
check "an export over the preferences is refused" test $? -eq 1
check "the refused export leaves the preferences" cmp -s "$work/prefs.before" "$work/d2/prefs.json"
printf 'wait 1\nwait inf\n' > "$work/inf.txt"
run --headless --data-dir "$work/d3" --script "$work/inf.txt" > /dev/null 2> "$work/ferr11"
check "an endless wait is refused" test $? -eq 1
check "the refusal names the line" contains "$work/ferr11" "script line 2: wait needs a number of seconds"
run --headless --data-dir "$work/d3" --seconds 1e300 2> "$work/ferr12"
check "seconds beyond the clock are a usage error" test $? -eq 2
check "the usage error says why" contains "$work/ferr12" "more seconds than the frame clock can count"
printf 'dump\n' > "$work/early.txt"
run --headless --data-dir "$work/d3" --script "$work/early.txt" > "$work/out13" 2> "$work/ferr13"
check "a dump before the first frame is an error" test $? -eq 1
check "the error says no record is loaded" contains "$work/ferr13" "script line 1: dump: no record is loaded yet"
check "the early dump prints nothing" test ! -s "$work/out13"

# A damaged preferences file and a stale temporary file from a killed save; a wrong password setting.
mkdir -p "$work/fd5"
"$bin" --data-dir "$work/fd5" --import-save "$work/later.json" 2> /dev/null
printf '{"Lang": "ES", "rate": 3' > "$work/fd5/prefs.json"
printf 'half' > "$work/fd5/.system.pkf.tmp-Ab12Cd"
printf '{"savePassword": 7}' > "$work/fd5/config.json"
run --headless --data-dir "$work/fd5" --script "$work/later.txt" > /dev/null 2> "$work/ferr14"
check "a run with a damaged preferences file saves" contains "$work/ferr14" "Game Saved !!"
check "the damaged preferences are kept aside" test "$(cat "$work/fd5/prefs.json.unreadable")" = '{"Lang": "ES", "rate": 3'
check "the stale temporary file is removed" test ! -e "$work/fd5/.system.pkf.tmp-Ab12Cd"
check "a password setting of the wrong type is warned about" contains "$work/ferr14" "savePassword"
check "the password setting is warned about once" test "$(grep -c '"savePassword"' "$work/ferr14")" -eq 1
# A save under another password than the setting's: the key derived while the game starts is only a
# head start, so the run fails as it always has, and the file is left as it was.
cp "$work/fd5/system.pkf" "$work/fd5.before"
BREWHOLLOW_SAVE_PASSWORD=another run --headless --data-dir "$work/fd5" --script "$work/later.txt" > /dev/null 2> "$work/ferr14b"
check "a save under another password fails the run" test $? -eq 1
check "the failure says why" contains "$work/ferr14b" "wrong password or damaged file"
check "the save under another password is untouched" cmp -s "$work/fd5.before" "$work/fd5/system.pkf"

# A save file that is a link stays one, and the save reaches its target.
mkdir -p "$work/fd6/synced"
"$bin" --data-dir "$work/fd6" --import-save "$work/later.json" 2> /dev/null
mv "$work/fd6/system.pkf" "$work/fd6/synced/system.pkf"
ln -s synced/system.pkf "$work/fd6/system.pkf"
cp "$work/fd6/synced/system.pkf" "$work/linked.before"
run --headless --data-dir "$work/fd6" --script "$work/later.txt" > /dev/null 2> "$work/ferr15"
check "a linked save saves" contains "$work/ferr15" "Game Saved !!"
check "the save file is still a link" test -L "$work/fd6/system.pkf"
check "the link's target holds the new save" test -n "$(cmp "$work/linked.before" "$work/fd6/synced/system.pkf")"

# An unreadable save: the run fails with the reason, the intro stays, and the file is untouched.
mkdir -p "$work/fd7"
printf 'not a save' > "$work/fd7/system.pkf"
printf 'wait 3\npause\n' > "$work/stay.txt"
run --headless --data-dir "$work/fd7" --script "$work/stay.txt" > /dev/null 2> "$work/ferr16"
check "an unreadable save fails the run" test $? -eq 1
check "the failure says the save is kept" contains "$work/ferr16" "the save file cannot be read, and it is kept untouched"
check "the unreadable save is untouched" test "$(cat "$work/fd7/system.pkf")" = "not a save"
# A data folder that cannot be searched is an unreadable save, not a new game (run as another user
# when the tests run as root, who searches any folder). That user runs a copy of the program and the
# content from the work folder: the build may lie in a folder only its owner can enter.
mkdir -p "$work/fd8"
"$bin" --data-dir "$work/fd8" --import-save "$work/later.json" 2> /dev/null
as_user=()
user_bin="$bin"
if [ "$(id -u)" = 0 ] && command -v setpriv > /dev/null; then
  chmod 755 "$work"
  chown -R 65534:65534 "$work/fd8"
  user_bin="$work/brewhollow"
  cp "$bin" "$user_bin"
  cp -r "$(dirname "$0")/../../content" "$work/user_content"
  chmod -R a+rX "$user_bin" "$work/user_content"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work/fd8" BREWHOLLOW_CONTENT="$work/user_content")
fi
if [ "$(id -u)" != 0 ] || [ "${#as_user[@]}" -gt 0 ]; then
  chmod 600 "$work/fd8"
  timeout 60 "${as_user[@]}" "$user_bin" --headless --data-dir "$work/fd8" --seconds 2 > /dev/null 2> "$work/ferr17"
  code=$?
  chmod 700 "$work/fd8"
  check "a data folder that cannot be searched fails the run" test "$code" -eq 1
  check "it is reported as an unreadable save" contains "$work/ferr17" "the save file cannot be read"
  check "no new game was started" test "$(grep -c 'new data!!' "$work/ferr17")" -eq 0
fi

# One game per data folder: a second run or an import on a folder in use says so and changes nothing;
# an export only reads and goes on. SIGTERM ends a headless run as a close does: it saves.
mkdir -p "$work/lk"
"$bin" --data-dir "$work/lk" --import-save "$work/later.json" 2> /dev/null
"$bin" --headless --data-dir "$work/lk" --seconds 100000 > /dev/null 2> "$work/lkerr1" &
first=$!
for _ in $(seq 600); do contains "$work/lkerr1" "on save data Loaded." && break; sleep 0.05; done
sleep 0.5
cp "$work/lk/system.pkf" "$work/lk.before"
run --headless --data-dir "$work/lk" --seconds 1 > /dev/null 2> "$work/lkerr2"
check "a second run on a folder in use stops" test $? -eq 1
check "it names the folder in use" contains "$work/lkerr2" "the data folder $work/lk is in use by another run"
check "the second run does not start the game" test "$(grep -c 'on save data Loaded.' "$work/lkerr2")" -eq 0
run --data-dir "$work/lk" --import-save "$work/later.json" 2> "$work/lkerr3"
check "an import into a folder in use is refused" test $? -eq 1
check "the import's refusal names the folder" contains "$work/lkerr3" "is in use by another run"
check "the refused second run and import leave the save" cmp -s "$work/lk.before" "$work/lk/system.pkf"
run --data-dir "$work/lk" --export-save "$work/lk.json" 2> /dev/null
check "an export reads a folder in use" contains "$work/lk.json" '"tut": false'
# A headless run that takes no picture never maps the window, drawing and sound libraries.
check "a headless run without pictures maps no SDL" test "$(grep -c 'SDL' "/proc/$first/maps")" -eq 0
check "a headless run without pictures maps no JPEG library" test "$(grep -c 'libjpeg' "/proc/$first/maps")" -eq 0
# Nor, without a stored cloud session, the online module and its network and date libraries; a start
# that has a session to resume loads them.
check "a headless run without a cloud session maps no network or date library" \
  test "$(grep -cE 'brewhollow-online|libcurl|libicu' "/proc/$first/maps")" -eq 0
# The crypto library is mapped only once a save file is read, written or its key derived: the run
# with a save has it, a first start (no save, and the tutorial's pauses write none) never does.
check "a run with a save maps the crypto library" test "$(grep -c 'libcrypto' "/proc/$first/maps")" -gt 0
mkdir -p "$work/nosave"
"$bin" --headless --data-dir "$work/nosave" --seconds 100000 > /dev/null 2> "$work/nosaveerr" &
fresh=$!
for _ in $(seq 600); do contains "$work/nosaveerr" "on save data Loaded." && break; sleep 0.05; done
sleep 0.5
check "a first start has no save" contains "$work/nosaveerr" "new Save DATA"
check "a run without a save maps no crypto library" test "$(grep -c 'libcrypto' "/proc/$fresh/maps")" -eq 0
kill -TERM "$fresh"
wait "$fresh"
mkdir -p "$work/cs"
printf '{"version": 1, "url": "https://127.0.0.1:1/dav/", "user": "wren", "password": "x", "caFile": "", "playerId": "wren"}' \
  > "$work/cs/cloud-session.json"
"$bin" --headless --data-dir "$work/cs" --seconds 100000 > /dev/null 2> "$work/cserr" &
resumer=$!
for _ in $(seq 600); do contains "$work/cserr" "Cloud session not resumed" && break; sleep 0.05; done
check "a start with a stored session tries to resume it" contains "$work/cserr" "Cloud session not resumed: Network"
check "and maps the online module for it" test "$(grep -c 'brewhollow-online' "/proc/$resumer/maps")" -gt 0
kill -TERM "$resumer"
wait "$resumer"
kill -TERM "$first"
wait "$first"
check "SIGTERM ends a headless run cleanly" test $? -eq 0
check "the run stopped by SIGTERM saves first" contains "$work/lkerr1" "Game Saved !!"
check "the stopped run says why it ended" contains "$work/lkerr1" "stopped by SIGTERM"
check "the save stopped by SIGTERM is written" test -n "$(cmp "$work/lk.before" "$work/lk/system.pkf")"
run --headless --data-dir "$work/lk" --seconds 0 > /dev/null 2> /dev/null
check "the folder is free once the run has ended" test $? -eq 0
# SIGINT too (job control, so that the background run does not start with SIGINT ignored).
set -m
"$bin" --headless --data-dir "$work/lk" --seconds 100000 > /dev/null 2> "$work/lkerr4" &
second=$!
set +m
for _ in $(seq 600); do contains "$work/lkerr4" "on save data Loaded." && break; sleep 0.05; done
sleep 2
kill -INT "$second"
wait "$second"
check "SIGINT ends a headless run cleanly" test $? -eq 0
check "the run stopped by SIGINT saves first" contains "$work/lkerr4" "Game Saved !!"

# Every end of a run in play saves as a close does: the end of a headless run, a window's --seconds.
mkdir -p "$work/end"
"$bin" --data-dir "$work/end" --import-save "$work/later.json" 2> /dev/null
cp "$work/end/system.pkf" "$work/end.before"
run --headless --data-dir "$work/end" --seconds 3 > /dev/null 2> "$work/enderr1"
check "a headless run that ends in play saves" contains "$work/enderr1" "Game Saved !!"
check "the end's save is written" test -n "$(cmp "$work/end.before" "$work/end/system.pkf")"
cp "$work/end/system.pkf" "$work/end.before"
run --seconds 3 --data-dir "$work/end" > /dev/null 2> "$work/enderr2"
check "a window run ended by --seconds plays" test $? -eq 0
check "a window run ended by --seconds saves" contains "$work/enderr2" "Game Saved !!"
check "the window's save is written" test -n "$(cmp "$work/end.before" "$work/end/system.pkf")"

# A run whose last save failed fails, with the reason: a data folder that cannot be written (run as
# another user when the tests run as root, who writes anywhere).
mkdir -p "$work/ro"
"$bin" --data-dir "$work/ro" --import-save "$work/later.json" 2> /dev/null
if [ "${#as_user[@]}" -gt 0 ]; then chown -R 65534:65534 "$work/ro"; fi
if [ "$(id -u)" != 0 ] || [ "${#as_user[@]}" -gt 0 ]; then
  chmod 500 "$work/ro"
  timeout 60 "${as_user[@]}" "$user_bin" --headless --data-dir "$work/ro" --script "$work/later.txt" > /dev/null 2> "$work/roerr"
  code=$?
  chmod 700 "$work/ro"
  check "a run whose saves all failed fails" test "$code" -eq 1
  check "it says the last save failed, and why" contains "$work/roerr" "the last save failed, so this run's progress is not kept: cannot write save file: cannot create a temporary file"
fi

# The tools read regular files of a real file's size only: no device, FIFO or folder.
mkfifo "$work/fifo/script"
for src in /dev/zero "$work/fifo/script" "$work/fifo"; do
  run --headless --data-dir "$work/d3" --script "$src" > /dev/null 2> "$work/serr"
  check "a script from $src is refused" test $? -eq 1
  check "the script's refusal says why ($src)" contains "$work/serr" "cannot read the script"
  check "a script from $src starts no game" test "$(grep -c 'on save data Loaded.' "$work/serr")" -eq 0
  cp "$work/lk/system.pkf" "$work/lk.before"
  run --data-dir "$work/lk" --import-save "$src" 2> "$work/serr"
  check "an import from $src is refused" test $? -eq 1
  check "the import's refusal says why ($src)" contains "$work/serr" "not a regular file"
  check "the refused import from $src leaves the save" cmp -s "$work/lk.before" "$work/lk/system.pkf"
done
if truncate -s 100G "$work/huge.json" 2> /dev/null; then
  run --data-dir "$work/lk" --import-save "$work/huge.json" 2> "$work/serr"
  check "an import of a huge file is refused" test $? -eq 1
  check "the huge import's refusal says why" contains "$work/serr" "is larger than"
fi

# dump prints the record as a save now would write it: the same as the pause right after it writes.
if command -v python3 > /dev/null; then
  mkdir -p "$work/dm"
  python3 - "$work/later.json" > "$work/stocked.json" <<'P'
import json, sys
record = json.loads(open(sys.argv[1]).read())
goods = ["herb1", "potion_red_1", "herb2", "potion_blue_1", "herb1", "herb2"]
for i, good in enumerate(goods, 1):
    record["unlockedSpot"]["TableSpot%d" % i] = "table1"
    record["itemTable"]["TableSpot%d" % i] = good
record["storage"] = [{"name": "herb1", "num": 9}, {"name": "herb2", "num": 9}, {"name": "", "num": 1}]
print(json.dumps(record))
P
  "$bin" --data-dir "$work/dm" --import-save "$work/stocked.json" 2> /dev/null
  # Scripts of 2 to 5 rounds end at different moments of the shop's day; each ends with a dump, a pause
  # and the run's close, which write the record the dump printed.
  printf 'wait 4\n' > "$work/dump.txt"
  : > "$work/dmcmp"
  for rounds in 1 2 3 4 5; do
    printf 'click Main/Canvas/Panel/Footer/Brochure\nwait 7\ndump\npause\nresume\n' >> "$work/dump.txt"
    [ "$rounds" -ge 2 ] || continue
    rm -rf "$work/dm$rounds"
    cp -r "$work/dm" "$work/dm$rounds"
    run --headless --seed 5 --data-dir "$work/dm$rounds" --script "$work/dump.txt" --seconds 0 > "$work/dumps" 2> /dev/null
    check "the dump run of $rounds rounds plays" test $? -eq 0
    "$bin" --data-dir "$work/dm$rounds" --export-save "$work/dm.json" 2> /dev/null
    python3 - "$work/dumps" "$work/dm.json" >> "$work/dmcmp" <<'P'
import json, sys
last = [json.loads(line) for line in open(sys.argv[1])][-1]
saved = json.load(open(sys.argv[2]))
for r in (last, saved):
    r["saveDate"] = ""
print("same" if last == saved else "differs", len(last["customers"]), len(last["coins"]))
P
  done
  check "every dump is the record the pause after it writes" test "$(grep -c '^same' "$work/dmcmp")" -eq 4
  check "the dumps were taken with customers in the shop" test "$(awk '{ n += $2 } END { print n }' "$work/dmcmp")" -gt 0
fi

# A late game with everything the catalog places, in each theme: the three areas are drawn with art,
# never with the missing sprite's checker.
if command -v python3 > /dev/null; then
  content="$(dirname "$0")/../../content"
  for theme in 0 1 2 3 4 5 6 7; do
    python3 - "$work/out1" "$content" "$theme" > "$work/late$theme.json" <<'P'
import json, sys
record = json.loads(open(sys.argv[1]).read())
catalog = json.load(open(sys.argv[2] + "/catalog.json"))
themes = json.load(open(sys.argv[2] + "/themes.json"))
theme = int(sys.argv[3])
spots = record["unlockedSpot"]
for name in catalog["unlock"]:
    entry = catalog["catalog"][name]
    if entry.get("spotName"):
        spots[entry["spotName"]] = entry["item"]
for spot, items in themes.items():
    for s in list(spots):
        if s == spot or (spot == "TableSpot" and s.startswith("TableSpot")):
            spots[s] = items[theme]
record.update(tut=False, themeInd=theme, unlocked=catalog["unlock"], cashMaxLV=7, upgradeBottle=True)
print(json.dumps(record))
P
    "$bin" --data-dir "$work/art$theme" --import-save "$work/late$theme.json" 2> "$work/aerr$theme"
    check "the late game of theme $theme imports" test $? -eq 0
    printf 'wait 4\nshot %s\nclick Main/Canvas/Panel/Buttons/ButtonPot\nwait 1.5\nshot %s\nclick Main/Canvas/Panel/Buttons/ButtonPlant\nwait 1.5\nshot %s\n' \
      "$work/shop$theme.png" "$work/pot$theme.png" "$work/plant$theme.png" > "$work/art.txt"
    run --headless --size 270x480 --data-dir "$work/art$theme" --script "$work/art.txt" --seconds 0 > /dev/null 2> "$work/aerr$theme"
    check "the late game of theme $theme is shot in its three areas" test $? -eq 0 -a -s "$work/plant$theme.png"
    check "the late game of theme $theme draws no missing sprite" test "$(grep -c "is not in sprites.json\|the emoji font draws nothing" "$work/aerr$theme")" -eq 0
  done
fi

echo "$passed passed, $failed failed"
test "$failed" -eq 0
