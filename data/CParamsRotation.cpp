#include "data/CParamsRotation.h"

#include "data/NumericConstants.h"
#include "data/NumericHelpers.h"
#include "platform/core/CArchive.h"
#include "platform/core/TraceScope.h"

#include <algorithm>

CParamsRotation::CParamsRotation(const CParamsRotation& rotation)
    : m_dTheta(rotation.m_dTheta), m_dPhi(rotation.m_dPhi), m_dPsi(rotation.m_dPsi),
      m_ptCentre(rotation.m_ptCentre), m_bInverse(rotation.m_bInverse)
{
}

CParamsRotation& CParamsRotation::operator=(const CParamsRotation& rotation)
{
    if (this == &rotation)
        return *this;
    m_dTheta = rotation.m_dTheta;
    m_dPhi = rotation.m_dPhi;
    m_dPsi = rotation.m_dPsi;
    m_ptCentre = rotation.m_ptCentre;
    m_bInverse = rotation.m_bInverse;
    m_bMatrixValid = rotation.m_bMatrixValid;
    std::copy(&rotation.m_adMatrix[0][0], &rotation.m_adMatrix[0][0] + 9, &m_adMatrix[0][0]);
    return *this;
}

void CParamsRotation::SetAngles(double dTheta, double dPhi, double dPsi)
{
    m_dTheta = dTheta;
    m_dPhi = dPhi;
    m_dPsi = dPsi;
    m_bMatrixValid = 0;
}

void CParamsRotation::SetCentre(const DPoint3D& ptCentre)
{
    m_ptCentre = ptCentre;
    m_bMatrixValid = 0;
}

void CParamsRotation::SetInverse(int bInverse)
{
    m_bInverse = bInverse;
    m_bMatrixValid = 0;
}

BOOL CParamsRotation::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_dTheta << m_dPhi << m_dPsi << m_bInverse;
    }
    else
    {
        m_bMatrixValid = 0;
        ar >> m_dTheta >> m_dPhi >> m_dPsi >> m_bInverse;
    }
    m_ptCentre.Serialize(ar);
    return TRUE;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool CParamsRotation::RotatePoint(DPoint3D ptIn, DPoint3D& ptOut)
{
    TraceScope trace("CParamsRotation::RotatePoint(DPoint3D ptIn, DPoint3D &ptOut)");
    if (m_bMatrixValid == 0)
        ComputeMatrix();

    const double(&m)[3][3] = m_adMatrix;
    if (m_bInverse == 0)
    {
        double x = ptIn.m_dX - m_ptCentre.m_dX;
        double y = ptIn.m_dY - m_ptCentre.m_dY;
        double z = ptIn.m_dZ - m_ptCentre.m_dZ;
        RotateXYZ(x, y, z, m);
        ptOut.m_dX = x;
        ptOut.m_dY = y;
        ptOut.m_dZ = z;
    }
    else
    {
        // The transpose is the inverse of the orthonormal matrix.
        const double x = ptIn.m_dX;
        const double y = ptIn.m_dY;
        const double z = ptIn.m_dZ;
        ptOut.m_dX = m[0][0] * x + m[1][0] * y + m[2][0] * z + m_ptCentre.m_dX;
        ptOut.m_dY = m[0][1] * x + m[1][1] * y + m[2][1] * z + m_ptCentre.m_dY;
        ptOut.m_dZ = m[0][2] * x + m[1][2] * y + m[2][2] * z + m_ptCentre.m_dZ;
    }
    return true;
}

void CParamsRotation::ComputeMatrix()
{
    ComputeFrameRotationMatrix(m_dTheta * kDegreesToRadians, m_dPhi * kDegreesToRadians,
                               m_dPsi * kDegreesToRadians, false, RotationConvention::thetaPhiPsi,
                               m_adMatrix);
    m_bMatrixValid = 1;
}
