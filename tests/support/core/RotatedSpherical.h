#pragma once
// An independent value of one rotated anisotropic structure, for checking what
// kriging computes from a model against the geometry worked out by hand.

#include "data/NumericConstants.h"

#include <algorithm>
#include <cmath>

// A spherical structure of ranges 20, 10 and 5 whose longest axis has
// azimuth 30 and dip 20, written with its axes worked out by hand.
inline double RotatedSpherical(double dx, double dy, double dz)
{
    const double az = 30.0 * kDegreesToRadians;
    const double dip = 20.0 * kDegreesToRadians;
    const double u1[3] = {std::sin(az) * std::cos(dip), std::cos(az) * std::cos(dip), std::sin(dip)};
    const double u2[3] = {-std::cos(az), std::sin(az), 0.0};
    const double u3[3] = {-std::sin(dip) * std::sin(az), -std::sin(dip) * std::cos(az), std::cos(dip)};
    const auto along = [&](const double u[3]) { return u[0] * dx + u[1] * dy + u[2] * dz; };
    const double h =
        std::sqrt(std::pow(along(u1), 2) + std::pow(2.0 * along(u2), 2) + std::pow(4.0 * along(u3), 2));
    if (dx * dx + dy * dy + dz * dz < 1e-6)
        return 0.0;
    const double r = std::min(h / 20.0, 1.0);
    return 1.5 * (1.5 * r - 0.5 * r * r * r);
}
