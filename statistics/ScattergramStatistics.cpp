#include "statistics/ScattergramStatistics.h"

#include "statistics/SampleMoments.h"

#include <algorithm>

namespace
{
constexpr int kFewestPairs = 3;
} // namespace

PairStatistics StatisticsOfPairs(const PairSums& sums)
{
    PairStatistics stats;
    if (sums.n < kFewestPairs)
        return stats;
    const double n = sums.n;
    stats.dMeanX = sums.sx / n;
    stats.dVarianceX = SampleVarianceOfSums(n, sums.sx, sums.sxx);
    stats.dStdDevX = StandardDeviationOf(stats.dVarianceX);
    stats.dMeanY = sums.sy / n;
    stats.dVarianceY = SampleVarianceOfSums(n, sums.sy, sums.syy);
    stats.dStdDevY = StandardDeviationOf(stats.dVarianceY);
    // Without spread in x or y the covariance is 0, whatever rounding leaves of it.
    if (stats.dVarianceX != 0.0 && stats.dVarianceY != 0.0)
        stats.dCovariance = (sums.sxy - sums.sx * sums.sy / n) / (n - 1.0);
    if (stats.dVarianceX != 0.0)
    {
        stats.dSlope = stats.dCovariance / stats.dVarianceX;
        stats.dIntercept = stats.dMeanY - stats.dSlope * stats.dMeanX;
    }
    else
    {
        stats.dSlope = 0.0;
        stats.dIntercept = stats.dMeanY;
    }
    const double dSpreads = stats.dStdDevX * stats.dStdDevY;
    // Rounding may carry the ratio just past 1 for pairs on a line.
    stats.dCorrelation = dSpreads != 0.0 ? std::clamp(stats.dCovariance / dSpreads, -1.0, 1.0) : 0.0;
    return stats;
}
