#include "kriging/LagSums.h"

#include <algorithm>
#include <cstddef>

bool SumOverLags(const std::array<int, 3>& anPoints, const LagPlaneFill& fillPlane,
                 std::vector<double>& pointSums)
{
    const std::size_t nx = static_cast<std::size_t>(std::max(anPoints[0], 1));
    const std::size_t ny = static_cast<std::size_t>(std::max(anPoints[1], 1));
    const std::size_t nz = static_cast<std::size_t>(std::max(anPoints[2], 1));
    const std::size_t nLagsY = 2 * ny - 1;
    const std::size_t nLagsZ = 2 * nz - 1;
    std::vector<double> plane(nLagsY * nLagsZ);
    // For the plane in hand: per point row j and lag c, the sum over the lags b
    // that reach the grid from j; then per point (j, k), that over the lags c too.
    std::vector<double> rowSums(ny * nLagsZ);
    std::vector<double> planeSums(ny * nz);
    pointSums.assign(nx * ny * nz, 0.0);
    const int nFirstLag = 1 - static_cast<int>(nx);
    for (int a = nFirstLag; a <= -nFirstLag; ++a)
    {
        if (!fillPlane(a, plane))
            return false;
        for (std::size_t j = 0; j < ny; ++j)
            for (std::size_t c = 0; c < nLagsZ; ++c)
            {
                double dSum = 0.0;
                // The lag from row j to row q is q - j, at index q - j + ny - 1.
                for (std::size_t q = 0; q < ny; ++q)
                    dSum += plane[(q + ny - 1 - j) * nLagsZ + c];
                rowSums[j * nLagsZ + c] = dSum;
            }
        for (std::size_t j = 0; j < ny; ++j)
            for (std::size_t k = 0; k < nz; ++k)
            {
                double dSum = 0.0;
                for (std::size_t q = 0; q < nz; ++q)
                    dSum += rowSums[j * nLagsZ + q + nz - 1 - k];
                planeSums[j * nz + k] = dSum;
            }
        // The lag a reaches the grid from the points i with 0 <= i + a < nx.
        const std::size_t iFirst = static_cast<std::size_t>(std::max(-a, 0));
        const std::size_t iEnd = nx - static_cast<std::size_t>(std::max(a, 0));
        for (std::size_t i = iFirst; i < iEnd; ++i)
        {
            double* const pSums = pointSums.data() + i * ny * nz;
            for (std::size_t p = 0; p < ny * nz; ++p)
                pSums[p] += planeSums[p];
        }
    }
    return true;
}
