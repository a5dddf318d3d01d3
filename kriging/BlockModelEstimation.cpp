// The kriging run over the block grid, a member of BlockModel.
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "kriging/GridBlockWalk.h"
#include "kriging/KrigingRun.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/ChunkPass.h"
#include "platform/core/MessageBox.h"

namespace
{
const char* const kMessageLocalMeanNeedsBlockFile =
    "Simple Kriging with local mean from file requires the use of a block limit file, refer to the Kriging "
    "Limits tab to set it up.";
const char* const kLoadingStep = "Estimating Blocks - loading and sorting";
const char* const kPointVarianceStep = "Estimating Blocks - variance of a point in a block";

// The block-limit envelope: the screening's when both use one method, else
// one built anew. False when its file does not load.
bool BuildBlockLimits(KrigingRun& run)
{
    const KrigeSettings& settings = run.Settings();
    EnvelopeSet& envelopes = run.Envelopes();
    if (settings.m_nBlockLimitsType != settings.m_nSampleScreeningType)
    {
        envelopes.ResetToDefault();
        run.BuildEnvelope(settings.m_nBlockLimitsType);
    }
    return envelopes.m_aEnvelopes.GetSize() > 0;
}
} // namespace

BOOL BlockModel::EstimateBlocks()
{
    KrigeSettings& settings = g_krigeSettings;
    KrigingRun run(settings, *this, g_envelopeSet, g_compositeSet, g_projectSettings.m_nNbAssays,
                   g_projectSettings.m_nInputDataType);
    if (!run.CheckBlockModelAndLayout())
        return FALSE;
    // The grid has no local means: only the blocks of a block file carry them.
    if (settings.m_bSimpleKriging && !settings.m_bConstantMean)
    {
        AfxMessageBox(kMessageLocalMeanNeedsBlockFile, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }

    CThreadedProgressBar progress;
    progress.Start();
    progress.SetText(kLoadingStep);
    progress.SetPercent(0);
    // Escape before the first bench ends the run as cancelled, the former output file left as it was.
    const auto cancelled = [&]
    {
        progress.Finish();
        return run.Finish(false);
    };
    run.Begin();
    const bool bStarted = run.StartEngine(true,
                                          [&](int nPercent)
                                          {
                                              progress.SetStep(kPointVarianceStep, nPercent);
                                              return KrigingRun::Cancelled(progress);
                                          });
    if (!bStarted)
        return cancelled();
    progress.SetStep(kLoadingStep, 0);
    settings.LogHeader();
    run.BuildEnvelope(settings.m_nSampleScreeningType);
    if (!run.SelectSamples())
    {
        progress.Finish();
        KrigingRun::TellTooFewComposites();
        return FALSE;
    }
    if (!BuildBlockLimits(run))
    {
        progress.Finish();
        KrigingRun::TellNoBlockLimits();
        return FALSE;
    }
    if (KrigingRun::Cancelled(progress))
        return cancelled();
    run.StartStatistics();
    settings.LogSettings();
    run.LogSamplesByBench();
    if (!run.OpenOutputFile())
    {
        progress.Finish();
        return FALSE;
    }
    // Loaded and sorted: that step ends full before the first bench's caption.
    progress.PaintPercent(100);

    GridBlockWalk walk(settings, *this, run.Engine(), run.Envelopes().m_aEnvelopes[0], progress);
    const bool bCompleted = walk.Run(WorkerThreadCount());
    progress.Finish();
    return run.Finish(bCompleted);
}
