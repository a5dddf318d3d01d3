#include "statistics/LagClassRule.h"

#include "data/Composite.h"

#include <cmath>
#include <limits>

namespace
{
// The rounding a coordinate difference and the distance made from it may
// carry, as a share of the largest coordinate: each coordinate is rounded by
// half a unit of its last place, a difference of two by one unit, the distance
// of three by less than two more; sixty-four units leave ample room.
constexpr double kCoordinateRounding = 64.0 * std::numeric_limits<double>::epsilon();
} // namespace

LagClassRule::LagClassRule(double dLag, double dCoordinateSize)
    : m_dLag(dLag), m_dEdge(kEdgeRounding + kCoordinateRounding * dCoordinateSize / dLag)
{
}

double CoordinateSize(const CArray<Composite, Composite>& composites)
{
    double dSize = 0.0;
    for (const Composite& composite : composites)
        for (const double c : {composite.m_pos.m_dX, composite.m_pos.m_dY, composite.m_pos.m_dZ})
            if (std::isfinite(c))
                dSize = std::fmax(dSize, std::fabs(c));
    return dSize;
}
