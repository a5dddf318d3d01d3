#include "platform/core/ReplacingFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A link names the file it points to: that file is the one replaced, and the
// link stays a link.
std::string ResolvedTarget(const std::string& path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Ordinary permissions for a new file, not the private ones of a temporary.
bool GiveOrdinaryPermissions(int fd)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
}

std::string TemporaryName(const std::string& target)
{
    static thread_local std::mt19937 generator{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = target + ".saving-";
    std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
    for (int i = 0; i < 6; ++i)
        name += letters[pick(generator)];
    return name;
}

FilePtr StreamOf(int fd)
{
    std::FILE* pFile = ::fdopen(fd, "w");
    if (!pFile)
        ::close(fd);
    return FilePtr(pFile);
}
} // namespace

bool ReplacingFile::Open(const CString& strPath)
{
    Discard();
    if (strPath.IsEmpty())
        return false;
    const std::string target = ResolvedTarget(strPath.str());
    struct stat info
    {
    };
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return false;
    m_strTarget = CString(target.c_str());
    if (OpenUnnamed(FolderOf(target)) || OpenNamed())
        return true;
    m_strTarget.Empty();
    return false;
}

bool ReplacingFile::OpenUnnamed(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    m_file = StreamOf(fd);
    return m_file != nullptr;
}

// Where the file system has no unnamed files: a named one, removed on every
// path but a kill.
bool ReplacingFile::OpenNamed()
{
    std::string pattern = m_strTarget.str() + ".saving-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    m_namedTemp = pattern;
    m_file = StreamOf(fd);
    if (!m_file)
    {
        ::unlink(m_namedTemp.c_str());
        m_namedTemp.clear();
    }
    return m_file != nullptr;
}

// Gives the unnamed file a name beside the target, for the rename.
bool ReplacingFile::LinkUnnamed(std::string& linkedName)
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(::fileno(m_file.get()));
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        linkedName = TemporaryName(m_strTarget.str());
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, linkedName.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool ReplacingFile::Commit()
{
    if (!m_file)
        return false;
    const int fd = ::fileno(m_file.get());
    bool ok = std::fflush(m_file.get()) == 0 && !std::ferror(m_file.get());
    ok = ok && ::fsync(fd) == 0;
    ok = ok && GiveOrdinaryPermissions(fd);
    std::string name = m_namedTemp;
    if (ok && name.empty())
        ok = LinkUnnamed(name);
    ok = ok && ::rename(name.c_str(), m_strTarget.GetString()) == 0;
    if (!ok && !name.empty())
        ::unlink(name.c_str());
    m_namedTemp.clear();
    const bool closed = std::fclose(m_file.release()) == 0;
    m_strTarget.Empty();
    return ok && closed;
}

void ReplacingFile::Discard()
{
    m_file.reset();
    if (!m_namedTemp.empty())
        ::unlink(m_namedTemp.c_str());
    m_namedTemp.clear();
    m_strTarget.Empty();
}
