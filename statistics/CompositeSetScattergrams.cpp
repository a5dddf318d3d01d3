// The member of CompositeSet that runs the scattergrams.
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"

#include "data/ProjectSettings.h"
#include "platform/core/CProgressBar.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserInteraction.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/ResultsDisplay.h"
#include "statistics/ScattergramRun.h"

#include <algorithm>
#include <climits>

namespace
{
// The first scattergram's X-Y variant.
void ShowScattergrams(ProjectSettings& settings)
{
    settings.m_bScattergramsCalculated = 1;
    ShowNewResults(settings, kGraphScattergram);
    settings.m_nScattergramType = 0;
    settings.m_nLastScattergram = 0;
    settings.m_nLastScattergramType = 0;
}
} // namespace

// kRunStopped when Escape stopped the run: the scattergrams, the composites'
// marks and envelopes and the graph's settings stay as they were.
int CompositeSet::ScreenCompositesForCorrelograms()
{
    TraceScope trace("CompositeSet::ScreenCompositesForCorrelograms()");
    ProjectSettings& settings = g_projectSettings;
    CorrelationSettings& correlationSettings = g_correlationSettings;
    ScattergramRun run(*this, settings, correlationSettings, {g_krigeSettings, g_blockModel, g_envelopeSet});
    if (!run.CheckBeforeRun())
        return 0;
    // Built before any result is reset, so that an envelope that cannot be
    // built leaves the project as it was.
    if (!run.BuildEnvelope())
        return 0;
    run.OpenLog();

    const INT_PTR nComposites = std::clamp<INT_PTR>(m_nNbComposites, 0, m_aComposites.GetSize());
    // One step per composite: with several scattergrams the bar never fills.
    const double dSteps = static_cast<double>(nComposites) *
                              static_cast<double>(correlationSettings.m_aCorrelations.GetSize()) +
                          1.0;
    CProgressBar progress("Calculating Scattergrams", ProgressCancel::Offered);
    progress.ShowWindow(SW_SHOW);
    progress.m_ctlProgress.SetRange(0, static_cast<int>(std::min(dSteps, static_cast<double>(INT_MAX))));
    progress.m_ctlProgress.SetStep(1);
    progress.m_ctlProgress.SetPos(0);

    run.ResetPairs(nComposites);
    progress.m_strText = "Calculating Scattergrams";
    progress.UpdateData(FALSE);
    // An Escape pressed before this run is not meant for it.
    TakeEscapeKey();
    for (INT_PTR i = 0; i < nComposites; ++i)
    {
        progress.m_ctlProgress.StepIt();
        if (TakeEscapeKey())
        {
            run.NoteCancelled();
            run.CloseLog();
            return kRunStopped;
        }
        run.ScreenComposite(m_aComposites[i]);
    }
    run.FinishScattergrams();
    run.CloseLog();
    progress.DestroyWindow();
    ShowScattergrams(settings);
    return 1;
}
