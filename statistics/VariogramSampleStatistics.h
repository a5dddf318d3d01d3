#pragma once
// The per-assay sample statistics of the variogram run and the grid of
// relative-variogram cells: reset before the screening, sums of the accepted
// samples while screening, finished after it; the power-sill terms that the
// pair loop adds for each head, finished after the loop; and the cell rules
// that the screening and the pair loop share.

#include "data/AssayInfo.h"
#include "platform/core/CArray.h"
#include "platform/core/Types.h"
#include "statistics/SampleMoments.h"
#include "statistics/ScreeningCriteria.h"

#include <cmath>

class Composite;
class ProjectSettings;

// The cell indices of a composite that lies outside the cell grid.
inline constexpr LONG kNoRelativeVariogramCell = -1;

// The value an assay takes part with: the value, or its indicator (1 at or
// above the cut-off, else 0).
inline double ScreenedVariogramValue(const AssayInfo& assay, double dValue)
{
    if (assay.m_bUseIndicator)
        return dValue >= assay.m_dIndicatorCutoff ? 1.0 : 0.0;
    return dValue;
}

// An assay's value takes part in the statistics and pairs: some variogram kind
// is selected and the value lies within the data limits, both inclusive.
inline bool TakesPartInVariograms(const AssayInfo& assay, double dValue)
{
    return assay.m_bInVariogramRun != 0 && assay.m_dVarioMinValue <= dValue &&
           dValue <= assay.m_dVarioMaxValue;
}

// The power-sill terms of one head of the pair loop, for an assay whose value v
// takes part: x its screened value, l its logarithm (read only when v > 0), s
// its normal score. Only exponents strictly between 0 and 2 have a power sill.
inline void AddPowerSillTerms(AssayInfo& assay, double x, double v, double l, double s)
{
    const double p = assay.m_dPower;
    if (!(p > 0.0 && p < 2.0))
        return;
    ++assay.m_nVarioPowerSamples;
    assay.m_dVarioPowerVariance += std::pow(std::fabs(x - assay.m_dVarioMean), p);
    if (v > 0.0)
    {
        ++assay.m_nVarioLogPowerSamples;
        assay.m_dVarioLogPowerVariance += std::pow(std::fabs(l - assay.m_dVarioLogMean), p);
    }
    ++assay.m_nVarioNormPowerSamples;
    assay.m_dVarioNormPowerVariance += std::pow(std::fabs(s), p);
}

// Sets m_bInVariogramRun from the kind flags and zeroes every count, mean,
// variance and power sill of the variogram statistics.
void ResetVariogramStatistics(CArray<AssayInfo>& assays);
bool AnyRelativeVariogram(const CArray<AssayInfo>& assays);

// Number of cells of the grid, nx x ny x nz; 0 when a count is not positive.
INT_PTR RelativeVariogramCellCount(const ProjectSettings& settings);
// Empties the cells and makes the grid's cells anew, each with nNbAssays zeros.
void ResetRelativeVariogramCells(ProjectSettings& settings, LONG nNbAssays);
// When some assay has the relative variogram: new zero cells for the project's
// assays. Otherwise the cells stay as they are.
void PrepareRelativeVariogramCells(ProjectSettings& settings);
// The cell diagonal, at most the largest total distance of the directions,
// when the grid has more than one cell; 1e38 (none) otherwise.
double RelativeVariogramCellDistanceLimit(const ProjectSettings& settings, double dLargestTotalDistance);

// Stores the indices of the cell that holds the composite, or
// kNoRelativeVariogramCell in all three when it lies outside the grid on
// some axis (also for a cell size of 0).
void AssignRelativeVariogramCell(Composite& composite, const ProjectSettings& settings);
// The number of the composite's cell in the settings' cells; -1 when it has none.
LONG RelativeVariogramCellNumber(const Composite& composite, const ProjectSettings& settings);
// The cell whose mean divides the relative term of a pair within the cell
// distance limit: with more than one cell the head's, when head and tail share
// it; with a single cell that cell. -1 when the pair has none.
LONG RelativeVariogramCellOfPair(const Composite& head, const Composite& tail,
                                 const ProjectSettings& settings);

// Adds a composite that passed the coordinate and envelope tests to the sums of
// every assay whose value takes part (and of its cell, for the relative kind).
void AddSampleStatistics(const Composite& composite, ProjectSettings& settings);
// Turns the sums into means and variances, and the cells' into means and
// standard deviations.
void FinishSampleStatistics(ProjectSettings& settings);
// Turns the power-sill sums of the pair loop into sills.
void FinishPowerSills(CArray<AssayInfo>& assays);
