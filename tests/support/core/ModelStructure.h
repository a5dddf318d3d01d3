#pragma once
// A variogram model structure of every field, as the tests write one.

#include "data/VariogramComponent.h"

inline VariogramComponent Structure(LONG nType, double dSill, double a, double b, double c, double az,
                                    double dip, double plunge)
{
    VariogramComponent component;
    component.m_nType = nType;
    component.m_dSill = dSill;
    component.m_dRangeMax = a;
    component.m_dRangeInt = b;
    component.m_dRangeMin = c;
    component.m_dAzimuth = az;
    component.m_dDip = dip;
    component.m_dPlunge = plunge;
    return component;
}
