#include "data/FileOpenMessage.h"

void ShowErrorOpeningFile(const CString& strFileName, UINT nIcon)
{
    ShowErrorOpeningFile(strFileName, CString(), nIcon);
}

void ShowErrorOpeningFile(const CString& strFileName, const CString& strReason, UINT nIcon)
{
    CString strText;
    strText.Format("Error Opening File %s", strFileName.GetString());
    if (!strReason.IsEmpty())
        strText.AppendFormat("\n%s", strReason.GetString());
    AfxMessageBox(strText, MB_OK | nIcon);
}
