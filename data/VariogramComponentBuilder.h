#pragma once
// A nested structure made from the values a user types for it, with every
// derived field (anisotropy factors, inverse range, rotation) set, so that
// kriging and simulation can use it as it stands.

#include "data/VariogramComponent.h"
#include "platform/core/Types.h"

struct VariogramComponentFields
{
    LONG nType = VariogramStructure::Nugget;
    double dSill = 0.0;
    double dLongestRange = 0.0;
    double dIntermediateRange = 0.0;
    double dShortestRange = 0.0;
    double dAzimuth = 0.0;
    double dDip = 0.0;
    double dSpin = 0.0;
};

// Swaps the three ranges so that longest >= intermediate >= shortest.
void OrderRanges(double& dLongest, double& dIntermediate, double& dShortest);

// The structure of the fields, whose ranges are expected in order (OrderRanges).
VariogramComponent BuildVariogramComponent(const VariogramComponentFields& fields);
