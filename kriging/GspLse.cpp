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

std::size_t OrderOf(LONG nOrder)
{
    return nOrder > 0 ? static_cast<std::size_t>(nOrder) : 0;
}

void BackSubstitute(std::size_t n, const KrigingMatrix& matrix, std::span<double> rhs)
{
    for (std::size_t m = n; m-- > 0;)
    {
        rhs[m] /= matrix(m, m);
        for (std::size_t j = 0; j < m; ++j)
            rhs[j] -= rhs[m] * matrix(m, j);
    }
}
} // namespace

LONG GspLse(LONG nOrder, KrigingMatrix& matrix, std::span<double> rhs)
{
    const std::size_t n = OrderOf(nOrder);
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
    BackSubstitute(n, matrix, rhs);
    return 0;
}

void GspLseSolveEliminated(LONG nOrder, const KrigingMatrix& matrix, std::span<double> rhs)
{
    // Column i below its pivot is final once step i starts: its factors are
    // those the elimination divided out.
    const std::size_t n = OrderOf(nOrder);
    for (std::size_t i = 0; i < n; ++i)
    {
        const double dPivot = matrix(i, i);
        const double* const pColumnI = matrix.Column(i);
        for (std::size_t j = i + 1; j < n; ++j)
        {
            const double dFactor = pColumnI[j] / dPivot;
            rhs[j] -= dFactor * rhs[i];
        }
    }
    BackSubstitute(n, matrix, rhs);
}
