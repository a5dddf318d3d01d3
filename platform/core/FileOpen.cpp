#include "platform/core/FileOpen.h"
#include "platform/core/ReplacingFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

FilePtr OpenFile(const CString& strPath, const char* pszMode)
{
    if (!pszMode || strPath.IsEmpty())
        return nullptr;
    const int flags = OpenFlags(pszMode);
    if (flags < 0)
        return nullptr;
    // O_NONBLOCK keeps a FIFO from blocking the open; it is cleared once the
    // file is known to be regular.
    const int fd = ::open(strPath.GetString(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        return nullptr;
    }
    const int fdFlags = ::fcntl(fd, F_GETFL);
    if (fdFlags >= 0)
        ::fcntl(fd, F_SETFL, fdFlags & ~O_NONBLOCK);
    std::FILE* pFile = ::fdopen(fd, pszMode);
    if (!pFile)
    {
        ::close(fd);
        return nullptr;
    }
    return FilePtr(pFile);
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
    const bool bExisted = ::access(strPath.GetString(), F_OK) == 0;
    if (!OpenFile(strPath, "a"))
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
    ReplacingFile file;
    if (!file.Open(strPath))
        return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.GetStream()) != bytes.size())
        return false;
    return file.Commit();
}
