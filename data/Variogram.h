#pragma once
// A named variogram model: the sum of its nested structures, with its goodness
// of fit against the experimental variograms.

#include "data/VariogramComponent.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;

class Variogram
{
public:
    Variogram() = default;
    Variogram(const Variogram&) = default;
    Variogram& operator=(const Variogram&) = default;

    // Same structures in the same order; names and fits are left out, and two models
    // without structures are not equal.
    bool operator==(const Variogram& v) const;

    // The model's value for the lag vector (dxx, dyy, dzz) in project coordinates.
    double Gamma3(double dxx, double dyy, double dzz) const;

    BOOL Serialize(CArchive& ar);

    CString m_strName;
    double m_dFit = -1.0; // -1.0: not computed, or no experimental point
    double m_dPreviousFit = -1.0;
    CArray<VariogramComponent> m_aComponents;
};
