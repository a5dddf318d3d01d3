#pragma once
// The private folder of a run's temporary realization files, where they cannot
// be unnamed files (see RealizationFiles): made in the working directory under
// a name no other folder has, so that no file of the user's is ever written
// over or removed. The folder goes with everything in it when the object ends,
// on every way out of the run: completed, cancelled, failed or unwound by an
// exception.

#include "platform/core/CString.h"

#include <filesystem>

class RealizationFolder
{
public:
    explicit RealizationFolder(const CString& strWorkDirectory);
    RealizationFolder(const RealizationFolder&) = delete;
    RealizationFolder& operator=(const RealizationFolder&) = delete;
    ~RealizationFolder();

    // False when the folder could not be made.
    bool IsMade() const { return !m_path.empty(); }
    // The folder, or where it was to be made.
    const std::filesystem::path& Path() const { return m_path.empty() ? m_requested : m_path; }

private:
    std::filesystem::path m_requested;
    std::filesystem::path m_path;
};
