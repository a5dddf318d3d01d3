#pragma once
// Runs of block columns: per bench, per row of a grid, the blocks of an
// envelope as pairs (first column, last column), both inclusive, absolute
// 0-based column indices, stored one after the other in one list per row.
// Benches and rows are counted from the grid's smallest Z and Y index.

#include "data/base_classes/VelBlocksGrid.h"
#include "platform/core/CArray.h"
#include "platform/core/Types.h"

#include <vector>

using RowRuns = CArray<int>;
using BenchRuns = CArray<RowRuns>;
using GridRuns = CArray<BenchRuns>;

// Blocks along X, Y and Z: largest - smallest index + 1, or 0 when the
// largest index lies below the smallest (such a grid holds no block).
INT_PTR GetColumnCount(const VelBlocksGrid& grid);
INT_PTR GetRowCount(const VelBlocksGrid& grid);
INT_PTR GetBenchCount(const VelBlocksGrid& grid);
bool IsBlockInGrid(const VelBlocksGrid& grid, LONG ix, LONG iy, LONG iz);

// A bench of empty rows, and the grid's benches of empty rows.
BenchRuns MakeEmptyBench(const VelBlocksGrid& grid);
GridRuns MakeEmptyRuns(const VelBlocksGrid& grid);

// Marks along one row, one per column from the smallest X index; NO_MARK for
// a column that belongs to nothing.
constexpr int NO_MARK = -1;

// Calls onRun(mark, first, last) for each maximal stretch of equal marks other
// than NO_MARK, in column order, with absolute column indices.
template <class OnRun> void ForEachMarkedRun(const std::vector<int>& marks, int nFirstColumn, OnRun onRun)
{
    const int count = static_cast<int>(marks.size());
    for (int k = 0; k < count; ++k)
    {
        const int mark = marks[static_cast<size_t>(k)];
        if (mark == NO_MARK)
            continue;
        const int first = k;
        while (k + 1 < count && marks[static_cast<size_t>(k) + 1] == mark)
            ++k;
        onRun(mark, nFirstColumn + first, nFirstColumn + k);
    }
}
