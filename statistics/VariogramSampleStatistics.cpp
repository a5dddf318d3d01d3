#include "statistics/VariogramSampleStatistics.h"

#include "data/Composite.h"
#include "data/ProjectSettings.h"
#include "data/RelativeVariogramCell.h"

#include <algorithm>
#include <cstdint>

namespace
{
// No distance limit.
constexpr double kNoLimit = 1e38;
// A screened value this large stands for none and never enters a cell.
constexpr double kNoValue = 1e38;
constexpr double kSmallestRelativeMean = 0.0001;
// Fewer samples than this give no statistics.
constexpr int kMinimumSamples = 3;

// The cell index of a coordinate along one axis; -1 outside 0 .. nCount - 1.
// The test is made in floating point first, so that no quotient (huge, infinite
// or NaN with a cell size of 0) is ever converted to an integer.
LONG CellIndexOnAxis(double dCoordinate, double dMinimum, double dCellSize, int nCount)
{
    const double q = (dCoordinate - dMinimum) / dCellSize;
    if (!(q >= 0.0 && q < static_cast<double>(nCount)))
        return kNoRelativeVariogramCell;
    return static_cast<LONG>(q);
}

bool HasMoreThanOneCell(const ProjectSettings& settings)
{
    return static_cast<std::int64_t>(settings.m_nNbCellsX) + settings.m_nNbCellsY + settings.m_nNbCellsZ > 3;
}

// Mean and sample variance of n values from their sums; both 0 for too few values.
void FinishMoments(int n, double& dSumToMean, double& dSumOfSquaresToVariance)
{
    if (n >= kMinimumSamples)
    {
        const double dSum = dSumToMean;
        dSumToMean = dSum / n;
        dSumOfSquaresToVariance = SampleVarianceOfSums(n, dSum, dSumOfSquaresToVariance);
    }
    else
    {
        dSumToMean = 0.0;
        dSumOfSquaresToVariance = 0.0;
    }
}

void FinishCells(CArray<RelativeVariogramCell>& cells, INT_PTR nAssay)
{
    for (RelativeVariogramCell& cell : cells)
    {
        if (nAssay >= cell.m_aNbSamples.GetSize())
            continue;
        const LONG nCount = cell.m_aNbSamples[nAssay];
        double& dMean = cell.m_aMean[nAssay];
        double& dVariance = cell.m_aVariance[nAssay];
        if (nCount > 0)
        {
            const double dSum = dMean;
            dMean = dSum / nCount;
            // A single sample shows no spread.
            dVariance = nCount > 1 ? SampleVarianceOfSums(nCount, dSum, dVariance) : 0.0;
        }
        else
        {
            dVariance = 0.0;
        }
        dVariance = std::sqrt(dVariance);
    }
}

double PowerSill(int n, double dSum)
{
    return n >= kMinimumSamples ? dSum / (n - 1) : 0.0;
}
} // namespace

void ResetVariogramStatistics(CArray<AssayInfo>& assays)
{
    for (AssayInfo& assay : assays)
    {
        assay.m_bInVariogramRun = (assay.m_bAbsoluteVariogram != 0 || assay.m_bLogVariogram != 0 ||
                                   assay.m_bRelativeVariogram != 0 || assay.m_bNormalizedVariogram != 0)
                                      ? 1
                                      : 0;
        assay.m_nVarioSamples = 0;
        assay.m_nVarioLogSamples = 0;
        assay.m_nVarioNormSamples = 0;
        assay.m_nVarioPowerSamples = 0;
        assay.m_nVarioLogPowerSamples = 0;
        assay.m_nVarioNormPowerSamples = 0;
        assay.m_dVarioMean = 0.0;
        assay.m_dVarioLogMean = 0.0;
        assay.m_dVarioNormMean = 0.0;
        assay.m_dVarioVariance = 0.0;
        assay.m_dVarioLogVariance = 0.0;
        assay.m_dVarioNormVariance = 0.0;
        assay.m_dVarioPowerVariance = 0.0;
        assay.m_dVarioLogPowerVariance = 0.0;
        assay.m_dVarioNormPowerVariance = 0.0;
    }
}

bool AnyRelativeVariogram(const CArray<AssayInfo>& assays)
{
    return std::any_of(assays.begin(), assays.end(),
                       [](const AssayInfo& assay) { return assay.m_bRelativeVariogram == 1; });
}

INT_PTR RelativeVariogramCellCount(const ProjectSettings& settings)
{
    if (settings.m_nNbCellsX <= 0 || settings.m_nNbCellsY <= 0 || settings.m_nNbCellsZ <= 0)
        return 0;
    return static_cast<INT_PTR>(settings.m_nNbCellsX) * settings.m_nNbCellsY * settings.m_nNbCellsZ;
}

void ResetRelativeVariogramCells(ProjectSettings& settings, LONG nNbAssays)
{
    settings.m_aCells.RemoveAll();
    settings.m_aCells.SetSize(RelativeVariogramCellCount(settings));
    for (RelativeVariogramCell& cell : settings.m_aCells)
        cell.SizeArrays(nNbAssays);
}

void PrepareRelativeVariogramCells(ProjectSettings& settings)
{
    if (AnyRelativeVariogram(settings.m_aAssays))
        ResetRelativeVariogramCells(settings, static_cast<LONG>(settings.m_aAssays.GetSize()));
}

double RelativeVariogramCellDistanceLimit(const ProjectSettings& settings, double dLargestTotalDistance)
{
    if (!HasMoreThanOneCell(settings))
        return kNoLimit;
    const double dDiagonal = std::sqrt(settings.m_dCellSizeX * settings.m_dCellSizeX +
                                       settings.m_dCellSizeY * settings.m_dCellSizeY +
                                       settings.m_dCellSizeZ * settings.m_dCellSizeZ);
    return std::min(dDiagonal, dLargestTotalDistance);
}

void AssignRelativeVariogramCell(Composite& composite, const ProjectSettings& settings)
{
    const DPoint3D& pos = composite.m_pos;
    const LONG ix =
        CellIndexOnAxis(pos.m_dX, settings.m_dVarioMinX, settings.m_dCellSizeX, settings.m_nNbCellsX);
    const LONG iy =
        CellIndexOnAxis(pos.m_dY, settings.m_dVarioMinY, settings.m_dCellSizeY, settings.m_nNbCellsY);
    const LONG iz =
        CellIndexOnAxis(pos.m_dZ, settings.m_dVarioMinZ, settings.m_dCellSizeZ, settings.m_nNbCellsZ);
    const bool bInside =
        ix != kNoRelativeVariogramCell && iy != kNoRelativeVariogramCell && iz != kNoRelativeVariogramCell;
    composite.m_nCellX = bInside ? ix : kNoRelativeVariogramCell;
    composite.m_nCellY = bInside ? iy : kNoRelativeVariogramCell;
    composite.m_nCellZ = bInside ? iz : kNoRelativeVariogramCell;
}

LONG RelativeVariogramCellNumber(const Composite& composite, const ProjectSettings& settings)
{
    const LONG ix = composite.m_nCellX;
    const LONG iy = composite.m_nCellY;
    const LONG iz = composite.m_nCellZ;
    if (ix < 0 || iy < 0 || iz < 0 || ix >= settings.m_nNbCellsX || iy >= settings.m_nNbCellsY ||
        iz >= settings.m_nNbCellsZ)
        return kNoRelativeVariogramCell;
    const std::int64_t nx = settings.m_nNbCellsX;
    const std::int64_t ny = settings.m_nNbCellsY;
    const std::int64_t nCell = ix + nx * iy + nx * ny * iz;
    if (nCell >= settings.m_aCells.GetSize())
        return kNoRelativeVariogramCell;
    return static_cast<LONG>(nCell);
}

LONG RelativeVariogramCellOfPair(const Composite& head, const Composite& tail,
                                 const ProjectSettings& settings)
{
    if (!HasMoreThanOneCell(settings))
        return settings.m_aCells.IsEmpty() ? kNoRelativeVariogramCell : 0;
    if (head.m_nCellX != tail.m_nCellX || head.m_nCellY != tail.m_nCellY || head.m_nCellZ != tail.m_nCellZ)
        return kNoRelativeVariogramCell;
    return RelativeVariogramCellNumber(head, settings);
}

void AddSampleStatistics(const Composite& composite, ProjectSettings& settings)
{
    const LONG nCell = RelativeVariogramCellNumber(composite, settings);
    const INT_PTR nAssays = std::min(settings.m_aAssays.GetSize(), composite.m_aValues.GetSize());
    for (INT_PTR j = 0; j < nAssays; ++j)
    {
        AssayInfo& assay = settings.m_aAssays[j];
        const double v = composite.m_aValues[j];
        if (!TakesPartInVariograms(assay, v))
            continue;
        const double x = ScreenedVariogramValue(assay, v);
        ++assay.m_nVarioSamples;
        assay.m_dVarioMean += x;
        assay.m_dVarioVariance += x * x;

        const double s = composite.m_aNormalScores[j];
        ++assay.m_nVarioNormSamples;
        assay.m_dVarioNormMean += s;
        assay.m_dVarioNormVariance += s * s;

        if (v > 0.0)
        {
            const double l = composite.m_aLogs[j];
            ++assay.m_nVarioLogSamples;
            assay.m_dVarioLogMean += l;
            assay.m_dVarioLogVariance += l * l;
        }

        if (assay.m_bRelativeVariogram != 0 && assay.m_bUseIndicator == 0 &&
            nCell != kNoRelativeVariogramCell && x != kNoValue)
        {
            RelativeVariogramCell& cell = settings.m_aCells[nCell];
            if (j < cell.m_aNbSamples.GetSize())
            {
                ++cell.m_aNbSamples[j];
                cell.m_aMean[j] += x;
                cell.m_aVariance[j] += x * x;
            }
        }
    }
}

void FinishSampleStatistics(ProjectSettings& settings)
{
    for (INT_PTR j = 0; j < settings.m_aAssays.GetSize(); ++j)
    {
        AssayInfo& assay = settings.m_aAssays[j];
        FinishMoments(assay.m_nVarioSamples, assay.m_dVarioMean, assay.m_dVarioVariance);
        FinishMoments(assay.m_nVarioNormSamples, assay.m_dVarioNormMean, assay.m_dVarioNormVariance);
        assay.m_dVarioRelVariance = (assay.m_dVarioMean > kSmallestRelativeMean && assay.m_bUseIndicator == 0)
                                        ? assay.m_dVarioVariance / (assay.m_dVarioMean * assay.m_dVarioMean)
                                        : 0.0;
        // Indicators have no logarithmic statistics.
        FinishMoments(assay.m_bUseIndicator == 0 ? assay.m_nVarioLogSamples : 0, assay.m_dVarioLogMean,
                      assay.m_dVarioLogVariance);
        if (assay.m_bRelativeVariogram != 0)
            FinishCells(settings.m_aCells, j);
    }
}

void FinishPowerSills(CArray<AssayInfo>& assays)
{
    for (AssayInfo& assay : assays)
    {
        assay.m_dVarioPowerVariance = PowerSill(assay.m_nVarioPowerSamples, assay.m_dVarioPowerVariance);
        const bool bLogAndNormal = assay.m_bUseIndicator == 0;
        assay.m_dVarioLogPowerVariance =
            bLogAndNormal ? PowerSill(assay.m_nVarioLogPowerSamples, assay.m_dVarioLogPowerVariance) : 0.0;
        assay.m_dVarioNormPowerVariance =
            bLogAndNormal ? PowerSill(assay.m_nVarioNormPowerSamples, assay.m_dVarioNormPowerVariance) : 0.0;
    }
}
