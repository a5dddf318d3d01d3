#include "kriging/KrigingStatusText.h"

#include "platform/core/CountedText.h"
#include "platform/core/GroupedNumber.h"
#include "platform/core/RunEndText.h"

#include <algorithm>

namespace
{
// "(too few samples: 10, singular kriging system: 2)", the causes met only.
CString CausesText(const BlocksNotKriged& notKriged)
{
    CString strText;
    const auto add = [&strText](const char* pszCause, int nBlocks)
    {
        if (nBlocks <= 0)
            return;
        strText += strText.IsEmpty() ? "(" : ", ";
        strText.AppendFormat("%s: %s", pszCause, GroupedNumber(nBlocks).GetString());
    };
    add("too few samples", notKriged.nTooFewSamples);
    add("singular kriging system", notKriged.nSingular);
    add("no valid estimate", notKriged.nNoEstimate);
    return strText + ")";
}

void AppendNotKriged(const BlocksNotKriged& notKriged, CString& strText)
{
    const int nBlocks = notKriged.Total();
    if (nBlocks <= 0)
        return;
    strText.AppendFormat("; %s not kriged %s", CountedText(nBlocks, "block").GetString(),
                         CausesText(notKriged).GetString());
}

void AppendFieldErrors(int nFieldErrors, CString& strText)
{
    if (nFieldErrors == 1)
        strText += "; 1 field did not fit its column";
    else if (nFieldErrors > 1)
        strText.AppendFormat("; %s fields did not fit their columns",
                             GroupedNumber(nFieldErrors).GetString());
}

CString FinishedText(const KrigingRunReport& report, const CString& strOutputFile)
{
    CString strText;
    strText.Format("Kriging finished: %s blocks written to %s in %.1f s",
                   GroupedNumber(report.nBlocks).GetString(), strOutputFile.GetString(), report.dSeconds);
    AppendNotKriged(report.notKriged, strText);
    AppendFieldErrors(report.nFieldErrors, strText);
    return strText;
}

CString FinishedWithoutFileText(const KrigingRunReport& report)
{
    CString strText;
    strText.Format("Kriging finished: %s blocks computed in %.1f s",
                   GroupedNumber(report.nBlocks).GetString(), report.dSeconds);
    AppendNotKriged(report.notKriged, strText);
    return strText + "; no block file was written.";
}

// A run that went through its blocks and kriged none of them.
CString NoneKrigedText(const KrigingRunReport& report, const CString& strOutputFile)
{
    const BlocksNotKriged& notKriged = report.notKriged;
    CString strText;
    strText.Format("Kriging failed: %s %s", NoneOfText(notKriged.Total(), "block", "kriged").GetString(),
                   CausesText(notKriged).GetString());
    if (report.runEnd == BlockModel::RunEnd::Finished)
        strText.AppendFormat("; %s holds no kriged block.", strOutputFile.GetString());
    else
        strText += "; no block file was written.";
    return strText;
}

bool KrigedNone(const KrigingRunReport& report)
{
    return report.nKrigedBlocks == 0 && report.notKriged.Total() > 0;
}
} // namespace

BlocksNotKriged BlocksNotKrigedOf(const KrigeRunFigures& figures)
{
    BlocksNotKriged notKriged;
    // Every singular system is a failed block; a block of too few samples has no system.
    const int nFailed = std::max(figures.m_nFailedBlocks, 0);
    notKriged.nSingular = std::clamp(figures.m_nEquationErrors, 0, nFailed);
    notKriged.nNoEstimate = nFailed - notKriged.nSingular;
    notKriged.nTooFewSamples = std::max(figures.m_nTotalBlocks - figures.m_nKrigedBlocks - nFailed, 0);
    return notKriged;
}

CString KrigingStatusText(const KrigingRunReport& report, const CString& strOutputFile)
{
    switch (report.runEnd)
    {
    case BlockModel::RunEnd::Finished:
        return KrigedNone(report) ? NoneKrigedText(report, strOutputFile)
                                  : FinishedText(report, strOutputFile);
    case BlockModel::RunEnd::FinishedWithoutFile:
        return KrigedNone(report) ? NoneKrigedText(report, strOutputFile) : FinishedWithoutFileText(report);
    case BlockModel::RunEnd::NotRun:
        return OutputLeftText("Kriging", "not run", strOutputFile);
    case BlockModel::RunEnd::Cancelled:
        return OutputLeftText("Kriging", "cancelled", strOutputFile);
    case BlockModel::RunEnd::Failed:
        return OutputLeftText("Kriging", "failed", strOutputFile);
    }
    return CString();
}
