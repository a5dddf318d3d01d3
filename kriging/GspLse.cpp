#include "kriging/GspLse.h"

#include <cmath>

namespace
{
bool IsGoodPivot(double dPivot)
{
    // Written so that a NaN pivot fails too.
    const double dMagnitude = std::fabs(dPivot);
    return dMagnitude > kSmallestPivot && dMagnitude < kLargestPivot;
}
} // namespace

LONG GspLse(LONG nOrder, KrigingMatrix& matrix, std::span<double> rhs)
{
    const std::size_t n = nOrder > 0 ? static_cast<std::size_t>(nOrder) : 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        const double dPivot = matrix(i, i);
        if (!IsGoodPivot(dPivot))
            return static_cast<LONG>(i + 1);
        const double* const pColumnI = matrix.Column(i);
        for (std::size_t j = i + 1; j < n; ++j)
        {
            const double dFactor = pColumnI[j] / dPivot;
            double* const pColumnJ = matrix.Column(j);
            for (std::size_t r = j; r < n; ++r)
                pColumnJ[r] -= dFactor * pColumnI[r];
            rhs[j] -= dFactor * rhs[i];
        }
    }
    for (std::size_t m = n; m-- > 0;)
    {
        const double* const pColumnM = matrix.Column(m);
        rhs[m] /= pColumnM[m];
        for (std::size_t j = 0; j < m; ++j)
            rhs[j] -= rhs[m] * matrix(m, j);
    }
    return 0;
}
