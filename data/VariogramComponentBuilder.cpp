#include "data/VariogramComponentBuilder.h"

#include <utility>

void OrderRanges(double& dLongest, double& dIntermediate, double& dShortest)
{
    if (dIntermediate > dLongest)
        std::swap(dLongest, dIntermediate);
    if (dShortest > dLongest)
        std::swap(dLongest, dShortest);
    if (dShortest > dIntermediate)
        std::swap(dIntermediate, dShortest);
}

VariogramComponent BuildVariogramComponent(const VariogramComponentFields& fields)
{
    VariogramComponent component;
    component.m_nType = fields.nType;
    component.m_dSill = fields.dSill;
    component.m_dRangeMax = fields.dLongestRange;
    component.m_dRangeInt = fields.dIntermediateRange;
    component.m_dRangeMin = fields.dShortestRange;
    component.m_dAzimuth = fields.dAzimuth;
    component.m_dDip = fields.dDip;
    component.m_dPlunge = fields.dSpin;
    component.UpdateDerivedFields();
    return component;
}
