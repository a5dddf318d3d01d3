#include "platform/core/FileOpen.h"
#include "platform/core/ReplacingFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{
int OpenFlags(const char* pszMode)
{
    const bool plus = std::strchr(pszMode, '+') != nullptr;
    switch (pszMode[0])
    {
    case 'r':
        return plus ? O_RDWR : O_RDONLY;
    case 'w':
        return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a':
        return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default:
        return -1;
    }
}
} // namespace

namespace
{
// OpenFile, with the errno of a failure in nError (EINVAL for what is not a regular file).
FilePtr OpenFileOrError(const CString& strPath, const char* pszMode, int& nError)
{
    nError = EINVAL;
    if (!pszMode)
        return nullptr;
    if (strPath.IsEmpty())
    {
        nError = ENOENT;
        return nullptr;
    }
    const int flags = OpenFlags(pszMode);
    if (flags < 0)
        return nullptr;
    // O_NONBLOCK keeps a FIFO from blocking the open; it is cleared once the
    // file is known to be regular.
    const int fd = ::open(strPath.GetString(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        nError = errno;
        return nullptr;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        nError = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return nullptr;
    }
    const int fdFlags = ::fcntl(fd, F_GETFL);
    if (fdFlags >= 0)
        ::fcntl(fd, F_SETFL, fdFlags & ~O_NONBLOCK);
    std::FILE* pFile = ::fdopen(fd, pszMode);
    if (!pFile)
    {
        nError = errno;
        ::close(fd);
        return nullptr;
    }
    nError = 0;
    return FilePtr(pFile);
}
} // namespace

CString FileErrorText(int nError)
{
    if (nError == EINVAL)
        return "Not a regular file";
    return CString(std::generic_category().message(nError).c_str());
}

FilePtr OpenFile(const CString& strPath, const char* pszMode)
{
    int nError = 0;
    return OpenFileOrError(strPath, pszMode, nError);
}

FilePtr OpenFile(const CString& strPath, const char* pszMode, CString& strReason)
{
    int nError = 0;
    FilePtr file = OpenFileOrError(strPath, pszMode, nError);
    strReason = file ? CString() : FileErrorText(nError);
    return file;
}

bool IsRegularFile(const CString& strPath)
{
    struct stat info
    {
    };
    return ::stat(strPath.GetString(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsReadOnlyFile(const CString& strPath)
{
    struct stat info
    {
    };
    return ::stat(strPath.GetString(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

bool CanWriteFile(const CString& strPath)
{
    CString strReason;
    return CanWriteFile(strPath, strReason);
}

bool CanWriteFile(const CString& strPath, CString& strReason)
{
    const bool bExisted = ::access(strPath.GetString(), F_OK) == 0;
    if (!OpenFile(strPath, "a", strReason))
        return false;
    if (!bExisted)
        std::remove(strPath.GetString());
    return true;
}

bool ReadWholeFile(const CString& strPath, std::vector<unsigned char>& bytes)
{
    FilePtr file = OpenFile(strPath, "rb");
    if (!file)
        return false;
    std::vector<unsigned char> content;
    unsigned char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.insert(content.end(), buffer, buffer + n);
    if (std::ferror(file.get()))
        return false;
    bytes.swap(content);
    return true;
}

bool WriteFileAtomically(const CString& strPath, const std::vector<unsigned char>& bytes)
{
    CString strReason;
    return WriteFileAtomically(strPath, bytes, strReason);
}

bool WriteFileAtomically(const CString& strPath, const std::vector<unsigned char>& bytes, CString& strReason)
{
    strReason.Empty();
    ReplacingFile file;
    if (!file.Open(strPath))
    {
        strReason = file.FailureReason();
        return false;
    }
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.GetStream()) != bytes.size())
    {
        strReason = FileErrorText(errno != 0 ? errno : EIO);
        return false;
    }
    if (file.Commit())
        return true;
    strReason = file.FailureReason();
    return false;
}
