#include "data/base_classes/UserFlatFileDialogs.h"

#include "data/base_classes/FlatFileDialogHandler.h"
#include "data/base_classes/VelUserFlatFile.h"

namespace
{
enum class DialogKind
{
    import,
    exportFile,
};

bool RunFileDialog(DialogKind kind, std::unique_ptr<VelUserFlatFile>& file, const std::string& strLabel,
                   const std::string& strExtension)
{
    FlatFileDialogHandler* handler = GetFlatFileDialogHandler();
    if (!handler)
        return false;
    if (!file)
        file = std::make_unique<VelUserFlatFile>();
    FlatFileChoice choice{file->getFullPath(), file->getDelimiter(), file->hasHeaderRow()};
    const bool chosen = kind == DialogKind::import
                            ? handler->RunImportDialog(*file, strLabel, strExtension, choice)
                            : handler->RunExportDialog(*file, strLabel, strExtension, choice);
    if (!chosen || choice.strPath.empty())
        return false;
    file->close();
    file->setMembers(choice.strPath, kFlatFileDelimitedText, choice.chDelimiter, choice.bHeaderRow);
    return true;
}
} // namespace

bool UserFlatFileImport(std::unique_ptr<VelUserFlatFile>& file, const std::string& strLabel,
                        const std::string& strExtension)
{
    return RunFileDialog(DialogKind::import, file, strLabel, strExtension);
}

bool UserFlatFileExport(std::unique_ptr<VelUserFlatFile>& file, const std::string& strLabel,
                        const std::string& strExtension)
{
    return RunFileDialog(DialogKind::exportFile, file, strLabel, strExtension);
}
