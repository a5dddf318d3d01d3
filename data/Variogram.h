#pragma once
// A named variogram model: the sum of its nested structures, with its goodness
// of fit against the experimental variograms.

#include "data/VariogramComponent.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CDC;
class ProjectSettings;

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

    // The model curve along every shown direction of settings, in the
    // direction's colour and line style (statistics/VariogramModelCurve.cpp),
    // sampled in 120 steps up to dMaxZoomOutX whatever the zoom, with each
    // structure's derived fields as they are. The other arguments are those of
    // Direction::DrawLine. 1 when the model has structures; 0, with nothing
    // drawn, when it has none.
    int DrawLine(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
                 double dMaxZoomOutX, double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                 const ProjectSettings& settings) const;
    // The goodness of fit against the experimental variograms of the graph's
    // assay and kind in settings: the mean absolute difference between experimental and
    // model values, each lag weighted by its pairs over its squared distance.
    // Directions wider than 90 degrees and lags without pairs or distance are
    // left out; -1.0 without any lag. Stores the former fit as the previous one.
    double CalculateVariogramFit(const ProjectSettings& settings);

    CString m_strName;
    double m_dFit = -1.0; // -1.0: not computed, or no experimental point
    double m_dPreviousFit = -1.0;
    CArray<VariogramComponent> m_aComponents;
};
