#pragma once
// The temporary files of a run's realizations, one for each, open for writing
// and for reading back until the object ends, on every way out of the run.
// Where the working directory's file system has unnamed files they are such
// files: with no entry in any folder, a process killed during the run leaves
// none behind, and the space its files took is freed as it ends. Elsewhere they
// are named files in a private folder (RealizationFolder), which goes with them
// when the object ends.

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "simulation/RealizationFolder.h"
#include "simulation/RealizationRows.h"

#include <filesystem>
#include <optional>
#include <vector>

class RealizationFiles
{
public:
    RealizationFiles(const CString& strWorkDirectory, LONG nRealizations);
    RealizationFiles(const RealizationFiles&) = delete;
    RealizationFiles& operator=(const RealizationFiles&) = delete;
    ~RealizationFiles();

    // False when the files are to be in the folder and it could not be made.
    bool HasPlace() const { return !m_folder || m_folder->IsMade(); }
    // Where the folder was to be made, when it could not be (HasPlace() false).
    const std::filesystem::path& FolderPath() const { return m_folder->Path(); }
    // Realization r's file at r - 1, its descriptor this object's (-1 for a file
    // that could not be opened in the folder: its writer fails as it starts).
    std::vector<RealizationRowFile>& Files() { return m_files; }

    // Whether runs take unnamed files where the file system has them. Tests
    // turn it off to take the folder's way, as on a file system without them.
    static void UseUnnamedFiles(bool bUse);

private:
    bool OpenUnnamed(const std::filesystem::path& directory, LONG nRealizations);
    void OpenInFolder(const CString& strWorkDirectory, LONG nRealizations);
    void Close();

    std::optional<RealizationFolder> m_folder;
    std::vector<RealizationRowFile> m_files;
};
