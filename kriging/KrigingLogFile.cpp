#include "kriging/KrigingLogFile.h"

#include "statistics/AnalysisLog.h"

void AppendToKrigingLog(const CString& strLogFile, const CString& strText)
{
    AnalysisLog log;
    if (log.Open(strLogFile))
        log.Printf("%s", strText.GetString());
}
