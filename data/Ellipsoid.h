#pragma once
// A search or anisotropy ellipsoid: three ranges and three angles, the rotation
// matrix its owner fills from the angles (ComputeRotationMatrix, flag 1), and the
// half-extents of the box that holds it once rotated.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;

class Ellipsoid
{
public:
    Ellipsoid();
    Ellipsoid(const Ellipsoid& e);
    virtual ~Ellipsoid() = default;
    Ellipsoid& operator=(const Ellipsoid& e);

    // No name, ranges 10, angles 0, half-extents unset, identity matrix, m_nReserved 0.
    void Reset();
    BOOL Serialize(CArchive& ar);
    // Half-extents from the ranges and the current matrix; the matrix is not
    // recomputed from the angles.
    void computeBox();

    CString m_strName;
    double m_dMajorRange;
    double m_dIntermediateRange;
    double m_dMinorRange;
    double m_dAzimuth;
    double m_dDip;
    double m_dSpin;
    double m_dHalfExtentX;
    double m_dHalfExtentY;
    double m_dHalfExtentZ;
    double m_adRotation[3][3];
    int m_nReserved;
};
