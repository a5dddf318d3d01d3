#pragma once
// Moments of a sample worked out apart from the program's power sums: two
// passes, the central moments over the mean, the variance with divisor n - 1.

#include <cmath>
#include <vector>

struct IndependentMoments
{
    double dMean = 0.0;
    double dVariance = 0.0;
    double dStdDev = 0.0;
    double dCoefVar = 0.0;
    double dSkewness = 0.0;
    double dKurtosis = 0.0;
};

inline IndependentMoments TwoPassMoments(const std::vector<double>& values)
{
    const double n = static_cast<double>(values.size());
    double dSum = 0.0;
    for (double v : values)
        dSum += v;
    const double m = dSum / n;
    double c2 = 0.0, c3 = 0.0, c4 = 0.0;
    for (double v : values)
    {
        const double d = v - m;
        c2 += d * d;
        c3 += d * d * d;
        c4 += d * d * d * d;
    }
    IndependentMoments moments;
    moments.dMean = m;
    moments.dVariance = c2 / (n - 1.0);
    moments.dStdDev = std::sqrt(moments.dVariance);
    moments.dCoefVar = moments.dStdDev / m;
    moments.dSkewness = (c3 / n) / std::pow(moments.dVariance, 1.5);
    moments.dKurtosis = (c4 / n) / (moments.dVariance * moments.dVariance);
    return moments;
}

// Agreement to 1e-9, relative to the expected value or absolute below 1.
inline bool NearlyEqual(double dActual, double dExpected)
{
    return std::fabs(dActual - dExpected) <= 1e-9 * std::fmax(1.0, std::fabs(dExpected));
}
