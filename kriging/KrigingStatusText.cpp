#include "kriging/KrigingStatusText.h"

#include "platform/core/GroupedNumber.h"
#include "platform/core/RunEndText.h"

CString KrigingStatusText(BlockModel::RunEnd runEnd, LONG nLinesWritten, const CString& strOutputFile,
                          double dSeconds)
{
    CString strText;
    switch (runEnd)
    {
    case BlockModel::RunEnd::Finished:
        strText.Format("Kriging finished: %s blocks written to %s in %.1f s",
                       GroupedNumber(nLinesWritten).GetString(), strOutputFile.GetString(), dSeconds);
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
