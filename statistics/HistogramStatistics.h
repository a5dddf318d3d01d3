#pragma once
// The pieces of a histogram that the run computes and the graph draws: the
// classes of an assay on the regular and logarithmic scales, the moments of a
// sample from its power sums, its percentiles and the three lists that the
// cumulative-frequency diagram draws.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"

class AssayInfo;

// The smallest lower limit of the logarithmic classes: a lower histogram limit
// below it starts them at its logarithm.
inline constexpr double kSmallestLogHistogramLimit = 0.001;

// nClasses classes of equal width from dStart to dEnd.
struct HistogramClassRange
{
    double dStart = 0.0;
    double dWidth = 0.0;
    int nClasses = 0;
    double dEnd = 0.0;

    // The lower edge of class k; the upper edge of the last class (k =
    // nClasses) is dEnd itself, where dStart + nClasses x dWidth may come out
    // above it when the width is not exact in binary.
    double Edge(int k) const { return k >= nClasses ? dEnd : dStart + k * dWidth; }

    // The class whose edges hold a value, its lower edge included (a value on
    // an edge to within rounding lies on it): values below the first class fall
    // in it, values at or above the last class's lower edge in the last one.
    // With no width (every value of the assay the same, or an upper limit that
    // leaves no logarithmic range) there is only the first class; -1 when there
    // is no class at all.
    int ClassOf(double dValue) const;
    // The class whose edges hold a value, the last class closed at the end; -1
    // when the value lies outside the classes, or they have no width.
    int ClassHolding(double dValue) const;
};

// The assay's histogram limits split into its number of classes.
HistogramClassRange LinearClassRange(const AssayInfo& assay);
// The same in natural-log units, from the logarithm of the lower limit (at
// least kSmallestLogHistogramLimit) to that of the upper limit.
HistogramClassRange LogarithmicClassRange(const AssayInfo& assay);

// The sums of the first four powers of a sample.
struct PowerSums
{
    int n = 0;
    double s1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
    double s4 = 0.0;

    void Add(double v)
    {
        const double v2 = v * v;
        ++n;
        s1 += v;
        s2 += v2;
        s3 += v2 * v;
        s4 += v2 * v2;
    }
};

struct SampleMoments
{
    double dMean = 0.0;
    double dVariance = 0.0;
    double dStdDev = 0.0;
    double dCoefVar = 0.0;
    double dSkewness = 0.0;
    double dKurtosis = 0.0; // 3 for a normal sample: nothing is subtracted
};

// Mean, sample variance (divisor n - 1), deviation, coefficient of variation,
// skewness and kurtosis; all 0 for fewer than two values. A mean of 0 gives a
// coefficient of variation of 0, a variance of 0 a skewness and kurtosis of 0.
SampleMoments MomentsOf(const PowerSums& sums);

// The value of rank trunc(p x n) (rank 1 the smallest) of n values sorted
// ascending, without interpolation; a rank of 0 is the smallest value. 0.0
// for no value.
double PercentileOfSorted(const CArray<double, double>& sorted, double dProbability);

// The cumulative-frequency lists of values sorted ascending: up to 10000 values
// all of them, the smallest and largest tenth in the lower and upper lists and
// the rest in the middle one; above that the 1000 smallest, the 1000 largest
// and an even sample of 8000 between them.
void BuildCumulativeLists(const CArray<double, double>& sorted, CArray<double, double>& aLow,
                          CArray<double, double>& aMiddle, CArray<double, double>& aHigh);
