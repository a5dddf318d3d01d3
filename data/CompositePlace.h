#pragma once
// Where a composite stands for a run that measures distances between places.

#include "data/DPoint3D.h"
#include "data/InputDataType.h"

// A composite of a 3-D project stands at its position. A project without
// elevation keeps 0 or the thickness as Z, which is no height: its composite
// stands in its X, Y column, taken at the run's plane dPlaneZ, so that two of
// them lie apart on the plan only.
inline DPoint3D PlaceOfComposite(const DPoint3D& pos, int nInputDataType, double dPlaneZ)
{
    return HasElevation(nInputDataType) ? pos : DPoint3D(pos.m_dX, pos.m_dY, dPlaneZ);
}
