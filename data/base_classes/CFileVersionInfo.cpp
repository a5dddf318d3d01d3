#include "data/base_classes/CFileVersionInfo.h"

// The build gives the program's version (CMake's project version).
#if !defined(VELTRIX_VERSION_MAJOR) || !defined(VELTRIX_VERSION_MINOR) ||                                    \
    !defined(VELTRIX_VERSION_RELEASE) || !defined(VELTRIX_VERSION_BUILD)
#error "The build must define the program's version."
#endif

BOOL CFileVersionInfo::Create(const void* /*hModule*/)
{
    m_anParts[0] = VELTRIX_VERSION_BUILD;
    m_anParts[1] = VELTRIX_VERSION_RELEASE;
    m_anParts[2] = VELTRIX_VERSION_MINOR;
    m_anParts[3] = VELTRIX_VERSION_MAJOR;
    return TRUE;
}

WORD CFileVersionInfo::GetFileVersion(int nIndex) const
{
    return nIndex >= 0 && nIndex < 4 ? m_anParts[nIndex] : 0;
}
