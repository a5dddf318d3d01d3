#include "data/AssayValueRange.h"

#include "data/CompositeSet.h"

#include <algorithm>

std::optional<ValueRange> AssayValueRange(const CompositeSet& set, LONG nAssay, double dMissingValue)
{
    std::optional<ValueRange> range;
    if (nAssay < 0)
        return range;
    const INT_PTR nComposites = std::min<INT_PTR>(set.m_nNbComposites, set.m_aComposites.GetSize());
    for (INT_PTR i = 0; i < nComposites; ++i)
    {
        const CArray<double, double>& values = set.m_aComposites[i].m_aValues;
        if (nAssay >= values.GetSize() || values[nAssay] == dMissingValue)
            continue;
        const double dValue = values[nAssay];
        if (!range)
            range = ValueRange{dValue, dValue};
        range->dMin = std::min(range->dMin, dValue);
        range->dMax = std::max(range->dMax, dValue);
    }
    return range;
}

ValueRange WidenedToTakeIn(const ValueRange& limits, const ValueRange& data)
{
    return {data.dMin < limits.dMin ? data.dMin : limits.dMin,
            data.dMax > limits.dMax ? data.dMax : limits.dMax};
}
