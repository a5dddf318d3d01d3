#include "platform/core/RunEndText.h"

#include <filesystem>
#include <string_view>
#include <system_error>

CString OutputLeftText(const char* pszRun, const char* pszEnd, const CString& strFile)
{
    CString strText;
    std::error_code error;
    if (strFile.IsEmpty())
    {
        // A run refused without a name may be refused for it; a run that
        // failed or stopped was not, and only wrote nothing.
        if (std::string_view(pszEnd) == "not run")
            strText.Format("%s %s: no output file was chosen.", pszRun, pszEnd);
        else
            strText.Format("%s %s: no file was written.", pszRun, pszEnd);
    }
    else if (!std::filesystem::exists(std::filesystem::path(strFile.str()), error))
        strText.Format("%s %s: no file was written to %s.", pszRun, pszEnd, strFile.GetString());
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
