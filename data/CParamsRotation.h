#pragma once
// A rotation of coordinates about a centre: theta about Z, then phi about the
// rotated Y, then psi about the twice-rotated X (degrees). Forward, a point
// becomes its coordinates in the rotated frame relative to the centre; the
// inverse flag undoes that.

#include "data/DPoint3D.h"
#include "platform/core/Types.h"

class CArchive;

class CParamsRotation
{
public:
    CParamsRotation() = default;
    // Copies the angles, centre and inverse flag; the copy computes its own matrix.
    CParamsRotation(const CParamsRotation& rotation);
    // Copies every field, the cached matrix and its valid flag included.
    CParamsRotation& operator=(const CParamsRotation& rotation);
    virtual ~CParamsRotation() = default;

    void SetAngles(double dTheta, double dPhi, double dPsi);
    void SetCentre(const DPoint3D& ptCentre);
    void SetInverse(int bInverse);
    double GetTheta() const { return m_dTheta; }
    double GetPhi() const { return m_dPhi; }
    double GetPsi() const { return m_dPsi; }
    DPoint3D GetCentre() const { return m_ptCentre; }
    int GetInverse() const { return m_bInverse; }

    // Angles, inverse flag and centre; never the cached matrix.
    BOOL Serialize(CArchive& ar);

    // ptIn is taken by value, so ptOut may be the very point passed in.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    bool RotatePoint(DPoint3D ptIn, DPoint3D& ptOut);

    // Change these through the setters: they mark the cached matrix stale.
    double m_dTheta = 0.0;
    double m_dPhi = 0.0;
    double m_dPsi = 0.0;
    DPoint3D m_ptCentre;
    int m_bInverse = 0;
    int m_bMatrixValid = 0;
    double m_adMatrix[3][3] = {};

private:
    void ComputeMatrix();
};
