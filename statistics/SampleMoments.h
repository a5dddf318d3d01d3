#pragma once
// Variances and deviations from running sums, shared by the analyses. Sums of
// many values lose the spread of a series that is constant but for rounding:
// what is left of it is taken as no spread at all, so that no ratio over it
// (a slope, a skewness, a correlation) becomes a ratio of rounding errors.

#include <cmath>

// Below this share of the sum (mean) of squares a spread is rounding of a constant series.
inline constexpr double kRoundingShare = 1e-10;

// Sample variance (divisor n - 1) from the sum and the sum of squares of n
// values, n at least 2; 0 for a constant series, also one that rounding makes
// seem to vary a little or less than nothing.
inline double SampleVarianceOfSums(double n, double dSum, double dSumOfSquares)
{
    const double dSpread = dSumOfSquares - dSum * dSum / n;
    if (!(dSpread > kRoundingShare * std::fabs(dSumOfSquares)))
        return 0.0;
    return dSpread / (n - 1.0);
}

// The square root of a variance, 0 for a variance of 0 or below.
inline double StandardDeviationOf(double dVariance)
{
    return dVariance > 0.0 ? std::sqrt(dVariance) : 0.0;
}
