#include "statistics/VariogramTables.h"

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "statistics/AnalysisLog.h"

#include <algorithm>

namespace
{
// The assay's name as the composite set's columns hold it.
CString AssayColumnName(const CompositeSet& composites, const AssayInfo& assay, INT_PTR nAssay)
{
    const INT_PTR nColumn = CompositeSet::kFixedColumns + nAssay;
    return nColumn < composites.m_aColumnNames.GetSize() ? composites.m_aColumnNames[nColumn]
                                                         : assay.m_strName;
}

void WriteAssayHeader(AnalysisLog& log, const AssayInfo& assay, const CString& strName)
{
    log.Printf("\n\nASSAY %s     [%.4lf <= %s <= %.4lf]\n  Sample Size: %d\n  Mean:        %.6lf\n"
               "  Variance:    %.6lf",
               strName.GetString(), assay.m_dVarioMinValue, strName.GetString(), assay.m_dVarioMaxValue,
               assay.m_nVarioSamples, assay.m_dVarioMean, assay.m_dVarioVariance);
}

void WriteDirectionHeader(AnalysisLog& log, const Direction& dir, INT_PTR nDirection)
{
    log.Printf(
        "\n\nDirection %d [%s]    Azimuth %.2lf  Dip %.2lf  Tolerance %.2lf  Lag %.2lf  Total Distance %.2lf",
        static_cast<int>(nDirection + 1), dir.m_strName.GetString(), dir.m_dAzimuth, dir.m_dDip,
        dir.m_dTolerance, dir.m_dLag, dir.m_dTotalDistance);
    log.Printf("\n\n      FROM       TO        PAIRS     DISTANCE         MEAN ");
    log.Printf("     ABS VAR     REL PAIRS     REL DIST     REL. VAR    LOG PAIRS     LOG DIST      LOG VAR");
}

void WriteLagLine(AnalysisLog& log, const Direction& dir, LONG L, INT_PTR a)
{
    log.Printf("\n  %8.2lf %8.2lf %12d %12.6lf %12.6lf", L * dir.m_dLag, (L + 1) * dir.m_dLag,
               dir.m_aNbPairs[L][a], dir.m_aDistance[L][a], dir.m_aMean[L][a]);
    log.Printf(" %12.6lf %12d %12.6lf %12.6lf %12d %12.6lf %12.6lf", dir.m_aVariogram[L][a],
               dir.m_aNbRelPairs[L][a], dir.m_aRelDistance[L][a], dir.m_aRelVariogram[L][a],
               dir.m_aNbLogPairs[L][a], dir.m_aLogDistance[L][a], dir.m_aLogVariogram[L][a]);
}

void RaiseMaxY(AssayInfo& assay, const Direction& dir, LONG L, INT_PTR a)
{
    const double adValues[kVarioGraphSlots] = {dir.m_aVariogram[L][a], dir.m_aRelVariogram[L][a],
                                               dir.m_aLogVariogram[L][a], dir.m_aNormVariogram[L][a]};
    for (int k = 0; k < kVarioGraphSlots; ++k)
        assay.m_dVarioGraphMaxY[k] = std::max(assay.m_dVarioGraphMaxY[k], adValues[k]);
}
} // namespace

void WriteVariogramTables(const CompositeSet& composites, ProjectSettings& settings, AnalysisLog& log)
{
    const INT_PTR nAssays = std::min<INT_PTR>(composites.m_nNbAssays, settings.m_aAssays.GetSize());
    const INT_PTR nDirections = std::min<INT_PTR>(settings.m_nNbDirections, settings.m_aDirections.GetSize());
    for (INT_PTR a = 0; a < nAssays; ++a)
    {
        AssayInfo& assay = settings.m_aAssays[a];
        std::fill(std::begin(assay.m_dVarioGraphMaxX), std::end(assay.m_dVarioGraphMaxX), 0.0);
        std::fill(std::begin(assay.m_dVarioGraphMaxY), std::end(assay.m_dVarioGraphMaxY), 0.0);
        WriteAssayHeader(log, assay, AssayColumnName(composites, assay, a));
        for (INT_PTR k = 0; k < nDirections; ++k)
        {
            const Direction& dir = settings.m_aDirections[k];
            WriteDirectionHeader(log, dir, k);
            for (LONG L = 0; L < dir.m_aNbPairs.GetSize(); ++L)
            {
                if (a >= dir.m_aNbPairs[L].GetSize())
                    continue;
                WriteLagLine(log, dir, L, a);
                RaiseMaxY(assay, dir, L, a);
            }
            for (int s = 0; s < kVarioGraphSlots; ++s)
            {
                assay.m_dVarioGraphMaxX[s] = std::max(assay.m_dVarioGraphMaxX[s], dir.m_dTotalDistance);
                assay.m_dVarioGraphMinX[s] = 0.0;
                assay.m_dVarioGraphMinY[s] = 0.0;
            }
        }
    }
}
