#!/usr/bin/env bash
# Fails when a source file includes a folder above its own layer, or when the
# computing core or the framework stand-in without UI includes a Qt header.
# Usage: check-layers.sh [source root]   (default: the repository)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

core_chain=(platform/core data/base_classes data statistics kriging simulation)
ui_folders=(app view dialogs/analysis dialogs/estimation dialogs/project)

# What each folder may include, its own folder always among them.
declare -A allowed qt_allowed
chain=""
for folder in "${core_chain[@]}"; do
    chain="$chain $folder"
    allowed[$folder]="$chain"
done
allowed[platform/qt]="platform/core platform/qt"
qt_allowed[platform/qt]=1
for folder in "${ui_folders[@]}"; do
    allowed[$folder]="${allowed[simulation]} platform/qt ${ui_folders[*]}"
    qt_allowed[$folder]=1
done

status=0
for folder in "${!allowed[@]}"; do
    [ -d "$folder" ] || continue
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -f "$file" ] || continue
        while IFS= read -r included; do
            case "$included" in
            \<Q*)
                if [ -z "${qt_allowed[$folder]:-}" ]; then
                    echo "$file: includes the Qt header $included below the user interface"
                    status=1
                fi
                continue ;;
            \<platform/* | \<data/* | \<statistics/* | \<kriging/* | \<simulation/* | \<app/* | \<view/* | \<dialogs/*) ;;
            \<*) continue ;;
            esac
            path="${included:1:${#included}-2}"
            target="$(dirname "$path")"
            [ "$target" = "." ] && target="$folder"
            case " ${allowed[$folder]} " in
            *" $target "*) ;;
            *) echo "$file: includes $path, which $folder may not include"
               status=1 ;;
            esac
        done < <(sed -n -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^">]*[">]).*/\1/p' "$file")
    done
done
exit $status
