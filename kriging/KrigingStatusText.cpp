#include "kriging/KrigingStatusText.h"

#include "platform/core/GroupedNumber.h"
#include "platform/core/RunEndText.h"

namespace
{
CString FinishedText(const KrigingRunReport& report, const CString& strOutputFile)
{
    CString strText;
    strText.Format("Kriging finished: %s blocks written to %s in %.1f s",
                   GroupedNumber(report.nBlocks).GetString(), strOutputFile.GetString(), report.dSeconds);
    if (report.nFieldErrors == 1)
        strText += "; 1 field did not fit its column";
    else if (report.nFieldErrors > 1)
        strText.AppendFormat("; %s fields did not fit their columns",
                             GroupedNumber(report.nFieldErrors).GetString());
    return strText;
}
} // namespace

CString KrigingStatusText(const KrigingRunReport& report, const CString& strOutputFile)
{
    CString strText;
    switch (report.runEnd)
    {
    case BlockModel::RunEnd::Finished:
        strText = FinishedText(report, strOutputFile);
        break;
    case BlockModel::RunEnd::FinishedWithoutFile:
        strText.Format("Kriging finished: %s blocks computed in %.1f s; no block file was written.",
                       GroupedNumber(report.nBlocks).GetString(), report.dSeconds);
        break;
    case BlockModel::RunEnd::NotRun:
        strText = OutputLeftText("Kriging", "not run", strOutputFile);
        break;
    case BlockModel::RunEnd::Cancelled:
        strText = OutputLeftText("Kriging", "cancelled", strOutputFile);
        break;
    case BlockModel::RunEnd::Failed:
        strText = OutputLeftText("Kriging", "failed", strOutputFile);
        break;
    }
    return strText;
}
