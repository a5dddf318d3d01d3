#include "app/CMainFrame.h"

#include "app/Resource.h"
#include "data/base_classes/CFileVersionInfo.h"
#include "platform/core/Globals.h"
#include "platform/qt/FrameworkIds.h"

#include <QKeySequence>
#include <QMenu>

CMainFrame::CMainFrame()
{
    setObjectName(QStringLiteral("CMainFrame"));
}

int CMainFrame::OnCreate()
{
    ReadProgramVersion();
    BuildMenu();
    return 0;
}

void CMainFrame::ReadProgramVersion()
{
    CFileVersionInfo version;
    version.Create(nullptr);
    g_nVersionMajor = version.GetFileVersion(3);
    g_nVersionMinor = version.GetFileVersion(2);
    g_nVersionRelease = version.GetFileVersion(1);
    g_strVersion.Format("%i.%i", g_nVersionMajor, g_nVersionMinor);
}

void CMainFrame::BuildMenu()
{
    QMenu* pFile = AddMenu(QStringLiteral("&File"));
    pFile->addAction(CommandAction(ID_FILE_NEW, QStringLiteral("&New"), QKeySequence::New));
    pFile->addAction(CommandAction(ID_FILE_OPEN, QStringLiteral("&Open..."), QKeySequence::Open));
    pFile->addAction(CommandAction(ID_FILE_SAVE, QStringLiteral("&Save"), QKeySequence::Save));
    pFile->addAction(CommandAction(ID_FILE_SAVE_AS, QStringLiteral("Save &As..."), QKeySequence()));
    pFile->addSeparator();
    pFile->addAction(CommandAction(ID_FILE_CLEARPROJECT, QStringLiteral("&Clear Project"), QKeySequence()));
    pFile->addSeparator();
    QAction* pRecentEnd = pFile->addSeparator();
    pFile->addAction(CommandAction(ID_APP_EXIT, QStringLiteral("E&xit"), QKeySequence()));
    SetRecentFileMenu(pFile, pRecentEnd);

    QMenu* pHelp = AddMenu(QStringLiteral("&Help"));
    pHelp->addAction(CommandAction(ID_APP_ABOUT, QStringLiteral("&About Veltrix+..."), QKeySequence()));
}
