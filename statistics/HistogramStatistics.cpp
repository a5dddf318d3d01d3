#include "statistics/HistogramStatistics.h"

#include "data/AssayInfo.h"
#include "statistics/SampleMoments.h"
#include "statistics/StepPosition.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr INT_PTR kLargestTail = 1000;
constexpr INT_PTR kLargestList = 10000;
constexpr double kTailShare = 0.1;

void CopyRange(const CArray<double, double>& sorted, INT_PTR nFirst, INT_PTR nCount,
               CArray<double, double>& target)
{
    target.SetSize(nCount);
    for (INT_PTR i = 0; i < nCount; ++i)
        target[i] = sorted[nFirst + i];
}
} // namespace

int HistogramClassRange::ClassOf(double dValue) const
{
    if (nClasses < 1)
        return -1;
    if (!(dWidth > 0.0))
        return 0;
    // Assays are given to a few decimals, so values meet edges at round numbers often.
    const double q = std::floor(StepPosition(dValue - dStart, dWidth));
    // A value that is not a number takes the first class.
    return q >= nClasses - 1.0 ? nClasses - 1 : q > 0.0 ? static_cast<int>(q) : 0;
}

int HistogramClassRange::ClassHolding(double dValue) const
{
    if (nClasses < 1 || !(dWidth > 0.0))
        return -1;
    const double q = (dValue - dStart) / dWidth;
    if (!(q >= -kEdgeRounding && q <= nClasses + kEdgeRounding))
        return -1;
    return ClassOf(dValue);
}

HistogramClassRange LinearClassRange(const AssayInfo& assay)
{
    const int nClasses = assay.m_nNbClasses;
    return {assay.m_dHistMinValue, (assay.m_dHistMaxValue - assay.m_dHistMinValue) / nClasses, nClasses,
            assay.m_dHistMaxValue};
}

HistogramClassRange LogarithmicClassRange(const AssayInfo& assay)
{
    const int nClasses = assay.m_nNbClasses;
    const double dLower = std::log(std::max(assay.m_dHistMinValue, kSmallestLogHistogramLimit));
    const double dUpper = std::log(assay.m_dHistMaxValue);
    return {dLower, (dUpper - dLower) / nClasses, nClasses, dUpper};
}

SampleMoments MomentsOf(const PowerSums& sums)
{
    SampleMoments moments;
    if (sums.n < 2)
        return moments;
    const double n = sums.n;
    const double m = sums.s1 / n;
    moments.dMean = m;
    moments.dVariance = SampleVarianceOfSums(n, sums.s1, sums.s2);
    moments.dStdDev = StandardDeviationOf(moments.dVariance);
    if (m != 0.0)
        moments.dCoefVar = moments.dStdDev / m;
    if (moments.dVariance > 0.0)
    {
        const double m2 = m * m;
        moments.dSkewness =
            (sums.s3 / n - 3.0 * m * sums.s2 / n + 2.0 * m2 * m) / std::pow(moments.dVariance, 1.5);
        moments.dKurtosis = (sums.s4 / n - 4.0 * m * sums.s3 / n + 6.0 * m2 * sums.s2 / n - 3.0 * m2 * m2) /
                            (moments.dVariance * moments.dVariance);
    }
    return moments;
}

double PercentileOfSorted(const CArray<double, double>& sorted, double dProbability)
{
    const INT_PTR n = sorted.GetSize();
    if (n == 0)
        return 0.0;
    const INT_PTR nRank = static_cast<INT_PTR>(dProbability * static_cast<double>(n));
    return sorted[std::clamp<INT_PTR>(nRank, 1, n) - 1];
}

void BuildCumulativeLists(const CArray<double, double>& sorted, CArray<double, double>& aLow,
                          CArray<double, double>& aMiddle, CArray<double, double>& aHigh)
{
    const INT_PTR n = sorted.GetSize();
    const INT_PTR nTail = std::min(static_cast<INT_PTR>(kTailShare * static_cast<double>(n)), kLargestTail);
    const INT_PTR nMiddle = std::min(n, kLargestList) - 2 * nTail;
    CopyRange(sorted, 0, nTail, aLow);
    CopyRange(sorted, n - nTail, nTail, aHigh);
    aMiddle.SetSize(nMiddle);
    if (nMiddle == 0)
        return;
    const double dStep = std::max(1.0, static_cast<double>(n - 2 * nTail) / static_cast<double>(nMiddle));
    for (INT_PTR i = 0; i < nMiddle; ++i)
        aMiddle[i] = sorted[nTail + static_cast<INT_PTR>((static_cast<double>(i) + 0.5) * dStep)];
}
