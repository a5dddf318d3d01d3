#!/usr/bin/env bash
# Installs the missing Debian packages of the lists given, files of one package
# a line (tools/debian-packages-run.txt and tools/debian-packages-test.txt when
# none is given):
#
#   tools/install-deps.sh [list...]
#
# With VELTRIX_LIST_PACKAGES set it installs nothing and prints every package of
# the lists, installed or not, one a line: what it would install on a machine
# that has none of them (tools/check-run-installs-no-test-packages.sh asks so).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- "$here/debian-packages-run.txt" "$here/debian-packages-test.txt"
wanted=()
for list in "$@"; do
    [ -f "$list" ] || { echo "install-deps: no package list $list" >&2; exit 1; }
    mapfile -t -O ${#wanted[@]} wanted < <(grep -v -E '^\s*(#|$)' "$list")
done
if [ -n "${VELTRIX_LIST_PACKAGES:-}" ]; then
    printf '%s\n' "${wanted[@]}"
    exit 0
fi
missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
