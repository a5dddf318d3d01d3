#pragma once
// The grid the fixed-column readers' targets rasterise onto, chosen by the
// input's first bytes: up to 32 x 32 x 8 blocks from a small smallest index,
// block sizes from a short list, benches numbered either way and an origin
// near 0, so that runs reach past every edge of the grid.

#include "data/BlockModel.h"
#include "data/BlockRuns.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>

// Bytes of the input that the grid takes.
constexpr std::size_t kGridBytes = 4;

inline void ChooseGrid(const std::uint8_t* data, BlockModel& model)
{
    static constexpr double kSizes[] = {0.5, 1.0, 2.5, 10.0};
    const LONG nFirst = 1 + data[0] % 3;
    const LONG nx = 1 + data[1] % 32;
    const LONG ny = 1 + data[2] % 32;
    const LONG nz = 1 + data[3] % 8;
    const double dSize = kSizes[data[0] / 4 % 4];
    const double dSizeZ = data[0] & 0x40 ? -dSize : dSize;
    const double dOrigin = data[0] & 0x80 ? -3.5 : 0.0;
    model.setGridA(dSize, dSize, dSizeZ, dOrigin, dOrigin, dOrigin, nFirst, nFirst, nFirst, nFirst + nx - 1,
                   nFirst + ny - 1, nFirst + nz - 1);
}

// The grid of the input's first bytes, and the rest of the input written to the
// file of that name; false when the input is too short to choose a grid.
inline bool TakeGridAndFile(const std::uint8_t* data, std::size_t size, const char* pszName,
                            BlockModel& model, CString& strPath)
{
    if (size < kGridBytes)
        return false;
    PrepareFuzzRun();
    ChooseGrid(data, model);
    strPath = WriteFuzzInput(data + kGridBytes, size - kGridBytes, pszName);
    return true;
}

// Every run of every envelope within the grid's columns, first not after
// last, and every row list of the grid's shape.
inline void CheckRuns(const GridRuns& runs, const VelBlocksGrid& grid)
{
    if (!runs.IsEmpty() && runs.GetSize() != GetBenchCount(grid))
        FuzzFinding("an envelope's runs do not have the grid's benches");
    for (const BenchRuns& bench : runs)
    {
        if (bench.GetSize() != GetRowCount(grid))
            FuzzFinding("an envelope's bench does not have the grid's rows");
        for (const RowRuns& row : bench)
        {
            if (row.GetSize() % 2 != 0)
                FuzzFinding("a row holds half a run");
            for (INT_PTR i = 0; i + 1 < row.GetSize(); i += 2)
                if (row[i] > row[i + 1] || row[i] < grid.m_nMinIndexX || row[i + 1] > grid.m_nMaxIndexX)
                    FuzzFinding("a run lies outside the grid or ends before it starts");
        }
    }
}
