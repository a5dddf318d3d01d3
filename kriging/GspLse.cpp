#include "kriging/GspLse.h"

#include <cmath>
#include <cstring>

// The elimination's inner loop runs on as many numbers at a time as the
// processor takes. Each element is updated by itself, a product then a
// difference, never fused (the file is built without contraction), so every
// width gives the same numbers bit for bit as one at a time.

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

// Two and four numbers at a time.
typedef double TwoLanes __attribute__((vector_size(2 * sizeof(double))));
typedef double FourLanes __attribute__((vector_size(4 * sizeof(double))));

// pTarget[r] -= dFactor * pSource[r] for r in [nFirst, nEnd), a vector of Lanes at a time.
template <class Lanes>
[[gnu::always_inline]] inline void SubtractMultiple(double* __restrict pTarget,
                                                    const double* __restrict pSource, double dFactor,
                                                    std::size_t nFirst, std::size_t nEnd)
{
    constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(double);
    Lanes factor;
    for (std::size_t k = 0; k < kLanes; ++k)
        factor[k] = dFactor;
    std::size_t r = nFirst;
    for (; r + kLanes <= nEnd; r += kLanes)
    {
        Lanes target;
        Lanes source;
        std::memcpy(&target, pTarget + r, sizeof target);
        std::memcpy(&source, pSource + r, sizeof source);
        target -= factor * source;
        std::memcpy(pTarget + r, &target, sizeof target);
    }
    for (; r < nEnd; ++r)
        pTarget[r] -= dFactor * pSource[r];
}

template <class Lanes>
[[gnu::always_inline]] inline LONG Eliminate(std::size_t n, KrigingMatrix& matrix, std::span<double> rhs)
{
    for (std::size_t i = 0; i < n; ++i)
    {
        const double dPivot = matrix(i, i);
        if (!IsGoodPivot(dPivot))
            return static_cast<LONG>(i + 1);
        const double* const pColumnI = matrix.Column(i);
        for (std::size_t j = i + 1; j < n; ++j)
        {
            const double dFactor = pColumnI[j] / dPivot;
            SubtractMultiple<Lanes>(matrix.Column(j), pColumnI, dFactor, j, n);
            rhs[j] -= dFactor * rhs[i];
        }
    }
    return 0;
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] LONG EliminateWide(std::size_t n, KrigingMatrix& matrix, std::span<double> rhs)
{
    return Eliminate<FourLanes>(n, matrix, rhs);
}

bool HasWideLanes()
{
    static const bool bWide = __builtin_cpu_supports("avx2");
    return bWide;
}
#endif

LONG EliminateLowerTriangle(std::size_t n, KrigingMatrix& matrix, std::span<double> rhs)
{
#if defined(__x86_64__)
    if (HasWideLanes())
        return EliminateWide(n, matrix, rhs);
#endif
    return Eliminate<TwoLanes>(n, matrix, rhs);
}
} // namespace

LONG GspLse(LONG nOrder, KrigingMatrix& matrix, std::span<double> rhs)
{
    const std::size_t n = OrderOf(nOrder);
    const LONG nBadLine = EliminateLowerTriangle(n, matrix, rhs);
    if (nBadLine != 0)
        return nBadLine;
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
