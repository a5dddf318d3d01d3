#pragma once
// The angular window of a variogram direction, as every pair loop tests it. A
// pair lies in it when the cosine of its angle to the direction, either way,
// is at least the cosine of half the tolerance (a full angle).
//
// A pair at half the tolerance to within rounding lies in it: the edge is
// moved out by a ten-millionth of a degree, far beyond what the stored pi, the
// direction's unit vector and the pair's cosine round by (the stored pi alone
// turns an azimuth near 360 by some 1e-9 of a degree), so that two pairs at
// the same angle from two directions, such as the diagonals of a square grid
// from directions 90 degrees apart, are taken alike. The window takes the
// azimuth modulo 360 first, so that an azimuth read from a file beyond one
// turn (390) is the one it stands for (30), with no more rounding.
//
// A tolerance of 180 degrees or more holds every pair, and no test is made:
// the cosine of half of 180, made with the stored pi, is some 5e-12 rather
// than 0, as small as the rounding of the cosine of a pair square to the
// direction, so that a test would keep some of those pairs and drop others.

#include "data/NumericConstants.h"

#include <cmath>

class Direction;

// The angle in the plane, in radians counter-clockwise from +X, of an azimuth in
// degrees clockwise from +Y, made with the stored pi as the direction's stored
// unit vector is.
inline double PlaneAngleOfAzimuth(double dAzimuth)
{
    return (90.0 - dAzimuth) * kPiAsStored / 180.0;
}

// The azimuth modulo 360, in [0, 360); an azimuth within that range is kept as it is.
double AzimuthWithinTurn(double dAzimuth);

class AngularWindow
{
public:
    AngularWindow() = default;
    // Of a direction prepared for the pairs (its unit vector and tolerance cosine made).
    explicit AngularWindow(const Direction& direction);
    AngularWindow(const AngularWindow&) = default;
    AngularWindow& operator=(const AngularWindow&) = default;

    bool HoldsEveryPair() const { return m_bEveryPair; }
    // The edge of a window that does not hold every pair, moved out as above.
    double CosHalfTolerance() const { return m_dCosHalfTolerance; }
    // The direction's unit vector, as the window tests it.
    double UnitX() const { return m_dCosDip * m_dCosAzimuth; }
    double UnitY() const { return m_dCosDip * m_dSinAzimuth; }
    double UnitZ() const { return m_dSinDip; }
    // The pair from tail to head, d its length (above 0).
    bool Holds(double dx, double dy, double dz, double d) const
    {
        return m_bEveryPair || !(std::fabs(Cosine(dx, dy, dz, d)) < m_dCosHalfTolerance);
    }

private:
    // Multiplied in this order, as the results users hold were made.
    double Cosine(double dx, double dy, double dz, double d) const
    {
        return (dx * m_dCosDip * m_dCosAzimuth + dy * m_dCosDip * m_dSinAzimuth + dz * m_dSinDip) / d;
    }

    bool m_bEveryPair = false;
    double m_dCosHalfTolerance = 0.0;
    double m_dCosDip = 0.0;
    double m_dCosAzimuth = 0.0;
    double m_dSinAzimuth = 0.0;
    double m_dSinDip = 0.0;
};
