#include "data/FileOpenMessage.h"

void ShowErrorOpeningFile(const CString& strFileName, UINT nIcon)
{
    CString strText;
    strText.Format("Error Opening File %s", strFileName.GetString());
    AfxMessageBox(strText, MB_OK | nIcon);
}
