#pragma once
// Works in another folder for as long as it lives: the former working
// directory comes back when it goes out of scope, a failed assertion's early
// return included, so that the rest of the suite never runs in a folder a
// test has removed.

#include <filesystem>

class ScopedWorkingDirectory
{
public:
    explicit ScopedWorkingDirectory(const std::filesystem::path& folder)
        : m_former(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;
    ~ScopedWorkingDirectory()
    {
        std::error_code error;
        std::filesystem::current_path(m_former, error);
    }

private:
    std::filesystem::path m_former;
};
