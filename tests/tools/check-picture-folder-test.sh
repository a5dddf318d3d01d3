#!/usr/bin/env bash
# `make picture` shows the demo from the build's projects folder, or from a
# folder of the user's (PICTURE_FOLDER) that it leaves as it found it: it makes
# no folder there or in the build, replaces no file and leaves no copy behind.
# The picture's own command is replaced by a stand-in that notes what it was
# asked to open and whether that file was there.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/stand-in.sh" <<'STANDIN'
#!/usr/bin/env bash
[[ -f $2 ]] && echo "opened $2" >>"$STAND_IN_LOG"
echo picture >"$1"
exit "${STAND_IN_STATUS:-0}"
STANDIN
status=0
fail() {
    echo "$1"
    status=1
}
# run <case> [user folder]: the script with the stand-in; its exit status in $ran.
run() {
    local case_dir="$work/$1"
    mkdir -p "$case_dir"
    ran=0
    STAND_IN_LOG="$case_dir/log" SCREENSHOT="bash $work/stand-in.sh" \
        bash "$root/tools/make-picture.sh" "$case_dir/picture.png" "$case_dir/build/projects" "${2:-}" \
        >"$case_dir/out" 2>&1 || ran=$?
}

# The build's own folder, made and given the demo.
run default
[[ $ran == 0 ]] || fail "default: exit status $ran"
cmp -s "$root/examples/demo.vtd" "$work/default/build/projects/demo.vtd" || fail "default: no demo in the build folder"
grep -qx "opened $work/default/build/projects/demo.vtd" "$work/default/log" || fail "default: the demo was not opened"

# A folder of the user's: the demo is there while the picture is taken, then gone.
mkdir "$work/mine"
run user "$work/mine"
[[ $ran == 0 ]] || fail "user folder: exit status $ran"
grep -qx "opened $work/mine/demo.vtd" "$work/user/log" || fail "user folder: the demo was not opened from it"
[[ -z $(ls -A "$work/mine") ]] || fail "user folder: left holding $(ls -A "$work/mine")"
[[ ! -e $work/user/build/projects ]] || fail "user folder: the build's projects folder was made"
[[ -f $work/user/picture.png ]] || fail "user folder: no picture"

# The picture fails: the copy is taken out all the same.
mkdir "$work/mine-failing"
STAND_IN_STATUS=1 run failing "$work/mine-failing"
[[ $ran != 0 ]] || fail "failed picture: reported as made"
[[ -z $(ls -A "$work/mine-failing") ]] || fail "failed picture: the copy stayed in the user's folder"

# A demo.vtd of the user's is never replaced: refused with a message, nothing taken.
mkdir "$work/taken"
echo "the user's own" >"$work/taken/demo.vtd"
run taken "$work/taken"
[[ $ran != 0 ]] || fail "taken name: not refused"
grep -q "demo.vtd exists" "$work/taken/out" || fail "taken name: no message"
[[ $(cat "$work/taken/demo.vtd") == "the user's own" ]] || fail "taken name: the user's file was changed"
[[ ! -e $work/taken/log && ! -e $work/taken/picture.png ]] || fail "taken name: a picture was taken"
[[ ! -e $work/taken/build/projects ]] || fail "taken name: the build's projects folder was made"

# A folder that is not there is not made.
run missing "$work/not-there"
[[ $ran != 0 ]] || fail "missing folder: not refused"
[[ ! -e $work/not-there ]] || fail "missing folder: made"

# make passes the user's folder on, and its own commands copy nothing themselves.
commands=$(make -s -n -C "$root" picture PICTURE_FOLDER="$work/mine")
grep -q "tools/make-picture.sh docs/main-window.png build/projects \"$work/mine\"" <<<"$commands" ||
    fail "make picture does not hand PICTURE_FOLDER to tools/make-picture.sh"
if grep -qE '^(mkdir|cp) ' <<<"$commands"; then fail "make picture copies or makes folders itself"; fi
exit "$status"
