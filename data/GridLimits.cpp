#include "data/GridLimits.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

std::int64_t AxisBlockCount(LONG nMinIndex, LONG nMaxIndex)
{
    return std::llabs(static_cast<std::int64_t>(nMaxIndex) - nMinIndex) + 1;
}

bool IsUsableGrid(const GridLimitAxis& x, const GridLimitAxis& y, const GridLimitAxis& z)
{
    for (const GridLimitAxis* axis : {&x, &y, &z})
        if (!std::isfinite(axis->dBlockSize) || axis->nDiscretisation < kMinDiscretisation ||
            axis->nDiscretisation > kMaxDiscretisation)
            return false;
    if (!(x.dBlockSize > 0.0) || !(y.dBlockSize > 0.0) || z.dBlockSize == 0.0)
        return false;
    const std::int64_t nx = AxisBlockCount(x.nMinIndex, x.nMaxIndex);
    const std::int64_t ny = AxisBlockCount(y.nMinIndex, y.nMaxIndex);
    const std::int64_t nz = AxisBlockCount(z.nMinIndex, z.nMaxIndex);
    return IsWithinGridLimits(nx, ny, nz);
}

bool IsWithinGridLimits(std::int64_t nx, std::int64_t ny, std::int64_t nz)
{
    // Each count bounded first, so that no product leaves 64 bits.
    if (nx > kMaxGridBlocks || ny > kMaxGridRows || nz > kMaxGridRows || ny * nz > kMaxGridRows)
        return false;
    return nx * ny * nz <= kMaxGridBlocks;
}
