#include "simulation/RealizationFiles.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
std::atomic<bool> s_bUseUnnamedFiles{true};

std::filesystem::path FileName(LONG nRealization)
{
    CString strName;
    strName.Format("Simulation_%d.csv", static_cast<int>(nRealization));
    return strName.GetString();
}

// Every realization keeps its file open through the run: where the soft limit
// of descriptors leaves too few for them beside the rest of the program's, it
// is raised toward the hard limit.
void AllowDescriptors(LONG nFiles)
{
    constexpr rlim_t kOthers = 256;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    const rlim_t nNeeded = static_cast<rlim_t>(nFiles) + kOthers;
    if (limit.rlim_cur >= nNeeded)
        return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? nNeeded : std::min(nNeeded, limit.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}
} // namespace

RealizationFiles::RealizationFiles(const CString& strWorkDirectory, LONG nRealizations)
{
    AllowDescriptors(nRealizations);
    // Room for every file first, so that no descriptor opened is lost to a failed allocation.
    m_files.reserve(static_cast<std::size_t>(std::max<LONG>(nRealizations, 0)));
    const std::filesystem::path directory(strWorkDirectory.GetString());
    if (!s_bUseUnnamedFiles || !OpenUnnamed(directory, nRealizations))
        OpenInFolder(strWorkDirectory, nRealizations);
}

RealizationFiles::~RealizationFiles()
{
    Close();
}

void RealizationFiles::UseUnnamedFiles(bool bUse)
{
    s_bUseUnnamedFiles = bUse;
}

// All of the files or none: a run's files are either all unnamed or all in the
// folder. An unnamed file is named in the messages by the path it would have
// had in the working directory.
bool RealizationFiles::OpenUnnamed(const std::filesystem::path& directory, LONG nRealizations)
{
    const std::filesystem::path where = directory.empty() ? "." : directory;
    for (LONG r = 1; r <= nRealizations; ++r)
    {
        const int fd = ::open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0)
        {
            Close();
            return false;
        }
        m_files.push_back({fd, directory / FileName(r), {}});
    }
    return true;
}

void RealizationFiles::OpenInFolder(const CString& strWorkDirectory, LONG nRealizations)
{
    m_folder.emplace(strWorkDirectory);
    if (!m_folder->IsMade())
        return;
    for (LONG r = 1; r <= nRealizations; ++r)
    {
        std::filesystem::path path = m_folder->Path() / FileName(r);
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
        m_files.push_back({fd, std::move(path), {}});
    }
}

void RealizationFiles::Close()
{
    for (const RealizationRowFile& file : m_files)
        if (file.fd >= 0)
            ::close(file.fd);
    m_files.clear();
}
