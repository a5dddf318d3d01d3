#pragma once
// The import and export dialogs of the flat-file library, run through the
// installed FlatFileDialogHandler. True when the user chose a file, which the
// description then names; false leaves the description as it was.

#include <memory>
#include <string>

class VelUserFlatFile;

// A null description is first replaced by an empty one.
bool UserFlatFileImport(std::unique_ptr<VelUserFlatFile>& file, const std::string& strLabel,
                        const std::string& strExtension);
bool UserFlatFileExport(std::unique_ptr<VelUserFlatFile>& file, const std::string& strLabel,
                        const std::string& strExtension);
