#pragma once
// A stand-in for the desktop's opener (xdg-open), found first on the PATH while
// it lives: it notes the file it was asked to open, may take its time (as one
// that runs the program itself until the user closes it), notes that it ended
// and exits with the given status, as the real one does when it finds no
// program for a file (3) or its program failed (4).
//
// DesktopOpenerInteraction: scripted message boxes and windows, with the
// desktop's opener run as the program runs it, and a note of any message box
// raised while a progress window is open.

#include "platform/qt/DesktopOpener.h"
#include "platform/qt/QtUserInteraction.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTest>
#include <QtGlobal>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

class FakeDesktopOpener
{
public:
    explicit FakeDesktopOpener(int nExitStatus, const char* pszSeconds = "0") : m_formerPath(qgetenv("PATH"))
    {
        const CString script = m_dir.Write(
            "xdg-open",
            "#!/bin/sh\nhere=\"$(dirname \"$0\")\"\nprintf '%s' \"$1\" > \"$here/asked\"\nsleep " +
                std::string(pszSeconds) + "\ntouch \"$here/ended\"\nexit " + std::to_string(nExitStatus) +
                "\n");
        std::filesystem::permissions(script.GetString(), std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray(m_dir.Path().c_str()) + ":" + m_formerPath);
    }
    FakeDesktopOpener(const FakeDesktopOpener&) = delete;
    FakeDesktopOpener& operator=(const FakeDesktopOpener&) = delete;
    ~FakeDesktopOpener() { qputenv("PATH", m_formerPath); }

    // The file the opener was last asked to open; empty when it never ran.
    std::string AskedFile() const { return TempDir::Read(m_dir.File("asked")); }
    // Whether it ran to its end.
    bool Ended() const { return std::filesystem::exists(m_dir.File("ended").str()); }

private:
    TempDir m_dir;
    QByteArray m_formerPath;
};

class DesktopOpenerInteraction : public ScriptedInteraction
{
public:
    // openerAnswerBound: how long the opener is waited for; a test of an opener
    // that outlives the wait makes it short.
    explicit DesktopOpenerInteraction(
        std::chrono::milliseconds openerAnswerBound = DesktopOpener::kAnswerBound)
        : m_desktop(openerAnswerBound)
    {
    }

    ShellOpenResult OpenWithShell(const CString& strPath) override
    {
        m_bProgressOpenAtOpen = m_bProgressOpenAtOpen || AProgressWindowIsOpen();
        return m_desktop.OpenWithShell(strPath);
    }

    int ShowMessageBox(const CString& strText, UINT nType) override
    {
        m_bProgressOpenAtBox = m_bProgressOpenAtBox || AProgressWindowIsOpen();
        return ScriptedInteraction::ShowMessageBox(strText, nType);
    }

    // Whether a progress window was open when an open action started.
    bool ProgressOpenAtOpen() const { return m_bProgressOpenAtOpen; }
    // Whether a progress window was open when a message box came up.
    bool ProgressOpenAtBox() const { return m_bProgressOpenAtBox; }

private:
    bool AProgressWindowIsOpen() const
    {
        for (size_t i = 0; i < ProgressWindowCount(); ++i)
            if (ProgressWindowRecord(i).bOpen)
                return true;
        return false;
    }

    QtUserInteraction m_desktop;
    bool m_bProgressOpenAtOpen = false;
    bool m_bProgressOpenAtBox = false;
};

// Runs the event loop until every opener that outlived its wait has ended and
// its end has been collected.
inline bool WaitForTheLateOpeners()
{
    return QTest::qWaitFor(
        [] { return QCoreApplication::instance()->findChildren<DesktopOpener*>().isEmpty(); }, 10000);
}
