#pragma once
// A point of three doubles: composite positions, contour vertices, graph points,
// search offsets and rotation centres.

#include "platform/core/Types.h"

class CArchive;

class DPoint3D
{
public:
    DPoint3D() = default;
    DPoint3D(double x, double y, double z) : m_dX(x), m_dY(y), m_dZ(z) {}
    DPoint3D(const DPoint3D&) = default;
    DPoint3D& operator=(const DPoint3D&) = default;
    virtual ~DPoint3D() = default;

    // Exact comparison, no tolerance.
    bool operator==(const DPoint3D& pt) const
    {
        return m_dX == pt.m_dX && m_dY == pt.m_dY && m_dZ == pt.m_dZ;
    }
    bool operator!=(const DPoint3D& pt) const { return !(*this == pt); }

    // X, Y, Z as three doubles in both directions.
    BOOL Serialize(CArchive& ar);

    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 0.0;
};
