#include "statistics/AngularWindow.h"

#include "data/Direction.h"

namespace
{
// The full angle from which a direction takes every pair.
constexpr double kEveryPairTolerance = 180.0;
} // namespace

AngularWindow::AngularWindow(const Direction& direction)
    : m_bEveryPair(direction.m_dTolerance >= kEveryPairTolerance),
      m_dCosHalfTolerance(direction.m_dCosHalfTolerance), m_dCosDip(direction.m_dCosDip),
      m_dCosAzimuth(direction.m_dCosAzimuth), m_dSinAzimuth(direction.m_dSinAzimuth),
      m_dSinDip(direction.m_dSinDip)
{
}
