#include "statistics/GraphExtents.h"

#include "data/Direction.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
void OrderAxis(double dMin, double dMax, double& dFrom, double& dTo)
{
    dFrom = dMin < dMax + kSmallestAxisWidth ? dMin : dMax + kSmallestAxisWidth;
    dTo = dMin + kSmallestAxisWidth < dMax ? dMax : dMin + kSmallestAxisWidth;
}
} // namespace

int VariogramSlot(int nKind)
{
    constexpr int kSlots[] = {0, 2, 1, 3};
    return nKind >= 0 && nKind < 4 ? kSlots[nKind] : -1;
}

GraphWindow OrderedZoomWindow(double dMinX, double dMaxX, double dMinY, double dMaxY)
{
    GraphWindow window;
    OrderAxis(dMinX, dMaxX, window.dMinX, window.dMaxX);
    OrderAxis(dMinY, dMaxY, window.dMinY, window.dMaxY);
    if (!(window.dMinY + kSmallestAxisWidth < window.dMaxY))
        window.dMaxY = window.dMinY + kSmallestAxisWidth;
    return window;
}

double DecadeBelow(double value)
{
    return std::pow(10.0, std::floor(std::log10(std::max(value, kSmallestLogValue))));
}

double DecadeAbove(double value)
{
    return std::pow(10.0, std::floor(std::log10(std::max(value, kSmallestLogValue))) + 1.0);
}

double HighestFrequency(const CArray<double, double>& aFrequencies, int nClasses)
{
    const INT_PTR nCount = std::min<INT_PTR>(nClasses, aFrequencies.GetSize());
    double dHighest = 0.0;
    for (INT_PTR i = 0; i < nCount; ++i)
        dHighest = std::max(dHighest, aFrequencies[i]);
    return dHighest;
}

double LongestDirection(const CArray<Direction>& aDirections, int nNbDirections)
{
    const INT_PTR nCount = std::min<INT_PTR>(nNbDirections, aDirections.GetSize());
    double dLongest = 0.0;
    for (INT_PTR i = 0; i < nCount; ++i)
        dLongest = std::max(dLongest, aDirections[i].m_nNbLags * aDirections[i].m_dLag);
    return dLongest;
}

double HighestVariogramPoint(const CArray<Direction>& aDirections, int nKind, int nAssay)
{
    std::optional<double> highest;
    for (const Direction& direction : aDirections)
    {
        if (nKind < 0 || nKind >= direction.m_aGraphPoints.GetSize())
            continue;
        const auto& aAssays = direction.m_aGraphPoints[nKind];
        if (nAssay < 0 || nAssay >= aAssays.GetSize())
            continue;
        const Direction::PointList& points = aAssays[nAssay];
        const INT_PTR nCount = std::min<INT_PTR>(std::max<LONG>(direction.m_nNbLags, 0), points.GetSize());
        for (INT_PTR lag = 0; lag < nCount; ++lag)
            if (!highest || points[lag].m_dY > *highest)
                highest = points[lag].m_dY;
    }
    return highest.value_or(0.0);
}
