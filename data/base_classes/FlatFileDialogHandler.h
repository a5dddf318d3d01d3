#pragma once
// The import and export dialogs of the flat-file library, which choose a file
// and its form. The application installs the windowed implementation at
// start-up, tests a scripted one. With none installed every dialog is cancelled.

#include <memory>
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
};

// Installs pHandler (null: none) and returns the one it replaces.
std::unique_ptr<FlatFileDialogHandler>
InstallFlatFileDialogHandler(std::unique_ptr<FlatFileDialogHandler> pHandler);
FlatFileDialogHandler* GetFlatFileDialogHandler();
