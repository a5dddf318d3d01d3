#include "platform/core/RunEndText.h"

CString OutputLeftText(const char* pszRun, const char* pszEnd, const CString& strFile)
{
    CString strText;
    // Without a name there is no file to speak of.
    if (strFile.IsEmpty())
        strText.Format("%s %s: no output file was chosen.", pszRun, pszEnd);
    else
        strText.Format("%s %s: %s was left as it was.", pszRun, pszEnd, strFile.GetString());
    return strText;
}

CString NoProgramText(const CString& strWhereItIs)
{
    return "No program is associated with this kind of file. " + strWhereItIs;
}

CString OpenFailureText(ShellOpenResult result, const CString& strWhereItIs)
{
    if (result == ShellOpenResult::ProgramFailed)
        return "The program associated with this kind of file could not open it. " + strWhereItIs;
    return NoProgramText(strWhereItIs);
}
