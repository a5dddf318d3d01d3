#include "statistics/RunLogStart.h"

#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"

bool StartRunLog(const CString& strLogFile, const char* pszRun)
{
    if (strLogFile.IsEmpty())
        return true;
    CString strReason;
    if (OpenFile(strLogFile, "a", strReason))
        return true;
    CString strMessage;
    strMessage.Format("The log file %s could not be written: %s\nThe %s run goes on without its log.",
                      strLogFile.GetString(), strReason.GetString(), pszRun);
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
