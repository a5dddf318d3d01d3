#pragma once
// A point of three doubles (not floats, despite the name), kept beside DPoint3D
// with the same members.

#include "platform/core/Types.h"

class CArchive;

class FPoint3D
{
public:
    FPoint3D() = default;
    FPoint3D(double x, double y, double z) : m_dX(x), m_dY(y), m_dZ(z) {}
    FPoint3D(const FPoint3D&) = default;
    FPoint3D& operator=(const FPoint3D&) = default;
    virtual ~FPoint3D() = default;

    // Exact comparison, no tolerance.
    bool operator==(const FPoint3D& pt) const
    {
        return m_dX == pt.m_dX && m_dY == pt.m_dY && m_dZ == pt.m_dZ;
    }
    bool operator!=(const FPoint3D& pt) const { return !(*this == pt); }

    // X, Y, Z as three doubles in both directions.
    BOOL Serialize(CArchive& ar);

    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 0.0;
};
