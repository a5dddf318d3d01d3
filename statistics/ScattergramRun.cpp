#include "statistics/ScattergramRun.h"

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "statistics/AnalysisLogLevels.h"
#include "statistics/CorrelationSettings.h"

#include <algorithm>

namespace
{
bool IsAssayIndex(LONG nAssay, INT_PTR nAssays)
{
    return nAssay >= 0 && nAssay < nAssays;
}

// The assay's name, empty for an index that names none.
CString AssayName(const CArray<AssayInfo>& assays, LONG nAssay)
{
    return IsAssayIndex(nAssay, assays.GetSize()) ? assays[nAssay].m_strName : CString();
}

// A heading with the two names, the number of pairs under each, then the mean,
// variance and deviation of each quantity.
void WriteQuantityLines(AnalysisLog& log, const char* pszHeading, const char* pszX, const char* pszY,
                        int nPairs, const double* adX, const double* adY)
{
    log.Printf(pszHeading, pszX, pszY);
    log.Printf("\n Number of Samples    %16ld %16ld", static_cast<long>(nPairs), static_cast<long>(nPairs));
    log.Printf("\n Mean                 %16.6lf %16.6lf", adX[0], adY[0]);
    log.Printf("\n Variance             %16.6lf %16.6lf", adX[1], adY[1]);
    log.Printf("\n Std Deviation        %16.6lf %16.6lf", adX[2], adY[2]);
}

void StoreStatistics(double* adStats, double dMean, double dVariance, double dStdDev)
{
    adStats[0] = dMean;
    adStats[1] = dVariance;
    adStats[2] = dStdDev;
}
} // namespace

ScattergramRun::ScattergramRun(CompositeSet& composites, ProjectSettings& settings,
                               CorrelationSettings& correlationSettings, const ScreeningRecords& records)
    : m_composites(composites), m_settings(settings), m_correlationSettings(correlationSettings),
      m_screening(ScreeningCriteria::ForScattergrams(correlationSettings, settings.m_nInputDataType), records)
{
}

void ScattergramRun::OpenLog()
{
    m_log.OpenForRun(m_settings, "Scattergram");
}

void ScattergramRun::ResetPairs(INT_PTR nComposites)
{
    const auto nScattergrams = static_cast<size_t>(m_correlationSettings.m_aCorrelations.GetSize());
    m_aSums.assign(nScattergrams, VariantSums());
    m_aMarks.clear();
    m_aMarks.reserve(static_cast<size_t>(std::max<INT_PTR>(nComposites, 0)) * nScattergrams);
    m_aEnvelopes.clear();
}

void ScattergramRun::ScreenComposite(const Composite& composite)
{
    const CArray<Correlation>& scattergrams = m_correlationSettings.m_aCorrelations;
    const INT_PTR nScattergrams = scattergrams.GetSize();
    // The coordinate and envelope tests do not depend on the scattergram.
    const bool bInside = m_screening.InsideCoordinateLimits(composite);
    bool bInEnvelope = true;
    if (nScattergrams > 0)
    {
        if (const std::optional<LONG> nEnvelope = m_screening.EnvelopeOf(composite))
        {
            m_aEnvelopes.push_back(*nEnvelope);
            bInEnvelope = *nEnvelope == 0;
        }
    }
    std::vector<bool> abSelected(static_cast<size_t>(nScattergrams));
    for (INT_PTR k = 0; k < nScattergrams; ++k)
    {
        abSelected[static_cast<size_t>(k)] = IsSelected(composite, scattergrams[k], bInside, bInEnvelope);
        m_aMarks.push_back(abSelected[static_cast<size_t>(k)] ? AddPairs(composite, k) : 0);
    }
    WriteSampleLine(composite, abSelected);
}

bool ScattergramRun::IsSelected(const Composite& composite, const Correlation& scattergram, bool bInside,
                                bool bInEnvelope) const
{
    const CArray<AssayInfo>& assays = m_settings.m_aAssays;
    const INT_PTR nValues = std::min(assays.GetSize(), composite.m_aValues.GetSize());
    // A scattergram of an assay the project does not have selects nothing.
    if (!IsAssayIndex(scattergram.m_nAssayX, nValues) || !IsAssayIndex(scattergram.m_nAssayY, nValues))
        return false;
    const AssayInfo& assayX = assays[scattergram.m_nAssayX];
    const AssayInfo& assayY = assays[scattergram.m_nAssayY];
    const bool bXWithin =
        m_screening.Criteria().WithinAssayLimits(assayX, composite.m_aValues[scattergram.m_nAssayX]);
    // Equal limits leave the Y value unscreened, but a missing value is still no grade.
    const double y = composite.m_aValues[scattergram.m_nAssayY];
    const ScreeningCriteria& criteria = m_screening.Criteria();
    const bool bYWithin =
        criteria.WithinAssayLimits(assayY, y) ||
        (assayY.m_dScatMinValue == assayY.m_dScatMaxValue && criteria.CountsAsGrade(assayY, y));
    return bInside && bInEnvelope && bXWithin && bYWithin;
}

std::uint8_t ScattergramRun::AddPairs(const Composite& composite, INT_PTR k)
{
    const Correlation& scattergram = m_correlationSettings.m_aCorrelations[k];
    VariantSums& sums = m_aSums[static_cast<size_t>(k)];
    const double x = composite.m_aValues[scattergram.m_nAssayX];
    const double y = composite.m_aValues[scattergram.m_nAssayY];
    const INT_PTR nLogs = composite.m_aLogs.GetSize();
    const bool bLogX =
        scattergram.m_nAssayX < nLogs && HasLogarithm(composite.m_aLogs[scattergram.m_nAssayX]);
    const bool bLogY =
        scattergram.m_nAssayY < nLogs && HasLogarithm(composite.m_aLogs[scattergram.m_nAssayY]);
    const double lx = bLogX ? composite.m_aLogs[scattergram.m_nAssayX] : 0.0;
    const double ly = bLogY ? composite.m_aLogs[scattergram.m_nAssayY] : 0.0;
    const struct
    {
        bool bPresent;
        double x;
        double y;
    } variants[kScatVariants] = {{true, x, y}, {bLogY, x, ly}, {bLogX, lx, y}, {bLogX && bLogY, lx, ly}};
    std::uint8_t nEntered = 0;
    for (int v = 0; v < kScatVariants; ++v)
    {
        if (!variants[v].bPresent)
            continue;
        nEntered |= static_cast<std::uint8_t>(1U << v);
        sums[static_cast<size_t>(v)].Add(variants[v].x, variants[v].y);
    }
    return nEntered;
}

void ScattergramRun::FinishScattergrams()
{
    CArray<Correlation>& scattergrams = m_correlationSettings.m_aCorrelations;
    for (INT_PTR k = 0; k < scattergrams.GetSize(); ++k)
    {
        FinishScattergram(scattergrams[k], m_aSums[static_cast<size_t>(k)]);
        WriteScattergramBlock(scattergrams[k]);
    }
    KeepMarks();
}

void ScattergramRun::KeepMarks()
{
    const auto nScattergrams = static_cast<size_t>(m_correlationSettings.m_aCorrelations.GetSize());
    const size_t nScreened = nScattergrams == 0 ? 0 : m_aMarks.size() / nScattergrams;
    // Without a scattergram no marks are kept, yet every composite's arrays are emptied.
    const auto nComposites = static_cast<size_t>(
        std::clamp<INT_PTR>(m_composites.m_nNbComposites, 0, m_composites.m_aComposites.GetSize()));
    for (size_t i = 0; i < nComposites; ++i)
    {
        Composite& composite = m_composites.m_aComposites[static_cast<INT_PTR>(i)];
        for (int v = 0; v < kScatVariants; ++v)
        {
            CArray<int, int>& flags = composite.m_aScatFlags[v];
            flags.RemoveAll();
            flags.SetSize(static_cast<INT_PTR>(nScattergrams));
            if (i >= nScreened)
                continue;
            for (size_t k = 0; k < nScattergrams; ++k)
                if ((m_aMarks[i * nScattergrams + k] >> v) & 1U)
                    flags[static_cast<INT_PTR>(k)] = 1;
        }
        if (i < m_aEnvelopes.size())
            composite.m_nEnvelope = m_aEnvelopes[i];
    }
}

void ScattergramRun::NoteCancelled()
{
    if (m_log.HasWritten())
        m_log.WriteCancelledLine("Scattergram Calculation");
}

void ScattergramRun::FinishScattergram(Correlation& scattergram, const VariantSums& sums)
{
    for (int v = 0; v < kScatVariants; ++v)
    {
        scattergram.m_nNbPairs[v] = sums[static_cast<size_t>(v)].n;
        const PairStatistics stats = StatisticsOfPairs(sums[static_cast<size_t>(v)]);
        double* adRegression = scattergram.m_dRegression[v];
        adRegression[Correlation::kCovariance] = stats.dCovariance;
        adRegression[Correlation::kCorrelation] = stats.dCorrelation;
        adRegression[Correlation::kSlope] = stats.dSlope;
        adRegression[Correlation::kIntercept] = stats.dIntercept;
        // X and Y are described by the plain pairs, their logarithms by the
        // pairs of two logarithms.
        if (v == kScatXY)
        {
            StoreStatistics(scattergram.m_dStats + Correlation::kStatsX, stats.dMeanX, stats.dVarianceX,
                            stats.dStdDevX);
            StoreStatistics(scattergram.m_dStats + Correlation::kStatsY, stats.dMeanY, stats.dVarianceY,
                            stats.dStdDevY);
        }
        else if (v == kScatLogXLogY)
        {
            StoreStatistics(scattergram.m_dStats + Correlation::kStatsLogX, stats.dMeanX, stats.dVarianceX,
                            stats.dStdDevX);
            StoreStatistics(scattergram.m_dStats + Correlation::kStatsLogY, stats.dMeanY, stats.dVarianceY,
                            stats.dStdDevY);
        }
    }
}

void ScattergramRun::WriteSampleLine(const Composite& composite, const std::vector<bool>& abSelected)
{
    const bool bAnySelected = std::find(abSelected.begin(), abSelected.end(), true) != abSelected.end();
    const int nLevel = m_settings.m_nSamplePrintingLevel;
    if (!m_log.IsOpen() || nLevel < (bAnySelected ? kPrintSelected : kPrintAllSamples))
        return;
    SampleScreening::WriteSampleCoordinates(m_log, composite, m_settings.m_nInputDataType);
    SampleScreening::WriteSampleValues(m_log, composite, m_composites.m_nNbAssays);
    for (size_t k = 0; k < abSelected.size(); ++k)
        m_log.Printf(abSelected[k] ? "   Scatter #%d - SELECTED    " : "   Scatter #%d - NOT SELECTED",
                     static_cast<int>(k + 1));
}

void ScattergramRun::WriteScattergramBlock(const Correlation& c)
{
    if (!m_log.IsOpen() || m_settings.m_nDataLoggingLevel < kLogLow)
        return;
    const CString strX = AssayName(m_settings.m_aAssays, c.m_nAssayX);
    const CString strY = AssayName(m_settings.m_aAssays, c.m_nAssayY);
    const char* x = strX.GetString();
    const char* y = strY.GetString();
    m_log.Printf("\n\n===========================================\nCorrelation of  %s  and  %s\n"
                 "===========================================",
                 x, y);

    WriteQuantityLines(m_log, "\n\nStatistics            %16.16s %16.16s", x, y, c.m_nNbPairs[kScatXY],
                       c.m_dStats + Correlation::kStatsX, c.m_dStats + Correlation::kStatsY);
    WriteQuantityLines(m_log, "\n\nLog Statistics        %16.16s %16.16s", x, y, c.m_nNbPairs[kScatLogXLogY],
                       c.m_dStats + Correlation::kStatsLogX, c.m_dStats + Correlation::kStatsLogY);

    const char* aszHeadings[] = {"\n\nCorrelation Statistics of %s and %s",
                                 "\n\nCorrelation Statistics of %s and Log[%s]",
                                 "\n\nCorrelation Statistics of Log[%s] and %s"};
    for (int v = kScatXY; v <= kScatLogXY; ++v)
    {
        const double* r = c.m_dRegression[v];
        m_log.Printf(aszHeadings[v], x, y);
        m_log.Printf("\n Number of Pairs           %ld", static_cast<long>(c.m_nNbPairs[v]));
        m_log.Printf("\n Covariance                %.6lf", r[Correlation::kCovariance]);
        m_log.Printf("\n Correlation Coefficient   %.6lf", r[Correlation::kCorrelation]);
        m_log.Printf("\n Regression                Y = %.6lf X + %.6lf", r[Correlation::kSlope],
                     r[Correlation::kIntercept]);
    }
    const double* r = c.m_dRegression[kScatLogXLogY];
    m_log.Printf("\n\nCorrelation Statistics of Log[%s] and Log[%s]", x, y);
    m_log.Printf("\n Number of Pairs [Log]          %ld", static_cast<long>(c.m_nNbPairs[kScatLogXLogY]));
    m_log.Printf("\n Covariance [Log]               %.6lf", r[Correlation::kCovariance]);
    m_log.Printf("\n Correlation Coefficient [Log]  %.6lf", r[Correlation::kCorrelation]);
    m_log.Printf("\n Regression [Log]               Y = %.6lf X + %.6lf", r[Correlation::kSlope],
                 r[Correlation::kIntercept]);
}
