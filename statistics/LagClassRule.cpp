#include "statistics/LagClassRule.h"

#include "data/DPoint3D.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace
{
// The rounding a coordinate difference and the distance made from it may
// carry, as a share of the pair's largest coordinate: each coordinate is
// rounded by half a unit of its last place, a difference of two by one unit,
// the distance of three by less than two more; sixty-four units leave ample room.
constexpr double kCoordinateRounding = 64.0 * std::numeric_limits<double>::epsilon();
} // namespace

LagClassRule::LagClassRule(double dLag) : m_dLag(dLag), m_dRoundingPerSize(kCoordinateRounding / dLag) {}

double CoordinateSize(const DPoint3D& position)
{
    double dSize = 0.0;
    for (const double c : {position.m_dX, position.m_dY, position.m_dZ})
        if (std::isfinite(c))
            dSize = std::fmax(dSize, std::fabs(c));
    return dSize;
}
