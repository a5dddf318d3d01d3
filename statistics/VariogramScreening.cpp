#include "statistics/VariogramScreening.h"

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "statistics/AnalysisLogLevels.h"
#include "statistics/VariogramSampleStatistics.h"

#include <algorithm>

namespace
{
const char* VerdictWords(VariogramScreening::Verdict verdict)
{
    switch (verdict)
    {
    case VariogramScreening::Verdict::OutByLimits:
        return "  OUT BY LIMITS";
    case VariogramScreening::Verdict::OutByScreening:
        return "  OUT BY SCREENING";
    case VariogramScreening::Verdict::OutByData:
        return "  OUT BY DATA";
    case VariogramScreening::Verdict::Accepted:
        break;
    }
    return "";
}
} // namespace

VariogramScreening::VariogramScreening(CompositeSet& composites, ProjectSettings& settings,
                                       const ScreeningRecords& records)
    : m_composites(composites), m_settings(settings),
      m_screening(ScreeningCriteria::ForVariograms(settings), records)
{
}

BOOL VariogramScreening::CheckBeforeRun() const
{
    return m_screening.CheckBeforeRun();
}

BOOL VariogramScreening::BeginScreening()
{
    if (!m_screening.BuildEnvelope())
        return FALSE;
    // The run's only warning of a log it cannot write: its later lines go
    // to the same file.
    if (m_log.OpenForRun(m_settings, "Variogram") && m_settings.m_nSamplePrintingLevel >= kPrintSelected)
    {
        m_log.Printf("\n==============================================\n");
        m_log.Printf("  Sample Selection for Variogram Calculation\n");
        m_log.Printf("==============================================\n");
    }
    return TRUE;
}

void VariogramScreening::ResetStatistics()
{
    ResetVariogramStatistics(m_settings.m_aAssays);
}

void VariogramScreening::PrepareCellsAndNormalScores()
{
    PrepareRelativeVariogramCells(m_settings);
    m_composites.CalculateNormalScores(m_settings);
}

double VariogramScreening::CellDistanceLimit(double dLargestTotalDistance) const
{
    return RelativeVariogramCellDistanceLimit(m_settings, dLargestTotalDistance);
}

VariogramScreening::Verdict VariogramScreening::ScreenComposite(Composite& composite)
{
    AssignRelativeVariogramCell(composite, m_settings);
    const Verdict verdict = TestComposite(composite);
    // Without an assay to test no composite is accepted, and none is listed.
    if (AnyAssayInRun())
        WriteVerdictLine(composite, verdict);
    if (verdict == Verdict::Accepted)
        AddSampleStatistics(composite, m_settings);
    return verdict;
}

void VariogramScreening::ScreenComposites(CArray<Composite, Composite>& accepted)
{
    const INT_PTR nComposites =
        std::clamp<INT_PTR>(m_composites.m_nNbComposites, 0, m_composites.m_aComposites.GetSize());
    for (INT_PTR i = 0; i < nComposites; ++i)
    {
        Composite& composite = m_composites.m_aComposites[i];
        if (ScreenComposite(composite) == Verdict::Accepted)
            accepted.Add(composite);
    }
}

void VariogramScreening::FinishStatistics()
{
    FinishSampleStatistics(m_settings);
}

void VariogramScreening::FinishPowerSills()
{
    ::FinishPowerSills(m_settings.m_aAssays);
}

VariogramScreening::Verdict VariogramScreening::TestComposite(Composite& composite) const
{
    if (!m_screening.InsideCoordinateLimits(composite))
        return Verdict::OutByLimits;
    if (!m_screening.PassesEnvelope(composite))
        return Verdict::OutByScreening;
    const INT_PTR nAssays = std::min(m_settings.m_aAssays.GetSize(), composite.m_aValues.GetSize());
    for (INT_PTR j = 0; j < nAssays; ++j)
    {
        if (TakesPartInVariograms(m_settings.m_aAssays[j], composite.m_aValues[j]))
            return Verdict::Accepted;
    }
    return Verdict::OutByData;
}

bool VariogramScreening::AnyAssayInRun() const
{
    const CArray<AssayInfo>& assays = m_settings.m_aAssays;
    return std::any_of(assays.begin(), assays.end(),
                       [](const AssayInfo& assay) { return assay.m_bInVariogramRun != 0; });
}

void VariogramScreening::WriteVerdictLine(const Composite& composite, Verdict verdict)
{
    const int nLevel = m_settings.m_nSamplePrintingLevel;
    if (!m_log.IsOpen() || nLevel < (verdict == Verdict::Accepted ? kPrintSelected : kPrintAllSamples))
        return;
    SampleScreening::WriteSampleCoordinates(m_log, composite, m_settings.m_nInputDataType);
    const INT_PTR nAssays = std::min<INT_PTR>(m_composites.m_nNbAssays, composite.m_aValues.GetSize());
    for (INT_PTR j = 0; j < nAssays; ++j)
    {
        const double v = composite.m_aValues[j];
        if (verdict != Verdict::Accepted)
            m_log.Printf("  %10.4lf     ", v);
        else if (j < m_settings.m_aAssays.GetSize() &&
                 m_screening.Criteria().WithinAssayLimits(m_settings.m_aAssays[j], v))
            m_log.Printf("  %10.4lf (IN) ", v);
        else
            m_log.Printf("  %10.4lf (OUT)", v);
    }
    m_log.Printf("%s", VerdictWords(verdict));
}
