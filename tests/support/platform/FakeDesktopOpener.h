#pragma once
// A stand-in for the desktop's opener (xdg-open), found first on the PATH while
// it lives: it notes the file it was asked to open and exits with the given
// status, as the real one does when it finds no program for a file (3) or its
// program failed (4).

#include "support/TempDir.h"

#include <QByteArray>
#include <QtGlobal>

#include <filesystem>
#include <string>

class FakeDesktopOpener
{
public:
    explicit FakeDesktopOpener(int nExitStatus) : m_formerPath(qgetenv("PATH"))
    {
        const CString script =
            m_dir.Write("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\nexit " +
                                        std::to_string(nExitStatus) + "\n");
        std::filesystem::permissions(script.GetString(), std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray(m_dir.Path().c_str()) + ":" + m_formerPath);
    }
    FakeDesktopOpener(const FakeDesktopOpener&) = delete;
    FakeDesktopOpener& operator=(const FakeDesktopOpener&) = delete;
    ~FakeDesktopOpener() { qputenv("PATH", m_formerPath); }

    // The file the opener was last asked to open; empty when it never ran.
    std::string AskedFile() const { return TempDir::Read(m_dir.File("asked")); }

private:
    TempDir m_dir;
    QByteArray m_formerPath;
};
