#!/usr/bin/env bash
# `make picture` makes and copies nothing outside the checkout (its build
# folder included): every folder its commands make and every file they copy
# to lies below the checkout, as `make -n` lists them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
commands=$(make -s -n -C "$root" picture)
status=0
while read -r verb rest; do
    case "$verb" in
    mkdir | cp) ;;
    *) continue ;;
    esac
    target=${rest##* }
    [[ $target == /* ]] || target="$root/$target"
    case "$(realpath -m "$target")/" in
    "$root"/*) ;;
    *)
        echo "make picture writes outside the checkout: $verb $rest"
        status=1
        ;;
    esac
done <<<"$commands"
exit "$status"
