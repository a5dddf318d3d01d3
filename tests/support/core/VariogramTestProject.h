#pragma once
// Directions and wide-open screening for the variogram run tests.

#include "data/ProjectSettings.h"

#include <cmath>
#include <numbers>

inline Direction& AddTestDirection(ProjectSettings& settings, const char* pszName, LONG nNbLags,
                                   double dAzimuth, double dDip, double dTolerance, double dLag)
{
    Direction direction(static_cast<LONG>(settings.m_aAssays.GetSize()));
    direction.m_strName = pszName;
    direction.m_nNbLags = nNbLags;
    direction.m_dAzimuth = dAzimuth;
    direction.m_dDip = dDip;
    direction.m_dTolerance = dTolerance;
    direction.m_dLag = dLag;
    settings.m_aDirections.Add(direction);
    settings.m_nNbDirections = static_cast<int>(settings.m_aDirections.GetSize());
    return settings.m_aDirections[settings.m_aDirections.GetUpperBound()];
}

// Every value of every assay inside the data limits.
inline void OpenDataLimits(ProjectSettings& settings)
{
    for (AssayInfo& assay : settings.m_aAssays)
    {
        assay.m_dVarioMinValue = -1e30;
        assay.m_dVarioMaxValue = 1e30;
    }
}

// The unit vector of a direction, worked out from its azimuth (clockwise from
// +Y) and dip (towards +Z) in degrees.
struct UnitVector
{
    double x, y, z;
};

inline UnitVector DirectionVector(double dAzimuth, double dDip)
{
    const double a = dAzimuth * std::numbers::pi / 180.0;
    const double d = dDip * std::numbers::pi / 180.0;
    return {std::cos(d) * std::sin(a), std::cos(d) * std::cos(a), std::sin(d)};
}
