#pragma once
// The smallest and largest value of one assay over the composites of a set
// that have a value of it: what the data limits of an import, the histograms'
// limits left equal and the simulation's node limits are drawn from, so that
// none of them takes a missing cell for a grade; and the rule that the
// simulated nodes' limits may be widened beyond such a range but never
// narrowed inside it.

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

// The limits, each end moved out to the data's where the data reach beyond it.
ValueRange WidenedToTakeIn(const ValueRange& limits, const ValueRange& data);
