#include "kriging/KrigingStatusText.h"

#include <algorithm>
#include <string>

namespace
{
// The count with a comma between each group of three digits.
std::string GroupedDigits(LONG nCount)
{
    const std::string digits = std::to_string(std::max<LONG>(nCount, 0));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}
} // namespace

CString KrigingStatusText(BlockModel::RunEnd runEnd, LONG nLinesWritten, const CString& strOutputFile,
                          double dSeconds)
{
    CString strText;
    switch (runEnd)
    {
    case BlockModel::RunEnd::Finished:
        strText.Format("Kriging finished: %s blocks written to %s in %.1f s",
                       GroupedDigits(nLinesWritten).c_str(), strOutputFile.GetString(), dSeconds);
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
