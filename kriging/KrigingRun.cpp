#include "kriging/KrigingRun.h"

#include "data/BlockModel.h"
#include "data/BlockModelNotSetUp.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/NumericConstants.h"
#include "kriging/KrigingLogFile.h"
#include "kriging/OutputBlockLine.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/Globals.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserInteraction.h"

#include <algorithm>
#include <cmath>

namespace
{
const char* const kMessageOutputLayout =
    "The Output Block File layout places a field beyond column %d.\nThe Kriging run will be aborted.";
// The question names the file and says why it did not open.
const char* const kMessageOutputFile =
    "Unable to open the Output Block File.\n%s: %s\nDo you want to continue the Kriging Procedure anway?";
const char* const kMessageNotWritten = "Error Writing File %s\n%s";
const char* const kMessageTooFewComposites =
    "Fewer than two composites are left after screening.\nThe Kriging run will be aborted.";
const char* const kMessageCancelled = "The Kriging run was cancelled.";
const char* const kMessageNoBlockLimits =
    "Unable to load the Block Limits File.\nThe Kriging run will be aborted.";

// The smallest and largest grade of a run start beyond every grade.
constexpr double kNoBlockValue = 1e38;

bool IsMedianIndicator(const KrigeSettings& settings)
{
    return settings.m_nKrigingType == KrigeSettings::RegularMedianIndicator ||
           settings.m_nKrigingType == KrigeSettings::NestedMedianIndicator;
}
} // namespace

KrigingRun::KrigingRun(KrigeSettings& settings, BlockModel& blockModel, EnvelopeSet& envelopes,
                       const CompositeSet& composites, LONG nProjectAssays, int nInputDataType)
    : m_settings(settings), m_blockModel(blockModel), m_envelopes(envelopes), m_composites(composites),
      m_nProjectAssays(nProjectAssays), m_nInputDataType(nInputDataType), m_krige(settings, blockModel)
{
    // Until the run has put its file in place, the former one is what stays.
    m_blockModel.m_runEnd = BlockModel::RunEnd::NotRun;
    m_blockModel.m_nLinesWritten = 0;
    m_krige.SetInputDataType(nInputDataType);
}

KrigingRun::~KrigingRun()
{
    DropOutputFile();
    if (std::uncaught_exceptions() > m_nUncaughtExceptions)
        m_blockModel.m_runEnd = BlockModel::RunEnd::Failed;
}

bool KrigingRun::CheckBlockModelAndLayout() const
{
    if (!m_settings.m_bBlockModelDefined &&
        (m_settings.m_nSampleScreeningType == KrigeSettings::ScreenL3DFile ||
         m_settings.m_nSampleScreeningType == KrigeSettings::ScreenDigFile))
    {
        ShowBlockModelNotSetUp();
        return false;
    }
    if (LastOutputColumn(m_settings) > kMaxOutputLineLength)
    {
        CString strMessage;
        strMessage.Format(kMessageOutputLayout, kMaxOutputLineLength);
        AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void KrigingRun::Begin()
{
    m_settings.ResetRunRecord();
    g_bCancelRequested = 0;
    m_envelopes.ResetToDefault();
}

bool KrigingRun::StartEngine(bool bFarLagZFollowsBenchDirection, const Kriging::SetUpProgress& progress)
{
    return m_krige.SetRunValues(bFarLagZFollowsBenchDirection, progress);
}

bool KrigingRun::BuildEnvelope(int nMethod)
{
    switch (nMethod)
    {
    case KrigeSettings::ScreenL3DFile:
        return m_envelopes.LoadEnvelopeL3D(m_settings.m_strL3DFile, &m_blockModel) != FALSE;
    case KrigeSettings::ScreenDigFile:
        if (!m_envelopes.LoadEnvelopeDIG(m_settings.m_strDIGFile, m_settings.m_digLayout))
            return false;
        m_envelopes.CalculateL3D(&m_blockModel);
        return true;
    case KrigeSettings::ScreenBlockFile:
        if (m_blockModel.LoadBlocks(m_settings.m_strBlockFile, true, m_settings.m_nBlockFileVariables,
                                    m_envelopes) < 0)
            return false;
        m_envelopes.CalculateL3D(&m_blockModel);
        return true;
    default:
        return m_envelopes.CreateDefaultL3D(&m_blockModel) != FALSE;
    }
}

void KrigingRun::MakeWorkingCopy()
{
    CompositeSet& copy = m_krige.m_samples;
    copy.m_nNbAssays = m_composites.m_nNbAssays;
    const INT_PTR nAssays = std::max<INT_PTR>(m_nProjectAssays, 0);
    copy.m_aAssayMax.SetSize(nAssays);
    copy.m_aAssayMin.SetSize(nAssays);
    for (INT_PTR a = 0; a < nAssays; ++a)
    {
        copy.m_aAssayMax[a] =
            a < m_composites.m_aAssayMax.GetSize() ? m_composites.m_aAssayMax[a] : kUnsetLow;
        copy.m_aAssayMin[a] =
            a < m_composites.m_aAssayMin.GetSize() ? m_composites.m_aAssayMin[a] : kUnsetHigh;
    }
    copy.m_dMaxX = m_composites.m_dMaxX;
    copy.m_dMaxY = m_composites.m_dMaxY;
    copy.m_dMaxZ = m_composites.m_dMaxZ;
    copy.m_dMinX = m_composites.m_dMinX;
    copy.m_dMinY = m_composites.m_dMinY;
    copy.m_dMinZ = m_composites.m_dMinZ;
    copy.m_aComposites = m_composites.m_aComposites;
    copy.m_nNbComposites = static_cast<LONG>(copy.m_aComposites.GetSize());
    copy.m_bSortedByZ = 0;
}

bool KrigingRun::SelectSamples()
{
    MakeWorkingCopy();
    CompositeSet& copy = m_krige.m_samples;
    m_settings.m_nSamplesRead = static_cast<int>(m_composites.m_aComposites.GetSize());
    copy.ScreenCompositesForKriging(m_settings, m_blockModel, m_envelopes, m_nInputDataType);
    const LONG nUsed = static_cast<LONG>(copy.m_aComposites.GetSize());
    m_settings.m_nSamplesUsed = static_cast<int>(nUsed);
    // The classes of the median indicators need two composites, as the bench windows do.
    if (nUsed < 2)
        return false;
    if (IsMedianIndicator(m_settings))
    {
        CompositeSet::SortByAssay(copy.m_aComposites, 0, nUsed - 1, m_settings.m_nVariable1, TRUE);
        copy.m_bSortedByZ = 0;
        if (!m_krige.ComputeIndicatorBins())
            return false;
    }
    return copy.CalcCompositeRangeForBenches(m_settings, m_blockModel, m_nInputDataType) != 0;
}

void KrigingRun::StartStatistics()
{
    m_blockModel.DefineMaxOutputBlockLength(m_settings);
    m_blockModel.m_dSumValues = 0.0;
    m_blockModel.m_dSumSquares = 0.0;
    m_settings.m_dMinBlockValue = kNoBlockValue;
    m_settings.m_dMaxBlockValue = -kNoBlockValue;
}

bool KrigingRun::BenchWindow(const CompositeSet& samples, LONG iz, LONG& nFirst, LONG& nLast)
{
    if (iz < 0 || iz >= samples.m_aBenchFirst.GetSize() || iz >= samples.m_aBenchLast.GetSize())
        return false;
    nFirst = samples.m_aBenchFirst[iz];
    nLast = samples.m_aBenchLast[iz];
    return true;
}

void KrigingRun::LogSamplesByBench() const
{
    if (m_settings.m_nDebugLevel <= 0 || m_settings.m_strLogFile.IsEmpty())
        return;
    CString text;
    text.Format("\n\nVariance of a Point in a Block   %.6lf", m_krige.m_dBlockGammaBar);
    text += "\n\nSamples Used By Level\n";
    for (LONG level = m_settings.m_nMinIZ; level <= m_settings.m_nMaxIZ; ++level)
    {
        LONG nFirst = 0;
        LONG nLast = 0;
        if (!BenchWindow(m_krige.m_samples, level, nFirst, nLast))
            continue;
        // The search's window ends one past the composites within reach, except
        // at the end of the set: the line tells those within reach.
        const LONG nWithin =
            m_krige.m_samples.CountInBenchWindow(m_settings, m_blockModel, level, m_nInputDataType);
        // Without a composite in reach the level has no first or last one.
        if (nWithin > 0)
            text.AppendFormat("level: %4ld => min: %6d   max: %6d   total: %6d\n",
                              static_cast<long>(level) + 1, nFirst + 1, nFirst + nWithin, nWithin);
        else
            text.AppendFormat("level: %4ld => min: %6s   max: %6s   total: %6d\n",
                              static_cast<long>(level) + 1, "N/A", "N/A", 0);
    }
    AppendToKrigingLog(m_settings.m_strLogFile, text);
}

bool KrigingRun::OpenOutputFile()
{
    m_blockModel.m_nLinesWritten = 0;
    if (m_output.Open(m_settings.m_strOutputBlockFile))
    {
        m_blockModel.m_pOutputFile = m_output.GetStream();
        return true;
    }
    CString strMessage;
    strMessage.Format(kMessageOutputFile, m_settings.m_strOutputBlockFile.GetString(),
                      m_output.FailureReason().GetString());
    return AfxMessageBox(strMessage, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

bool KrigingRun::CommitOutputFile()
{
    m_blockModel.m_pOutputFile = nullptr;
    return !m_output.IsOpen() || m_output.Commit();
}

void KrigingRun::DropOutputFile()
{
    m_blockModel.m_pOutputFile = nullptr;
    m_output.Discard();
}

void KrigingRun::LogCancelled() const
{
    AppendToKrigingLog(m_settings.m_strLogFile, CString("\n\n") + kMessageCancelled);
}

void KrigingRun::FinishStatistics()
{
    KrigeSettings& s = m_settings;
    const int nBlocks = s.BlocksWithGrade();
    if (nBlocks <= 0)
    {
        s.m_dMeanBlockValue = s.m_dBlockVariance = s.m_dBlockStdDev = s.m_dCoefVariation = 0.0;
        // Extremes of no grade at all would read as grades of 1e38.
        s.m_dMinBlockValue = s.m_dMaxBlockValue = 0.0;
        return;
    }
    const double dSum = m_blockModel.m_dSumValues;
    s.m_dMeanBlockValue = dSum / nBlocks;
    // Equal grades can leave the difference of the sums a rounding below 0.
    s.m_dBlockVariance = std::max((m_blockModel.m_dSumSquares - dSum * dSum / nBlocks) / nBlocks, 0.0);
    s.m_dBlockStdDev = std::sqrt(s.m_dBlockVariance);
    s.m_dCoefVariation = s.m_dMeanBlockValue != 0.0 ? s.m_dBlockStdDev / s.m_dMeanBlockValue : 0.0;
}

BOOL KrigingRun::Finish(bool bCompleted)
{
    const bool bHadFile = m_output.IsOpen();
    const bool bWritten = bCompleted && CommitOutputFile();
    DropOutputFile();
    FinishStatistics();
    m_krige.m_samples.DeleteComposites();
    if (bWritten)
    {
        m_blockModel.m_runEnd =
            bHadFile ? BlockModel::RunEnd::Finished : BlockModel::RunEnd::FinishedWithoutFile;
        return TRUE;
    }
    if (bCompleted)
    {
        m_blockModel.m_runEnd = BlockModel::RunEnd::Failed;
        CString strMessage;
        strMessage.Format(kMessageNotWritten, m_settings.m_strOutputBlockFile.GetString(),
                          m_output.FailureReason().GetString());
        AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_blockModel.m_runEnd = BlockModel::RunEnd::Cancelled;
    LogCancelled();
    TellCancelled();
    return FALSE;
}

bool KrigingRun::Cancelled(CThreadedProgressBar& progress)
{
    if (!progress.IsCancelled())
        return false;
    g_bCancelRequested = 1;
    return true;
}

bool KrigingRun::Cancelled()
{
    PumpPendingEvents();
    return g_bCancelRequested == 1;
}

void KrigingRun::TellTooFewComposites()
{
    AfxMessageBox(kMessageTooFewComposites, MB_OK | MB_ICONEXCLAMATION);
}

void KrigingRun::TellCancelled()
{
    AfxMessageBox(kMessageCancelled, MB_OK | MB_ICONEXCLAMATION);
}

void KrigingRun::TellNoBlockLimits()
{
    AfxMessageBox(kMessageNoBlockLimits, MB_OK | MB_ICONEXCLAMATION);
}
