#pragma once
// The largest block grid the program takes, and the test that a grid loaded
// from a project can be screened and kriged on.
//
// Screening keeps, for every envelope, one list of runs per row of blocks
// (bench and row) and one mark per column; kriging visits every block. A grid
// is therefore limited in its blocks and in its rows, so that what one
// screening allocates for it stays within a few hundred megabytes and a
// fraction of a second: at most 2^24 = 16,777,216 blocks (256 x 256 x 256, or
// 4096 x 4096 x 1), of which at most 2^20 = 1,048,576 rows (benches x rows).

#include "platform/core/Types.h"

#include <cstdint>

constexpr std::int64_t kMaxGridBlocks = std::int64_t{1} << 24;
constexpr std::int64_t kMaxGridRows = std::int64_t{1} << 20;
// Block discretisation points per axis, as the block-grid page accepts them.
constexpr LONG kMinDiscretisation = 1;
constexpr LONG kMaxDiscretisation = 100;

// One axis of a grid: block size, discretisation points and 0-based index range.
struct GridLimitAxis
{
    double dBlockSize;
    LONG nDiscretisation;
    LONG nMinIndex;
    LONG nMaxIndex;
};

// Blocks along an axis, whichever way its index range is stored: |largest - smallest| + 1.
std::int64_t AxisBlockCount(LONG nMinIndex, LONG nMaxIndex);

// Blocks and rows of a grid of nx x ny x nz blocks within the limits above.
bool IsWithinGridLimits(std::int64_t nx, std::int64_t ny, std::int64_t nz);

// Finite block sizes, X and Y above 0 and Z not 0 (a negative Z size numbers
// the benches downwards), the discretisation within its range, and blocks and
// rows within the limits above.
bool IsUsableGrid(const GridLimitAxis& x, const GridLimitAxis& y, const GridLimitAxis& z);
