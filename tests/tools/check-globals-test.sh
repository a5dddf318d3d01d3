#!/usr/bin/env bash
# The record-globals check accepts a small copy of the tree, in which only a
# command's entry file reads the globals, and refuses each read of a global
# planted below a command; a declaration or a comment planted there passes.
set -uo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$source_root/tools/check-globals.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A command's entry, the run and the block writer below it, the headers that
# declare the globals, and a header of the framework stand-in.
copied=(
    kriging/BlockModelEstimation.cpp
    kriging/GridBlockWalk.cpp
    kriging/BlockModelOutput.cpp
    data/BlockModel.h
    data/EnvelopeSet.h
    data/ProjectSettings.h
    statistics/HistogramSettings.h
    statistics/DirectionDrawing.cpp
    platform/core/Globals.h
)

make_tree() {
    local copy
    rm -rf "$work/tree"
    for copy in "${copied[@]}"; do
        mkdir -p "$work/tree/$(dirname "$copy")"
        cp "$source_root/$copy" "$work/tree/$copy"
    done
    mkdir -p "$work/tree/data/base_classes" "$work/tree/app"
    printf '#pragma once\nclass VelStream;\n' > "$work/tree/data/base_classes/VelStream.h"
    # The document may read every global.
    printf '#include "data/BlockModel.h"\nvoid Estimate() { g_blockModel.EstimateBlocks(); }\n' \
        > "$work/tree/app/Commands.cpp"
    cd "$work/tree"
}

failures=0
make_tree
if ! "$check" "$work/tree" > "$work/out"; then
    echo "FAIL: a clean tree was refused:"; cat "$work/out"; failures=1
fi
if ! grep -q "g_krigeSettings" kriging/BlockModelEstimation.cpp; then
    echo "FAIL: the copied entry file reads no global, so the tree shows no allowed read"; failures=1
fi

# file | line planted in it
refused=(
    'kriging/GridBlockWalk.cpp|    const int nDebug = g_krigeSettings.m_nDebugLevel;'
    'kriging/BlockModelOutput.cpp|int Width() { return DefineMaxOutputBlockLength(g_krigeSettings); }'
    'statistics/DirectionDrawing.cpp|    const int a = g_projectSettings.m_nActiveItem;'
    'data/BlockModel.h|inline bool HasEnvelopes() { return g_envelopeSet.m_nNbEnvelopes > 0; }'
    'data/base_classes/VelStream.h|inline int Blocks() { return g_blockModel.m_nMaxIndexX; }'
    'platform/core/Globals.h|inline bool Done() { return g_simulationWrapper.isSimulationDone(); }'
    'simulation/CSimulationRun.cpp|    g_compositeSet.SortZ(0, 10, TRUE);'
    'data/EnvelopeSet.h|/* closed */ inline void Clear() { g_histogramSettings.ClearHistograms(); }'
    'data/ProjectSettings.h|inline const char* Url() { return "http://x"; } auto& c = g_correlationSettings;'
    'data/ProjectSettings.h|int externalCount = g_compositeSet.m_nNbComposites;'
)
for entry in "${refused[@]}"; do
    file="${entry%%|*}"
    line="${entry#*|}"
    make_tree
    mkdir -p "$(dirname "$file")"
    echo "$line" >> "$file"
    if "$check" "$work/tree" > "$work/out"; then
        echo "FAIL: '$line' in $file was accepted"; failures=1
    elif ! grep -q "^$file:$(wc -l < "$file"):" "$work/out"; then
        echo "FAIL: '$line' in $file was refused without naming its line:"; cat "$work/out"; failures=1
    fi
done

accepted=(
    'kriging/GridBlockWalk.cpp|extern KrigeSettings g_krigeSettings;'
    'kriging/GridBlockWalk.cpp|    // The settings are those of g_krigeSettings when the document runs.'
    'statistics/DirectionDrawing.cpp|/* The graph of g_projectSettings,\n   as g_compositeSet holds it. */'
    'data/BlockModel.h|    CString m_strNote = "g_envelopeSet";'
    'data/BlockModel.h|    int m_g_blockModel = g_blockModelCount;'
)
for entry in "${accepted[@]}"; do
    file="${entry%%|*}"
    line="${entry#*|}"
    make_tree
    printf '%b\n' "$line" >> "$file"
    if ! "$check" "$work/tree" > "$work/out"; then
        echo "FAIL: '$line' in $file was refused:"; cat "$work/out"; failures=1
    fi
done
exit $failures
