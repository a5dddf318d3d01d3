#pragma once
// A directory of its own under /tmp for one test, removed with everything in it.

#include "platform/core/CString.h"

#include <filesystem>
#include <stdlib.h>

class TempDir
{
public:
    TempDir()
    {
        char pattern[] = "/tmp/veltrix-file-XXXXXX";
        m_path = ::mkdtemp(pattern);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() { std::filesystem::remove_all(m_path); }

    CString File(const char* name) const { return CString((m_path / name).string()); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
