#pragma once
// The value of one nested variogram structure at a reduced (anisotropy-scaled)
// distance. The model curve, its fit, the kriging covariances and the simulation
// all evaluate their structures here, so every part of the program gives the
// same value for the same model. Inline and allocation-free for the hot loops.
//
// The longest range a is used as written: the exponential and gaussian forms
// have no factor 3 (they reach about 95% of their sill at 3a and 1.73a), the
// spherical form reaches its sill at h = a, and for the linear form a is the slope.

#include "platform/core/Types.h"

#include <cmath>

namespace VariogramStructure
{
// Structure types, numbered as project files store them.
constexpr LONG Nugget = 0;
constexpr LONG Linear = 1;
constexpr LONG Spherical = 2;
constexpr LONG Exponential = 3;
constexpr LONG Gaussian = 4;

// A lag whose squared length is below this is no lag at all: a model gives 0
// there, its nugget included.
constexpr double kZeroLagSquared = 1e-6;

// Distance of a lag already turned into the structure's axes, with the second and
// third coordinates scaled by the anisotropy factors (a factor 0 drops its axis).
inline double ReducedDistance(double x, double y, double z, double dRatioInt, double dRatioMin) noexcept
{
    const double yScaled = dRatioInt * y;
    const double zScaled = dRatioMin * z;
    return std::sqrt(x * x + yScaled * yScaled + zScaled * zScaled);
}

// Value of a structure of type nType, sill c and longest range a at reduced
// distance h. The nugget is its full sill at every h: callers decide what a zero
// lag gives. An unknown type adds nothing.
inline double Value(LONG nType, double c, double a, double h) noexcept
{
    switch (nType)
    {
    case Nugget:
        return c;
    case Linear:
        return a * h;
    case Spherical:
    {
        if (h >= a)
            return c;
        const double r = h / a;
        return c * (1.5 * r - 0.5 * r * r * r);
    }
    case Exponential:
        // h = 0 with a = 0 would be 0 / 0: no reduced distance gives no variance.
        if (h == 0.0)
            return 0.0;
        return c * (1.0 - std::exp(-h / a));
    case Gaussian:
        if (h == 0.0)
            return 0.0;
        return c * (1.0 - std::exp(-(h * h) / (a * a)));
    default:
        return 0.0;
    }
}
} // namespace VariogramStructure
