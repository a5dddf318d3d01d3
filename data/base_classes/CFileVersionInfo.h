#pragma once
// The version number of the program's own executable, read by parts: index 3
// major, 2 minor, 1 release, 0 build.

#include "platform/core/Types.h"

class CFileVersionInfo
{
public:
    CFileVersionInfo() = default;

    // Reads the version of the given module; null is the program itself, the
    // only module there is. TRUE when a version was found.
    BOOL Create(const void* hModule = nullptr);
    // One part of the version, 0 before Create or for an index outside 0 to 3.
    WORD GetFileVersion(int nIndex) const;

private:
    WORD m_anParts[4] = {};
};
