#pragma once
// What the kriging run over the grid and the run over a block file share: the
// refusals, the engine with its run values, the envelopes by method, the
// working copy of the composites and its selection, the statistics of the
// grades written, the output file and the messages that stop a run. The output
// block file is written beside the former one and replaces it only when the
// run is complete, so that a run stopped in any way leaves the former file.

#include "kriging/Kriging.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/Types.h"

#include <exception>

class BlockModel;
class CThreadedProgressBar;
class CompositeSet;
class EnvelopeSet;
class KrigeSettings;

class KrigingRun
{
public:
    // A run on the settings, the block model and the envelopes given, from
    // the composites of the project, which has nProjectAssays assays and is
    // of kind nInputDataType.
    KrigingRun(KrigeSettings& settings, BlockModel& blockModel, EnvelopeSet& envelopes,
               const CompositeSet& composites, LONG nProjectAssays, int nInputDataType);
    KrigingRun(const KrigingRun&) = delete;
    KrigingRun& operator=(const KrigingRun&) = delete;
    // Drops the lines written, also when an exception ends the run (which then
    // counts as failed): the former output block file stays as it was.
    ~KrigingRun();

    // The refusals before a run, each with its message: false when refused.
    // Screening by envelopes needs the block model set up, and the output
    // layout must keep its fields within the longest line.
    bool CheckBlockModelAndLayout() const;

    // The start of a run: the record zeroed, no cancel requested, no envelope.
    void Begin();
    // The engine's run values, the far lag's Z following the benches' direction
    // or not; progress shows the block's own average and may stop it. False
    // when it was stopped: the run ends there as cancelled.
    bool StartEngine(bool bFarLagZFollowsBenchDirection, const Kriging::SetUpProgress& progress = nullptr);
    // Appends to the set the envelope of a screening or block-limit method: 0
    // the whole grid, 1 an ".L3D" file, 2 a ".dig" file, 3 the block file.
    // False when its file does not open.
    bool BuildEnvelope(int nMethod);
    // The working copy, screened, sorted for the median indicators with their
    // classes, and its windows of composites by bench; false when fewer than
    // two composites are left.
    bool SelectSamples();
    // Line length, sums and extremes for the block lines to come.
    void StartStatistics();
    // From debug level 1: the point variance and the composites within reach of each bench.
    void LogSamplesByBench() const;
    // Starts the output block file, written in place of the former one. When
    // it does not open, asks whether to go on without it: false after No.
    bool OpenOutputFile();
    // The end of a run whose blocks were walked: the statistics finished, the
    // working copy emptied, and the output block file put in place of the
    // former one when the walk completed. TRUE when it completed and its file
    // was written; FALSE after the message and the log line of a cancel, or
    // when the file could not be written. The block model's run end says which.
    BOOL Finish(bool bCompleted);

    // The messages of a run stopped early.
    static void TellTooFewComposites();
    static void TellCancelled();
    static void TellNoBlockLimits();

    // Whether Escape reached the run's window: the run is then cancelled
    // (g_bCancelRequested set). The first for the grid run's window, the
    // second for the text windows, whose Escape sets the flag itself.
    static bool Cancelled(CThreadedProgressBar& progress);
    static bool Cancelled();

    // The window of composites within reach of bench iz; false when the
    // bench has none (it lies outside the benches of the working copy).
    static bool BenchWindow(const CompositeSet& samples, LONG iz, LONG& nFirst, LONG& nLast);

    Kriging& Engine() { return m_krige; }
    KrigeSettings& Settings() { return m_settings; }
    BlockModel& Blocks() { return m_blockModel; }
    EnvelopeSet& Envelopes() { return m_envelopes; }

private:
    void MakeWorkingCopy();
    // The lines written put in place of the former file; true also when the
    // run has no output file.
    bool CommitOutputFile();
    // The lines written dropped, the former file left as it was.
    void DropOutputFile();
    void LogCancelled() const;
    // Mean, variance, standard deviation and coefficient of variation of the
    // grades written; all 0, the extremes too, when none was written.
    void FinishStatistics();

    KrigeSettings& m_settings;
    BlockModel& m_blockModel;
    EnvelopeSet& m_envelopes;
    const CompositeSet& m_composites;
    LONG m_nProjectAssays;
    int m_nInputDataType;
    Kriging m_krige;
    ReplacingFile m_output;
    const int m_nUncaughtExceptions = std::uncaught_exceptions();
};
