#!/usr/bin/env bash
# Installs the program from a build directory into a scratch prefix and checks
# that a desktop would open a ".vtd" project with it: the desktop entry is valid
# and names the program and the file type, the icon is there, and the installed
# file type makes a ".vtd" file a Veltrix+ project. Needs no desktop session.
#   tools/check-install.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
mime_type=application/x-veltrix-project

fail() {
    echo "check-install: $*" >&2
    exit 1
}

cmake --build "$build" --target veltrix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"

[ -x "$prefix/bin/veltrix" ] || fail "no program in $prefix/bin"
entry=$prefix/share/applications/veltrix.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=veltrix %f' "$entry" || fail "the desktop entry does not pass the file to the program"
grep -qx "MimeType=$mime_type;" "$entry" || fail "the desktop entry does not take the project type"
[ -f "$prefix/share/icons/hicolor/scalable/apps/veltrix.svg" ] || fail "no icon"

# The file type as a desktop sees it: the installed tree's database only.
export XDG_DATA_HOME=$work/no-home XDG_DATA_DIRS=$prefix/share
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
update-mime-database "$prefix/share/mime"
printf '\xf6\x03\x00\x00' > "$work/project.vtd"
found=$(xdg-mime query filetype "$work/project.vtd")
[ "$found" = "$mime_type" ] || fail "a .vtd file is of type '$found', not $mime_type"
echo "check-install: the program, its desktop entry, icon and the $mime_type type install"
