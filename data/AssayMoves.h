#pragma once
// When the project's list of assays is edited, every per-assay array is rebuilt
// in the new order, so that no entry ends up attached to another assay.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"

#include <utility>
#include <vector>

// For each assay of the new list, its index in the old list, or kNewAssay.
using AssayMoves = std::vector<INT_PTR>;
inline constexpr INT_PTR kNewAssay = -1;

// Entry i of the result is the old entry moves[i]; a new assay's entry, or one
// the old array never held, is newEntry(i).
template <class T, class ARG, class NewEntry>
void MoveAssayEntries(CArray<T, ARG>& entries, const AssayMoves& moves, NewEntry&& newEntry)
{
    CArray<T, ARG> moved;
    moved.SetSize(static_cast<INT_PTR>(moves.size()));
    for (INT_PTR i = 0; i < moved.GetSize(); ++i)
    {
        const INT_PTR from = moves[static_cast<size_t>(i)];
        // Each old index appears at most once, so an entry can be taken rather than copied.
        if (from >= 0 && from < entries.GetSize())
            moved[i] = std::move(entries[from]);
        else
            moved[i] = newEntry(i);
    }
    entries = std::move(moved);
}

// The same with value-initialised new entries.
template <class T, class ARG> void MoveAssayEntries(CArray<T, ARG>& entries, const AssayMoves& moves)
{
    MoveAssayEntries(entries, moves, [](INT_PTR) { return T(); });
}
