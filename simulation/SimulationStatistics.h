#pragma once
// The statistics of a run: the tallies of the values of each block over the
// realizations and of each realization over the blocks, and the statistics text
// composed from the realizations' tallies.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

// Smallest, largest, sum and sum of squares of the values added.
struct ValueTally
{
    double dSmallest = 999999999.0;
    double dLargest = -999999999.0;
    double dSum = 0.0;
    double dSumOfSquares = 0.0;

    void Add(double dValue)
    {
        dSmallest = dValue < dSmallest ? dValue : dSmallest;
        dLargest = dValue > dLargest ? dValue : dLargest;
        dSum += dValue;
        dSumOfSquares += dValue * dValue;
    }
};

// One realization over the blocks written: the simulated values and the count of
// blocks that were not simulated.
struct RealizationTally
{
    ValueTally values;
    LONG nNotSimulated = 0;
};

// Standard deviation of n values (n at least 1) from their sum and sum of
// squares, divisor max(n - 1, 1); exactly 0 for values that are all the same,
// whatever rounding does to their sums.
double StandardDeviationOfSums(double dSum, double dSumOfSquares, LONG nCount);
// Standard deviation over mean; the output's missing value for a mean of 0.
double CoefficientOfVariation(double dStdDev, double dMean);

// Appends the statistics of a run to text: the counts of blocks, the spread of
// the realizations' means, standard deviations and coefficients, then each
// realization's own. A realization's mean divides by its simulated blocks.
void AppendRunStatistics(CString& text, LONG nGridNodes, LONG nBlocks,
                         const std::vector<RealizationTally>& tallies);
