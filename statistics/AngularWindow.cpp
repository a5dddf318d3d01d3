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
// How far out the edge of the window lies, in radians: a billionth of a degree.
constexpr double kEdgeAngle = 1e-9 * std::numbers::pi / 180.0;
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

AngularWindow::AngularWindow(const Direction& direction)
    : m_bEveryPair(direction.m_dTolerance >= kEveryPairTolerance),
      m_dCosHalfTolerance(WidenedEdge(direction.m_dCosHalfTolerance)), m_dCosDip(direction.m_dCosDip),
      m_dCosAzimuth(direction.m_dCosAzimuth), m_dSinAzimuth(direction.m_dSinAzimuth),
      m_dSinDip(direction.m_dSinDip)
{
}
