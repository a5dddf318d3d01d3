// Kriging > Krige: the block run of the kriging settings, with its elapsed time
// and summary in the kriging log and how it ended in the status bar.
#include "app/CVeltrixDoc.h"
#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "kriging/KrigingLogFile.h"
#include "kriging/KrigingStatusText.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RunClock.h"
#include "platform/core/UserAction.h"
#include "platform/core/UserInteraction.h"
#include "statistics/RunLogStart.h"

#include <chrono>

namespace
{
CString ElapsedTimeText(std::chrono::seconds elapsed)
{
    const long long nSeconds = elapsed.count();
    CString strText;
    strText.Format("\n\nELAPSED KRIGING TIME - %02lld:%02lld:%02lld\n\n", (nSeconds / 3600) % 24,
                   (nSeconds / 60) % 60, nSeconds % 60);
    return strText;
}
// How the run on settings ended; a run without its file tells the blocks it computed.
KrigingRunReport RunReport(const KrigeSettings& settings, double dSeconds)
{
    KrigingRunReport report;
    report.runEnd = g_blockModel.m_runEnd;
    report.nBlocks = report.runEnd == BlockModel::RunEnd::FinishedWithoutFile
                         ? settings.m_nKrigedBlocks + settings.m_nDefaultBlocks
                         : g_blockModel.m_nLinesWritten;
    report.nFieldErrors = settings.m_nOutputFieldErrors;
    report.dSeconds = dSeconds;
    report.nKrigedBlocks = settings.m_nKrigedBlocks;
    report.notKriged = BlocksNotKrigedOf(settings.RunFigures());
    return report;
}
} // namespace

void CVeltrixDoc::OnKrigeRun()
{
    // Whatever stops the command before its run has put the output block file
    // in place leaves the former file, and the status bar says so.
    KrigingRunReport report;
    // A run that does not finish leaves the former block file, and with it the
    // figures that describe it.
    const KrigeRunFigures formerFigures = g_krigeSettings.RunFigures();
    const BOOL bFormerDone = g_krigeSettings.m_bKrigingDone;
    bool bFinished = false;
    const bool bEnded = RunUserAction(
        "CVeltrixDoc::OnKrigeRun()", "called by KRIGING / KRIGE",
        [&report, &bFinished]
        {
            KrigeSettings& settings = g_krigeSettings;
            if (settings.m_nBlockLimitsType == KrigeSettings::ScreenNone && settings.m_bSimpleKriging &&
                !settings.m_bConstantMean)
            {
                AfxMessageBox(
                    "Simple Kriging with local mean from file requires the use of a block limit file, "
                    "refer to the Kriging Limits tab to set it up.",
                    MB_OK);
                return;
            }
            settings.m_strLogFile = g_projectSettings.m_strLogFile;
            CString strMessage;
            if (settings.CheckSettingsForValidity(strMessage) != 1)
            {
                AfxMessageBox(strMessage, MB_OK);
                return;
            }
            // Every level writes the banner, the settings and the summary; a
            // refused run is not told of its log.
            StartRunLog(settings.m_strLogFile, "Kriging");
            // The run's time is its work: from here, less every question it asks.
            const RunClock clock;
            settings.m_bKrigingDone = 0;
            const BOOL bDone = settings.m_nBlockLimitsType == KrigeSettings::ScreenBlockFile
                                   ? g_blockModel.EstimateBlocksFromFile()
                                   : g_blockModel.EstimateBlocks();
            const RunClock::Clock::duration elapsed = clock.Elapsed();
            report = RunReport(settings, std::chrono::duration<double>(elapsed).count());
            // A run that stopped early has said why; it leaves no summary.
            if (!bDone)
                return;
            if (settings.m_nDebugLevel > 0)
                AppendToKrigingLog(
                    settings.m_strLogFile,
                    ElapsedTimeText(std::chrono::duration_cast<std::chrono::seconds>(elapsed)));
            settings.LogSummary();
            settings.KeepRunReport();
            settings.m_bKrigingDone = 1;
            bFinished = true;
        });
    if (!bEnded)
        report.runEnd = BlockModel::RunEnd::Failed;
    if (!bFinished)
    {
        g_krigeSettings.SetRunFigures(formerFigures);
        g_krigeSettings.m_bKrigingDone = bFormerDone;
    }
    GetUserInteraction().ShowStatusText(KrigingStatusText(report, g_krigeSettings.m_strOutputBlockFile));
}
