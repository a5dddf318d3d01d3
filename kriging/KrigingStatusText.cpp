#include "kriging/KrigingStatusText.h"

#include "platform/core/GroupedNumber.h"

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
        strText.Format("Kriging cancelled: %s was left as it was.", strOutputFile.GetString());
        break;
    case BlockModel::RunEnd::Failed:
        strText.Format("Kriging failed: %s was left as it was.", strOutputFile.GetString());
        break;
    }
    return strText;
}
