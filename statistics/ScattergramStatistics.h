#pragma once
// The statistics of the pairs of one scattergram variant: the sums the run
// gathers, and the means, spreads, covariance, correlation and least-squares
// line of the second quantity on the first that it computes from them.

// The sums of n pairs (x, y).
struct PairSums
{
    int n = 0;
    double sx = 0.0;
    double sy = 0.0;
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;

    void Add(double x, double y)
    {
        ++n;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
};

struct PairStatistics
{
    double dMeanX = 0.0;
    double dVarianceX = 0.0;
    double dStdDevX = 0.0;
    double dMeanY = 0.0;
    double dVarianceY = 0.0;
    double dStdDevY = 0.0;
    double dCovariance = 0.0;
    double dCorrelation = 1.0;
    double dSlope = 0.0;
    double dIntercept = 0.0;
};

// Divisor n - 1 throughout. Fewer than three pairs give no line: everything 0
// but a correlation of 1. A constant x gives the horizontal line through the
// mean of y, and a constant x or y a correlation of 0.
PairStatistics StatisticsOfPairs(const PairSums& sums);
