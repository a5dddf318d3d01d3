#include "data/BlockRuns.h"

#include <algorithm>

namespace
{
INT_PTR AxisCount(LONG nMin, LONG nMax)
{
    return std::max<INT_PTR>(0, static_cast<INT_PTR>(nMax) - nMin + 1);
}
} // namespace

INT_PTR GetColumnCount(const VelBlocksGrid& grid)
{
    return AxisCount(grid.m_nMinIndexX, grid.m_nMaxIndexX);
}

INT_PTR GetRowCount(const VelBlocksGrid& grid)
{
    return AxisCount(grid.m_nMinIndexY, grid.m_nMaxIndexY);
}

INT_PTR GetBenchCount(const VelBlocksGrid& grid)
{
    return AxisCount(grid.m_nMinIndexZ, grid.m_nMaxIndexZ);
}

bool IsBlockInGrid(const VelBlocksGrid& grid, LONG ix, LONG iy, LONG iz)
{
    return ix >= grid.m_nMinIndexX && ix <= grid.m_nMaxIndexX && iy >= grid.m_nMinIndexY &&
           iy <= grid.m_nMaxIndexY && iz >= grid.m_nMinIndexZ && iz <= grid.m_nMaxIndexZ;
}

BenchRuns MakeEmptyBench(const VelBlocksGrid& grid)
{
    BenchRuns bench;
    bench.SetSize(GetRowCount(grid));
    return bench;
}

GridRuns MakeEmptyRuns(const VelBlocksGrid& grid)
{
    const BenchRuns bench = MakeEmptyBench(grid);
    GridRuns runs;
    runs.SetSize(GetBenchCount(grid));
    for (BenchRuns& each : runs)
        each = bench;
    return runs;
}
