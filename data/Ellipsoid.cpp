#include "data/Ellipsoid.h"

#include "data/NumericConstants.h"
#include "data/NumericHelpers.h"
#include "platform/core/CArchive.h"
#include "platform/core/TraceScope.h"

#include <algorithm>

Ellipsoid::Ellipsoid()
{
    TraceScope trace("Ellipsoid::Ellipsoid()");
    Reset();
}

Ellipsoid::Ellipsoid(const Ellipsoid& e)
{
    TraceScope trace("Ellipsoid::Ellipsoid(Ellipsoid &e)");
    *this = e;
}

Ellipsoid& Ellipsoid::operator=(const Ellipsoid& e)
{
    TraceScope trace("Ellipsoid::operator =(Ellipsoid &e)");
    if (this == &e)
        return *this;
    m_strName = e.m_strName;
    m_dMajorRange = e.m_dMajorRange;
    m_dIntermediateRange = e.m_dIntermediateRange;
    m_dMinorRange = e.m_dMinorRange;
    m_dAzimuth = e.m_dAzimuth;
    m_dDip = e.m_dDip;
    m_dSpin = e.m_dSpin;
    m_dHalfExtentX = e.m_dHalfExtentX;
    m_dHalfExtentY = e.m_dHalfExtentY;
    m_dHalfExtentZ = e.m_dHalfExtentZ;
    std::copy(&e.m_adRotation[0][0], &e.m_adRotation[0][0] + 9, &m_adRotation[0][0]);
    m_nReserved = e.m_nReserved;
    return *this;
}

void Ellipsoid::Reset()
{
    TraceScope trace("Ellipsoid::Reset()");
    m_strName.Empty();
    m_dMajorRange = 10.0;
    m_dIntermediateRange = 10.0;
    m_dMinorRange = 10.0;
    m_dAzimuth = 0.0;
    m_dDip = 0.0;
    m_dSpin = 0.0;
    m_dHalfExtentX = kUnsetLow;
    m_dHalfExtentY = kUnsetLow;
    m_dHalfExtentZ = kUnsetLow;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m_adRotation[r][c] = (r == c) ? 1.0 : 0.0;
    m_nReserved = 0;
}

BOOL Ellipsoid::Serialize(CArchive& ar)
{
    TraceScope trace("Ellipsoid::Serialize(CArchive &ar)");
    double* const apdValues[] = {
        &m_dMajorRange, &m_dIntermediateRange, &m_dMinorRange,  &m_dAzimuth,    &m_dDip,
        &m_dSpin,       &m_dHalfExtentX,       &m_dHalfExtentY, &m_dHalfExtentZ};
    double* const pdMatrix = &m_adRotation[0][0];
    if (ar.IsStoring())
    {
        ar << m_strName;
        for (double* pdValue : apdValues)
            ar << *pdValue;
        for (int i = 0; i < 9; ++i)
            ar << pdMatrix[i];
        ar << m_nReserved;
    }
    else
    {
        ar >> m_strName;
        for (double* pdValue : apdValues)
            ar >> *pdValue;
        for (int i = 0; i < 9; ++i)
            ar >> pdMatrix[i];
        ar >> m_nReserved;
    }
    return TRUE;
}

void Ellipsoid::computeBox()
{
    TraceScope trace("Ellipsoid::computeBox()");
    RotBox(m_dMajorRange, m_dIntermediateRange, m_dMinorRange, m_adRotation, m_dHalfExtentX, m_dHalfExtentY,
           m_dHalfExtentZ);
}
