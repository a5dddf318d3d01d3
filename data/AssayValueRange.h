#pragma once
// The smallest and largest value of one assay over the composites of a set
// that have a value of it: what the data limits of an import, the histograms'
// limits left equal and the simulation's node limits are drawn from, so that
// none of them takes a missing cell for a grade.

#include "platform/core/Types.h"

#include <optional>

class CompositeSet;

struct ValueRange
{
    double dMin;
    double dMax;
};

// Over the set's first m_nNbComposites composites, leaving out the missing
// value; none when no composite has a value.
std::optional<ValueRange> AssayValueRange(const CompositeSet& set, LONG nAssay, double dMissingValue);
