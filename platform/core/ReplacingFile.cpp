#include "platform/core/ReplacingFile.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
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

// The file open as fd takes the permission bits and, where the process may
// give it, the group of the file it replaces; with nothing to replace, the
// ordinary permissions. Until then it is its owner's alone, as the temporary
// is made, so that no one reads it who could not read the former file.
bool GivePermissionsOfTarget(int fd, const CString& strTarget)
{
    struct stat former
    {
    };
    if (::stat(strTarget.GetString(), &former) != 0)
        return GiveOrdinaryPermissions(fd);
    if ((former.st_mode & S_IWUSR) == 0)
    {
        errno = EACCES;
        return false;
    }
    // Only root or a member of the group may give it: otherwise the file keeps
    // the group every new file of the process takes.
    [[maybe_unused]] const bool bGroupGiven = ::fchown(fd, static_cast<uid_t>(-1), former.st_gid) == 0;
    return ::fchmod(fd, former.st_mode & 0777) == 0;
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

// Names the temporary may take, tried in turn while they are taken.
using TemporaryNames = std::array<std::string, 100>;

// Links the file open as procPath under the first free name and renames it over
// the target; a failed rename takes the link away again. Only system calls,
// so that a child sharing the caller's memory may run it.
bool LinkAndRenameNow(const std::string& procPath, const TemporaryNames& names, const char* pszTarget)
{
    for (const std::string& name : names)
    {
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
        {
            if (errno == EEXIST)
                continue;
            return false;
        }
        if (::rename(name.c_str(), pszTarget) == 0)
            return true;
        ::unlink(name.c_str());
        return false;
    }
    return false;
}

bool IsFileAt(int fd, const char* pszPath)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &opened) == 0 && ::stat(pszPath, &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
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
    m_nError = 0;
    if (strPath.IsEmpty())
    {
        m_nError = ENOENT;
        return false;
    }
    const std::string target = ResolvedTarget(strPath.str());
    struct stat info
    {
    };
    // A folder or device is not replaced, nor a file its owner may not write.
    if (::stat(target.c_str(), &info) == 0 && (!S_ISREG(info.st_mode) || (info.st_mode & S_IWUSR) == 0))
    {
        m_nError = S_ISDIR(info.st_mode) ? EISDIR : S_ISREG(info.st_mode) ? EACCES : EINVAL;
        return false;
    }
    m_strTarget = CString(target.c_str());
    if (OpenUnnamed(FolderOf(target)) || OpenNamed())
        return true;
    m_nError = errno != 0 ? errno : EIO;
    m_strTarget.Empty();
    return false;
}

CString ReplacingFile::FailureReason() const
{
    if (m_nError == 0)
        return CString();
    return FileErrorText(m_nError);
}

bool ReplacingFile::OpenUnnamed(const std::string& folder)
{
    // An unnamed file is given its name through /proc: without it (a root
    // without /proc mounted), the commit could not name it.
    if (::access("/proc/self/fd", F_OK) != 0)
        return false;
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

// Gives the unnamed file a name beside the target and renames it over the
// target. A process killed between the two would leave the complete file
// under that name, so both run in a child process that shares this one's
// memory while this thread waits: the kernel runs the child to its end even
// when this process is killed meanwhile. The child only makes system calls, on
// names made before it starts, with every signal blocked.
bool ReplacingFile::LinkAndRename()
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(::fileno(m_file.get()));
    TemporaryNames names;
    for (std::string& name : names)
        name = TemporaryName(m_strTarget.str());
    const char* const pszTarget = m_strTarget.GetString();

    sigset_t all;
    sigset_t former;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &former);
    const pid_t child = ::vfork();
    if (child == 0)
        ::_exit(LinkAndRenameNow(procPath, names, pszTarget) ? 0 : 1);
    ::pthread_sigmask(SIG_SETMASK, &former, nullptr);
    if (child < 0) // no process to spare: here, with the short risk of the kill
        return LinkAndRenameNow(procPath, names, pszTarget);
    int nStatus = 0;
    pid_t reaped = 0;
    do
        reaped = ::waitpid(child, &nStatus, 0);
    while (reaped < 0 && errno == EINTR);
    if (reaped == child)
        return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
    // Reaped elsewhere (children ignored): the target tells whether it is this file now.
    return IsFileAt(::fileno(m_file.get()), pszTarget);
}

bool ReplacingFile::Commit()
{
    if (!m_file)
        return false;
    const int fd = ::fileno(m_file.get());
    m_nError = 0;
    // The first failure's errno; a failed write may have been a while ago, so
    // the flush of the bytes still buffered is what tells the reason, if anything.
    const auto failed = [this]
    {
        if (m_nError == 0)
            m_nError = errno != 0 ? errno : EIO;
        return false;
    };
    errno = 0;
    bool ok = (std::fflush(m_file.get()) == 0 && !std::ferror(m_file.get())) || failed();
    ok = ok && (::fsync(fd) == 0 || failed());
    ok = ok && (GivePermissionsOfTarget(fd, m_strTarget) || failed());
    if (ok)
        ok = (m_namedTemp.empty() ? LinkAndRename()
                                  : ::rename(m_namedTemp.c_str(), m_strTarget.GetString()) == 0) ||
             failed();
    if (!ok && !m_namedTemp.empty())
        ::unlink(m_namedTemp.c_str());
    m_namedTemp.clear();
    const bool closed = std::fclose(m_file.release()) == 0 || failed();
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
