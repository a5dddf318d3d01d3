// The members of CompositeSet that run the experimental variograms.
#include "data/CompositeSet.h"

#include "data/BlockModel.h"
#include "data/CompositeSetStatusText.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/CProgressBar.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserInteraction.h"
#include "statistics/AnalysisLog.h"
#include "statistics/AnalysisLogLevels.h"
#include "statistics/ExperimentalVariogram.h"
#include "statistics/VariogramKinds.h"
#include "statistics/VariogramPairLoop.h"
#include "statistics/VariogramScreening.h"
#include "statistics/VariogramTables.h"

#include <algorithm>
#include <climits>

namespace
{
INT_PTR DirectionsInUse(const ProjectSettings& settings)
{
    return std::clamp<INT_PTR>(settings.m_nNbDirections, 0, settings.m_aDirections.GetSize());
}

// Every direction ready for its pairs; returns the largest total distance.
double PrepareDirections(ProjectSettings& settings)
{
    double dLargest = kUnsetLow;
    const LONG nAssays = static_cast<LONG>(settings.m_aAssays.GetSize());
    for (INT_PTR k = 0; k < DirectionsInUse(settings); ++k)
        dLargest = std::max(dLargest, PrepareDirectionForPairs(settings.m_aDirections[k], nAssays));
    return dLargest;
}

// The progress of the pair loop in the run's window; true when Escape cancels it.
class PairProgress
{
public:
    PairProgress(CProgressBar& window, std::uint64_t nComposites) : m_window(window)
    {
        // Pairs in steps of 10000: (N + 1) x N / 2 / 10000, as far as the control counts.
        const double dSteps =
            (static_cast<double>(nComposites) + 1.0) * 0.5 * static_cast<double>(nComposites) * 0.0001;
        m_window.m_ctlProgress.SetRange(0, static_cast<int>(std::min(dSteps, static_cast<double>(INT_MAX))));
        m_window.m_ctlProgress.SetStep(1);
        m_window.m_ctlProgress.SetPos(0);
        m_window.m_strText.Empty();
        m_window.UpdateData(FALSE);
    }

    // The loop reports whenever more steps have passed: the bar stands at their number.
    bool operator()(std::uint64_t nPairs)
    {
        const std::uint64_t nSteps = nPairs / VariogramPairLoop::kProgressStep;
        m_window.m_ctlProgress.SetPos(static_cast<int>(std::min<std::uint64_t>(nSteps, INT_MAX)));
        m_window.m_strText.Format("  %llu Variogram Pairs Processed",
                                  static_cast<unsigned long long>(nPairs));
        m_window.UpdateData(FALSE);
        return TakeEscapeKey();
    }

private:
    CProgressBar& m_window;
};

bool LogsVariogramTables(const ProjectSettings& settings)
{
    return settings.m_nDataLoggingLevel >= kLogLow;
}

// A run that Escape stopped ends its lines in the log with one that says so, so
// that its tables are not read as those of every pair.
void NoteCancelledRun(const ProjectSettings& settings, const VariogramScreening& screening)
{
    if (!screening.LoggedSamples() && !LogsVariogramTables(settings))
        return;
    AnalysisLog log;
    if (log.Open(settings.m_strLogFile))
        log.WriteCancelledLine("Variogram Calculation");
}

void SetProgressText(CProgressBar& window, const char* pszText)
{
    window.m_strText = pszText;
    window.UpdateData(FALSE);
}

// The variogram the graph shows after a run: the first assay with a kind
// selected, and its first kind. Without one the choice stays.
void ChooseShownVariogram(ProjectSettings& settings)
{
    for (INT_PTR a = 0; a < settings.m_aAssays.GetSize(); ++a)
    {
        const AssayInfo& assay = settings.m_aAssays[a];
        const std::pair<int, int> kinds[] = {{assay.m_bAbsoluteVariogram, kVariogramAbsolute},
                                             {assay.m_bLogVariogram, kVariogramLogarithmic},
                                             {assay.m_bRelativeVariogram, kVariogramRelative},
                                             {assay.m_bNormalizedVariogram, kVariogramNormalScores}};
        for (const auto& [bSelected, nKind] : kinds)
        {
            if (bSelected)
            {
                settings.m_nLastVariogram = static_cast<int>(a);
                settings.m_nLastVariogramType = nKind;
                return;
            }
        }
    }
}
} // namespace

int CompositeSet::ScreenCompositesForVariograms()
{
    TraceScope trace("CompositeSet::ScreenCompositesForVariograms()");
    ProjectSettings& settings = g_projectSettings;
    VariogramScreening screening(*this, settings, {g_krigeSettings, g_blockModel, g_envelopeSet});
    if (!screening.CheckBeforeRun())
        return 0;

    CProgressBar progress("Calculating Variograms", ProgressCancel::Offered);
    progress.ShowWindow(SW_SHOW);
    // An Escape pressed before this run is not meant for it.
    TakeEscapeKey();
    if (HasElevation(settings.m_nInputDataType))
    {
        SortZ(0, m_nNbComposites - 1, TRUE);
        SetProgressText(progress, "Sorting Composites for Variogram Calculation");
    }
    if (!screening.BeginScreening())
        return 0;
    screening.ResetStatistics();
    const double dLargestTotalDistance = PrepareDirections(settings);
    screening.PrepareCellsAndNormalScores();
    const double dCellDistanceLimit = screening.CellDistanceLimit(dLargestTotalDistance);
    CArray<Composite, Composite> accepted;
    screening.ScreenComposites(accepted);
    screening.FinishStatistics();

    VariogramPairLoop pairs(accepted, settings, dLargestTotalDistance, dCellDistanceLimit);
    const bool bEveryPair = pairs.Run(PairProgress(progress, static_cast<std::uint64_t>(accepted.GetSize())));

    screening.FinishPowerSills();
    screening.CloseLog();
    SetProgressText(progress, "Finalizing Variogram Calculation");
    CalculateVariograms(settings);
    if (!bEveryPair)
    {
        NoteCancelledRun(settings, screening);
        // The variograms are kept, and look like those of a whole run.
        GetUserInteraction().ShowStatusText("Variogram calculation stopped: the variograms hold only the "
                                            "pairs counted before the run was stopped.");
    }
    else
        GetUserInteraction().ShowStatusText(
            VariogramRunFinishedText(pairs.PairCount(), static_cast<LONG>(accepted.GetSize())));
    progress.DestroyWindow();

    ChooseShownVariogram(settings);
    // CalculateVariograms has asked the view to refill its lists.
    settings.m_bZoomExtentsValid = 0;
    return 1;
}

int CompositeSet::CalculateVariograms(ProjectSettings& settings)
{
    TraceScope trace("CompositeSet::CalculateVariograms()");
    const CWaitCursor wait;
    for (INT_PTR k = 0; k < DirectionsInUse(settings); ++k)
        FinishDirectionValues(settings.m_aDirections[k], settings.m_aAssays);

    AnalysisLog log;
    if (LogsVariogramTables(settings))
        log.Open(settings.m_strLogFile);
    WriteVariogramTables(*this, settings, log);
    log.Close();

    settings.m_bVariogramsCalculated = 1;
    settings.m_bRefillAssayCombo = 1;
    settings.m_bRefillVarioCombo = 1;
    settings.m_bRefillGraphTypeCombo = 1;
    const INT_PTR nAssays = settings.m_aAssays.GetSize();
    settings.m_aModelVariograms.SetSize(Direction::kNbKinds);
    for (CArray<Variogram>& models : settings.m_aModelVariograms)
        models.SetSize(nAssays);
    settings.m_nGraphKind = 0;
    return 1;
}
