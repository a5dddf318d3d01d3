#!/usr/bin/env bash
# The README's picture of the demo project, opened from a projects folder:
#   tools/make-picture.sh picture.png build-projects-folder [user-folder]
# Without a user folder the demo is copied into the build's projects folder,
# made when missing. A user folder must exist and hold no demo.vtd: the demo is
# copied into it for the picture alone and taken out again, so that the folder
# ends as it was and no file of the user's is ever replaced. SCREENSHOT names
# the command that takes the picture (tools/screenshot.sh unless given).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
picture=$1
build_folder=$2
user_folder=${3:-}
if [[ -n ${SCREENSHOT:-} ]]; then
    read -ra screenshot <<<"$SCREENSHOT"
else
    screenshot=(bash "$root/tools/screenshot.sh")
fi

if [[ -z $user_folder ]]; then
    mkdir -p "$build_folder"
    cp "$root/examples/demo.vtd" "$build_folder/demo.vtd"
    SCREEN=1280x720 VELTRIX_GRAPH=variogram "${screenshot[@]}" "$picture" "$build_folder/demo.vtd"
    exit 0
fi

if [[ ! -d $user_folder ]]; then
    echo "make picture: the folder $user_folder does not exist; PICTURE_FOLDER names a folder of your own" >&2
    exit 1
fi
copy="$user_folder/demo.vtd"
if [[ -e $copy || -L $copy ]]; then
    echo "make picture: $copy exists and is left as it is; give a folder without a demo.vtd" >&2
    exit 1
fi
cp "$root/examples/demo.vtd" "$copy"
trap 'rm -f "$copy"' EXIT
SCREEN=1280x720 VELTRIX_GRAPH=variogram "${screenshot[@]}" "$picture" "$copy"
