#include "statistics/ExperimentalVariogram.h"

#include "data/AssayInfo.h"
#include "data/Direction.h"
#include "data/NumericConstants.h"
#include "statistics/AngularWindow.h"
#include "statistics/SampleMoments.h"
#include "statistics/VariogramKinds.h"

#include <algorithm>
#include <cmath>

namespace
{
// A mean distance this small means the lag has no pairs: its point goes to the lag centre.
constexpr double kSmallestGraphDistance = 0.0001;
constexpr LONG kSmallestMarker = 20;
constexpr LONG kLargestMarker = 200;
constexpr LONG kDefaultMarker = 40;

// Variance from the mean of squares and the mean; below its rounding share the
// spread is 0 (a correlogram of such a lag would otherwise be a ratio of rounding errors).
double SpreadOfMeans(double dMeanOfSquares, double dMean)
{
    const double dVariance = dMeanOfSquares - dMean * dMean;
    if (!(dVariance > kRoundingShare * dMeanOfSquares))
        return 0.0;
    return std::sqrt(dVariance);
}

// The values of one kind at one lag and assay, from its sums in place.
struct KindCells
{
    double& dDistance;
    double& dMean;
    double& dVariogram;
    const double* adHeadTail; // five sums, or null for the relative kind
};

void FinishKind(KindCells cells, double dPairs, int nMethod)
{
    cells.dDistance /= dPairs;
    cells.dMean /= 2.0 * dPairs;
    cells.dVariogram /= dPairs;
    if (UsesHeadTailSums(nMethod))
    {
        const double* s = cells.adHeadTail;
        cells.dVariogram = HeadTailVariogram(s[0], s[1], s[2], s[3], s[4], dPairs, nMethod);
    }
    else
        cells.dVariogram /= 2.0;
}

// A kind without pairs keeps its mean sum and has distance and value 0.
void FinishOrClear(KindCells cells, LONG nPairs, int nMethod)
{
    if (nPairs > 0)
        FinishKind(cells, nPairs, nMethod);
    else
    {
        cells.dDistance = 0.0;
        cells.dVariogram = 0.0;
    }
}

void FinishLag(Direction& dir, LONG L, INT_PTR a, const AssayInfo& assay)
{
    const bool bIndicator = assay.m_bUseIndicator != 0;
    const int nMethod = assay.m_nCalculationMethod;
    auto headTail = [&](const auto& tables, int nFirst, double* adSums)
    {
        for (int k = 0; k < 5; ++k)
            adSums[k] = tables[nFirst + k][L][a];
        return adSums;
    };
    double adSums[5];

    const LONG nPairs = dir.m_aNbPairs[L][a];
    if (nPairs > 0)
    {
        const LONG nRelPairs = dir.m_aNbRelPairs[L][a];
        if (nRelPairs > 0)
        {
            // The relative variogram is only formed with the power 2.
            if (assay.m_dPower == 2.0 && !bIndicator)
            {
                dir.m_aRelDistance[L][a] /= nRelPairs;
                dir.m_aRelVariogram[L][a] /= 2.0 * nRelPairs;
                dir.m_aRelMean[L][a] /= 2.0 * nRelPairs;
            }
            else
            {
                dir.m_aRelDistance[L][a] = 0.0;
                dir.m_aRelVariogram[L][a] = 0.0;
                dir.m_aRelMean[L][a] = 0.0;
            }
        }
        FinishKind({dir.m_aDistance[L][a], dir.m_aMean[L][a], dir.m_aVariogram[L][a],
                    headTail(dir.m_aHeadTailSums, 0, adSums)},
                   nPairs, nMethod);
    }

    // The logarithms and normal scores of indicators are not formed.
    FinishOrClear({dir.m_aLogDistance[L][a], dir.m_aLogMean[L][a], dir.m_aLogVariogram[L][a],
                   headTail(dir.m_aHeadTailSums, 5, adSums)},
                  bIndicator ? 0 : dir.m_aNbLogPairs[L][a], nMethod);
    FinishOrClear({dir.m_aNormDistance[L][a], dir.m_aNormMean[L][a], dir.m_aNormVariogram[L][a],
                   headTail(dir.m_aNormHeadTailSums, 0, adSums)},
                  bIndicator ? 0 : dir.m_aNbNormPairs[L][a], nMethod);
}

void AddGraphPoint(Direction& dir, int nKind, INT_PTR a, LONG L, double dDistance, double dValue)
{
    const double x = dDistance > kSmallestGraphDistance ? dDistance : (L + 0.5) * dir.m_dLag;
    dir.m_aGraphPoints[nKind][a].Add(DPoint3D(x, dValue, 0.0));
}

void AddGraphPoints(Direction& dir, LONG L, INT_PTR a, const AssayInfo& assay)
{
    const bool bIndicator = assay.m_bUseIndicator != 0;
    if (assay.m_bAbsoluteVariogram)
        AddGraphPoint(dir, kVariogramAbsolute, a, L, dir.m_aDistance[L][a], dir.m_aVariogram[L][a]);
    if (assay.m_bRelativeVariogram && !bIndicator)
        AddGraphPoint(dir, kVariogramRelative, a, L, dir.m_aRelDistance[L][a], dir.m_aRelVariogram[L][a]);
    if (assay.m_bLogVariogram && !bIndicator)
        AddGraphPoint(dir, kVariogramLogarithmic, a, L, dir.m_aLogDistance[L][a], dir.m_aLogVariogram[L][a]);
    if (assay.m_bNormalizedVariogram && !bIndicator)
        AddGraphPoint(dir, kVariogramNormalScores, a, L, dir.m_aNormDistance[L][a],
                      dir.m_aNormVariogram[L][a]);
}
} // namespace

double PrepareDirectionForPairs(Direction& direction, LONG nNbAssays)
{
    direction.m_dTotalDistance = direction.m_nNbLags * direction.m_dLag;
    direction.m_dCosHalfTolerance = std::cos(direction.m_dTolerance * kPiAsStored / 360.0);
    direction.m_dSinAzimuth = std::sin(PlaneAngleOfAzimuth(direction.m_dAzimuth));
    direction.m_dCosAzimuth = std::cos(PlaneAngleOfAzimuth(direction.m_dAzimuth));
    direction.m_dSinDip = std::sin(direction.m_dDip * kPiAsStored / 180.0);
    direction.m_dCosDip = std::cos(direction.m_dDip * kPiAsStored / 180.0);
    direction.m_bGraphPointsReady = 0;
    // Sized from nothing, so that every entry starts at 0.
    direction.SizeTables(0, 0);
    direction.SizeTables(std::max<LONG>(direction.m_nNbLags, 0), nNbAssays);
    return direction.m_dTotalDistance;
}

double HeadTailVariogram(double dHeads, double dTails, double dSquaredHeads, double dSquaredTails,
                         double dProducts, double dPairs, int nMethod)
{
    const double mh = dHeads / dPairs;
    const double mt = dTails / dPairs;
    const double dCovariance = dProducts / dPairs - mh * mt;
    const double sh = SpreadOfMeans(dSquaredHeads / dPairs, mh);
    const double st = SpreadOfMeans(dSquaredTails / dPairs, mt);
    if (nMethod == kUseCorrelogram)
        return sh == 0.0 || st == 0.0 ? 1.0 : 1.0 - dCovariance / (sh * st);
    return sh * st - dCovariance;
}

void FinishDirectionValues(Direction& direction, const CArray<AssayInfo>& assays)
{
    const INT_PTR nAssays = assays.GetSize();
    direction.m_aGraphPoints.RemoveAll();
    direction.m_aGraphPoints.SetSize(Direction::kNbKinds);
    for (CArray<Direction::PointList>& kind : direction.m_aGraphPoints)
        kind.SetSize(nAssays);
    direction.m_bGraphPointsReady = 1;
    direction.SizeDisplayArrays(static_cast<LONG>(nAssays));

    const LONG nLags = static_cast<LONG>(direction.m_aNbPairs.GetSize());
    for (LONG L = 0; L < nLags; ++L)
    {
        for (INT_PTR a = 0; a < nAssays && a < direction.m_aNbPairs[L].GetSize(); ++a)
        {
            direction.m_aVisible[a] = 1;
            LONG& nMarkerSize = direction.m_aMarkerSize[a];
            if (nMarkerSize < kSmallestMarker || nMarkerSize > kLargestMarker)
                nMarkerSize = kDefaultMarker;
            FinishLag(direction, L, a, assays[a]);
            AddGraphPoints(direction, L, a, assays[a]);
        }
    }
}
