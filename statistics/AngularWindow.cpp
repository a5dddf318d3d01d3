#include "statistics/AngularWindow.h"

#include "data/Direction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace
{
// The full angle from which a direction takes every pair.
constexpr double kEveryPairTolerance = 180.0;
// How far out the edge of the window lies, in radians: a ten-millionth of a degree.
constexpr double kEdgeAngle = 1e-7 * std::numbers::pi / 180.0;
constexpr double kFullTurn = 360.0;
// Where half the tolerance is too small for that angle to move its cosine,
// the edge moves out by the rounding of a pair's cosine instead.
constexpr double kCosineRounding = 8.0 * std::numeric_limits<double>::epsilon();

// The cosine of half the tolerance plus kEdgeAngle, to first order.
double WidenedEdge(double dCosHalfTolerance)
{
    const double dSinHalfTolerance = std::sqrt(std::max(0.0, 1.0 - dCosHalfTolerance * dCosHalfTolerance));
    return dCosHalfTolerance - dSinHalfTolerance * kEdgeAngle - kCosineRounding;
}
} // namespace

double AzimuthWithinTurn(double dAzimuth)
{
    if (dAzimuth >= 0.0 && dAzimuth < kFullTurn)
        return dAzimuth;
    const double dWithin = std::fmod(dAzimuth, kFullTurn);
    // fmod keeps the sign; -1e-20 + 360 rounds to 360 itself. A NaN stays one.
    const double dTurned = dWithin < 0.0 ? dWithin + kFullTurn : dWithin;
    return dTurned == kFullTurn ? 0.0 : dTurned;
}

// The unit vector is made again from the azimuth within one turn; for an
// azimuth within it, it is the direction's stored one, bit for bit.
AngularWindow::AngularWindow(const Direction& direction)
    : m_bEveryPair(direction.m_dTolerance >= kEveryPairTolerance),
      m_dCosHalfTolerance(WidenedEdge(direction.m_dCosHalfTolerance)), m_dCosDip(direction.m_dCosDip),
      m_dCosAzimuth(std::cos(PlaneAngleOfAzimuth(AzimuthWithinTurn(direction.m_dAzimuth)))),
      m_dSinAzimuth(std::sin(PlaneAngleOfAzimuth(AzimuthWithinTurn(direction.m_dAzimuth)))),
      m_dSinDip(direction.m_dSinDip)
{
}
