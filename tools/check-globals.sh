#!/usr/bin/env bash
# Fails when a file of the computing core or of the framework stand-in reads
# one of the program's record globals outside the files of the commands that
# the document calls: code below a command reads the records it is given.
# Declarations (extern) and comments are not reads.
# Usage: check-globals.sh [source root]   (default: the repository)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

globals='g_compositeSet|g_projectSettings|g_histogramSettings|g_correlationSettings|g_krigeSettings|g_blockModel|g_envelopeSet|g_simulationWrapper'
folders=(platform data statistics kriging simulation)

# The commands the document calls: each reads the globals at its entry and passes them down as records.
entry_files=(
    statistics/CompositeSetHistograms.cpp
    statistics/CompositeSetScattergrams.cpp
    statistics/CompositeSetVariograms.cpp
    kriging/BlockModelEstimation.cpp
    kriging/BlockModelFileEstimation.cpp
    simulation/CSimulationWrapper.cpp
)
# The file that defines them, in their order of construction.
defining_file=simulation/CoreGlobals.cpp

# Each line of a C++ file with its comments and the insides of its string and
# character literals taken out, so that the line numbers stay.
code_only() {
    awk '
    {
        out = ""; i = 1; n = length($0)
        while (i <= n) {
            c = substr($0, i, 1); d = substr($0, i, 2)
            if (in_comment) {
                if (d == "*/") { in_comment = 0; i += 2 } else i++
                continue
            }
            if (d == "//") break
            if (d == "/*") { in_comment = 1; i += 2; continue }
            if (c == "\"" || c == "\047") {
                quote = c; i++
                while (i <= n) {
                    c = substr($0, i, 1)
                    if (c == "\\") { i += 2; continue }
                    i++
                    if (c == quote) break
                }
                out = out quote quote
                continue
            }
            out = out c; i++
        }
        print out
    }' "$1"
}

status=0
while IFS= read -r file; do
    case " ${entry_files[*]} " in
    *" $file "*) continue ;;
    esac
    [ "$file" = "$defining_file" ] && continue
    while IFS=: read -r line text; do
        [[ "$text" =~ ^[[:space:]]*extern[[:space:]] ]] && continue
        name="$(grep -oE "(^|[^A-Za-z0-9_])($globals)([^A-Za-z0-9_]|$)" <<< "$text" | head -n 1 |
                grep -oE "$globals")"
        echo "$file:$line: reads $name, which only a command's entry may read"
        status=1
    done < <(code_only "$file" | grep -nE "(^|[^A-Za-z0-9_])($globals)([^A-Za-z0-9_]|$)" || true)
done < <(find "${folders[@]}" \( -name '*.h' -o -name '*.cpp' \) -type f 2>/dev/null | sort)
exit $status
