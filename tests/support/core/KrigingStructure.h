#pragma once
// Variogram structures for the kriging tests and benchmarks.

#include "data/VariogramComponent.h"

// A structure with its derived factors and matrix, as the model page leaves it.
inline VariogramComponent KrigingStructure(LONG nType, double dSill, double dRangeMax, double dRangeInt = 0.0,
                                           double dRangeMin = 0.0, double dAzimuth = 90.0, double dDip = 0.0,
                                           double dPlunge = 0.0)
{
    VariogramComponent c;
    c.m_nType = nType;
    c.m_dSill = dSill;
    c.m_dRangeMax = dRangeMax;
    c.m_dRangeInt = dRangeInt > 0.0 ? dRangeInt : dRangeMax;
    c.m_dRangeMin = dRangeMin > 0.0 ? dRangeMin : dRangeMax;
    c.m_dAzimuth = dAzimuth;
    c.m_dDip = dDip;
    c.m_dPlunge = dPlunge;
    c.UpdateDerivedFields();
    return c;
}
