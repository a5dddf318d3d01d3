#pragma once
// The temporary realization files of the run in progress, for the tests that
// look at them or damage them. Unnamed files have no path to reach them by, so
// they are found among this process's descriptors: the regular files open for
// reading that begin with a realization's header. The run opens them one after
// another, each on the lowest free descriptor, so that their numbers follow the
// realizations.

#include "simulation/RealizationFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

struct OpenRealizationFile
{
    int fd = -1;
    // Where the descriptor leads: the file's path, or for an unnamed file its
    // folder's path and a number.
    std::filesystem::path target;

    std::string Text() const
    {
        std::string text;
        char buffer[65536];
        for (ssize_t nRead;
             (nRead = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
            text.append(buffer, static_cast<size_t>(nRead));
        return text;
    }
};

// Realization r's at r - 1.
inline std::vector<OpenRealizationFile> OpenRealizationFiles()
{
    const std::string header = "X,Y,Z,VALUE\n";
    std::vector<int> descriptors;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        descriptors.push_back(std::atoi(entry.path().filename().c_str()));
    std::sort(descriptors.begin(), descriptors.end());
    std::vector<OpenRealizationFile> files;
    for (int fd : descriptors)
    {
        struct stat info
        {
        };
        std::string start(header.size(), '\0');
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
            ::pread(fd, start.data(), start.size(), 0) != static_cast<ssize_t>(start.size()) ||
            start != header)
            continue;
        std::error_code ignored;
        files.push_back({fd, std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored)});
    }
    return files;
}

// The runs of a test take the realization files' folder, as on a file system
// without unnamed files, or the unnamed files; back to the unnamed ones when it ends.
class RealizationFilesForTest
{
public:
    explicit RealizationFilesForTest(bool bUnnamed) { RealizationFiles::UseUnnamedFiles(bUnnamed); }
    RealizationFilesForTest(const RealizationFilesForTest&) = delete;
    RealizationFilesForTest& operator=(const RealizationFilesForTest&) = delete;
    ~RealizationFilesForTest() { RealizationFiles::UseUnnamedFiles(true); }
};
