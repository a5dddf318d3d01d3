#pragma once
// Data units to the logical units of a graph window. The view's smallest data X
// and Y lie on the graph origin, and dScaleX (dScaleY) data units make one
// logical unit; logical Y grows downwards.

#include "platform/core/Types.h"

#include <algorithm>
#include <cmath>

// A logical coordinate, truncated toward zero as the graphs always placed them.
// A value far outside any window (a zero scale, a wild value) is held within
// the integer range instead of overflowing it.
inline LONG TruncatedCoordinate(double dValue)
{
    constexpr double kLimit = 1e9;
    if (std::isnan(dValue))
        return 0;
    return static_cast<LONG>(std::trunc(std::clamp(dValue, -kLimit, kLimit)));
}

struct GraphMapping
{
    double dMinViewX = 0.0;
    double dMinViewY = 0.0;
    double dScaleX = 1.0;
    double dScaleY = 1.0;
    LONG nOriginX = 0;
    LONG nOriginY = 0;

    LONG X(double dX) const { return TruncatedCoordinate(nOriginX + (dX - dMinViewX) / dScaleX + 0.5); }
    LONG Y(double dY) const { return TruncatedCoordinate(nOriginY - (dY - dMinViewY) / dScaleY + 0.5); }
};
