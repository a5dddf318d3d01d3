#pragma once
// Data units to the logical units of a graph window. The view's smallest data X
// and Y lie on the graph origin, and dScaleX (dScaleY) data units make one
// logical unit; logical Y grows downwards.

#include "platform/core/Types.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// A base-10 logarithmic axis whose window dLowest .. dHighest spans dLength
// logical units from the axis' start.
class LogarithmicScale
{
public:
    LogarithmicScale(double dLowest, double dHighest, double dLength)
        : m_dLog10Low(std::log10(dLowest)), m_dLog10High(std::log10(dHighest)), m_dLength(dLength)
    {
    }

    double Log10Low() const { return m_dLog10Low; }
    double Log10High() const { return m_dLog10High; }

    // The distance from the axis' start of the value whose base-10 logarithm is
    // given; none when the window is empty or reversed, as it then has no scale.
    std::optional<double> PositionOfLog10(double dLog10) const
    {
        if (!(m_dLog10High > m_dLog10Low))
            return std::nullopt;
        return (dLog10 - m_dLog10Low) * m_dLength / (m_dLog10High - m_dLog10Low);
    }

private:
    double m_dLog10Low;
    double m_dLog10High;
    double m_dLength;
};
