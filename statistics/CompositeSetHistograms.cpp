// The member of CompositeSet that runs the histograms.
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"

#include "data/ProjectSettings.h"
#include "platform/core/CProgressBar.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/TraceScope.h"
#include "statistics/HistogramRun.h"
#include "statistics/HistogramSettings.h"
#include "statistics/ResultsDisplay.h"

namespace
{
void ShowProgressText(CProgressBar& progress, const CString& strText)
{
    progress.m_strText = strText;
    progress.UpdateData(FALSE);
}

// The first assay's regular histogram.
void ShowHistograms(ProjectSettings& settings)
{
    settings.m_bHistogramsCalculated = 1;
    ShowNewResults(settings, kGraphHistogram);
    settings.m_nHistogramScale = 0;
    settings.m_nLastHistogram = 0;
    settings.m_nLastHistogramScale = 0;
}
} // namespace

int CompositeSet::ScreenCompositesForHistograms()
{
    TraceScope trace("CompositeSet::ScreenCompositesForHistograms()");
    ProjectSettings& settings = g_projectSettings;
    HistogramRun run(*this, settings, g_histogramSettings, {g_krigeSettings, g_blockModel, g_envelopeSet});
    if (!run.CheckBeforeRun())
        return 0;
    const CWaitCursor wait;
    // Built before any result is reset, so that an envelope that cannot be
    // built leaves the project as it was.
    if (!run.BuildEnvelope())
        return 0;
    run.OpenLog();

    const INT_PTR nAssays = settings.m_aAssays.GetSize();
    CProgressBar progress("Calculating Histograms");
    progress.ShowWindow(SW_SHOW);
    progress.m_ctlProgress.SetRange(0, static_cast<int>(nAssays + 2));
    progress.m_ctlProgress.SetStep(1);
    progress.m_ctlProgress.SetPos(0);

    run.ResetAssays();
    progress.m_ctlProgress.StepIt();
    ShowProgressText(progress, "Screening Samples for Histogram Calculation");
    run.ScreenComposites();
    for (INT_PTR a = 0; a < nAssays; ++a)
    {
        CString strText;
        strText.Format("Calculating Statistics for Variable %s", settings.m_aAssays[a].m_strName.GetString());
        // The bar first: the new text paints the window with it at once.
        progress.m_ctlProgress.StepIt();
        ShowProgressText(progress, strText);
        run.FinishAssay(a);
    }
    run.CloseLog();
    progress.DestroyWindow();
    ShowHistograms(settings);
    return 1;
}
