#pragma once
// Where a quantity falls among steps of equal size: a pair's distance among
// the lags, a value among the histogram's classes. Step k holds the quantities
// from k steps up to, but not including, k + 1 steps.

#include "data/NumericConstants.h"

// The offset in steps, whose truncation is its step; a quantity on an edge to
// within rounding is on it (0.3 / 0.1 comes out 2.9999999999999996, yet 0.3 is
// exactly 3 steps of 0.1). Compare it with the number of steps to know whether
// it falls in a step at all. dEdge, in steps, may widen the allowance where
// the offset itself carries more rounding (see LagClassRule).
inline double StepPosition(double dOffset, double dStep, double dEdge = kEdgeRounding)
{
    return dOffset / dStep + dEdge;
}
