#include "dialogs/estimation/GridAxis.h"

#include <algorithm>
#include <cmath>

namespace
{

// An index from a coordinate; a value past what the pages accept is kept in
// the range of a long so that their range check, not an overflow, refuses it.
long AxisIndex(double dCoordinate, const GridAxis& axis, bool bDownward)
{
    const double dSteps = (dCoordinate - axis.origin) / axis.size;
    const double dIndex = (bDownward ? std::floor(dSteps) : std::ceil(dSteps)) + 1.0;
    if (std::isnan(dIndex))
        return 0;
    return static_cast<long>(std::clamp(dIndex, -2.0e9, 2.0e9));
}

} // namespace

bool AxisRunsDownward(const GridAxis& axis, bool bIsZ)
{
    return bIsZ && axis.size <= 0.0;
}

void UpdateAxisCoords(GridAxis& axis)
{
    if (axis.startIndex > axis.endIndex)
        axis.endIndex = axis.startIndex;
    axis.start = axis.origin + static_cast<double>(axis.startIndex - 1) * axis.size;
    axis.end = axis.origin + static_cast<double>(axis.endIndex - 1) * axis.size;
}

void UpdateAxisIndices(GridAxis& axis, bool bDownward)
{
    if (bDownward ? axis.end > axis.start : axis.end < axis.start)
        axis.end = axis.start;
    if (axis.size == 0.0)
        return;
    axis.startIndex = AxisIndex(axis.start, axis, bDownward);
    axis.endIndex = AxisIndex(axis.end, axis, bDownward);
}

void ApplyAxisOriginRule(GridAxis& axis, bool bDownward)
{
    if (bDownward ? axis.start > axis.origin : axis.start < axis.origin)
    {
        axis.start = axis.origin;
        if (bDownward ? axis.start < axis.end : axis.start > axis.end)
            axis.end = axis.start;
    }
}
