#include "platform/core/ReplaceQuestion.h"

#include "platform/core/MessageBox.h"

#include <filesystem>
#include <system_error>

bool AskToReplaceExistingFile(const CString& strPath)
{
    std::error_code error;
    const std::filesystem::path path(strPath.str());
    // A folder cannot be replaced: writing to it fails and says so.
    if (!std::filesystem::exists(path, error) || std::filesystem::is_directory(path, error))
        return true;
    CString strText;
    strText.Format("%s already exists.\nDo you want to replace it?", path.filename().string().c_str());
    return AfxMessageBox(strText, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}
