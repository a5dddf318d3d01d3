#pragma once
// The flat-file library's user interaction: the import and export dialogs that
// choose a file and its form, and the presentation of a written file. The
// application installs the windowed implementation at start-up, tests a
// scripted one. With none installed every dialog is cancelled and nothing is
// presented.

#include <string>

class VelUserFlatFile;

// What the import and export dialogs choose.
struct FlatFileChoice
{
    std::string strPath;
    char chDelimiter = ',';
    bool bHeaderRow = true;
};

class FlatFileDialogHandler
{
public:
    virtual ~FlatFileDialogHandler() = default;

    // The dialog over the description's columns, with the file-type label and
    // default extension ("" for none); choice comes in as the description's
    // current file and goes out as the user's. False when cancelled.
    virtual bool RunImportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                                 const std::string& strExtension, FlatFileChoice& choice) = 0;
    virtual bool RunExportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                                 const std::string& strExtension, FlatFileChoice& choice) = 0;
    // Shows a written file to the user, in the program associated with it.
    virtual void PresentFile(const std::string& strPath) = 0;
};

// The handler is not owned; null removes it.
void SetFlatFileDialogHandler(FlatFileDialogHandler* pHandler);
FlatFileDialogHandler* GetFlatFileDialogHandler();
