#pragma once
// Permission bits of files, and a umask set for the length of a test: a test of
// what a file's permissions become must not depend on the umask it inherits.

#include "platform/core/CString.h"

#include <sys/stat.h>

inline mode_t PermissionsOf(const CString& strPath)
{
    struct stat info
    {
    };
    return ::stat(strPath.GetString(), &info) == 0 ? info.st_mode & 0777 : 0;
}

class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask) : m_former(::umask(mask)) {}
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;
    ~UmaskScope() { ::umask(m_former); }

private:
    mode_t m_former;
};
