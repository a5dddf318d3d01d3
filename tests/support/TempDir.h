#pragma once
// A directory of its own under /tmp for one test, removed with everything in it.

#include "platform/core/CString.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <vector>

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

    // Writes the bytes of text as they stand (no line-end translation); returns the file's path.
    CString Write(const char* name, const std::string& text) const
    {
        const CString path = File(name);
        std::ofstream(path.GetString(), std::ios::binary) << text;
        return path;
    }
    static std::string Read(const CString& path)
    {
        std::ifstream in(path.GetString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The names in the directory, sorted: what a run left behind.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_path;
};
