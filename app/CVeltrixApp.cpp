#include "app/CVeltrixApp.h"

#include "app/CMainFrame.h"
#include "app/CVeltrixDoc.h"
#include "app/Resource.h"
#include "data/ProjectSettings.h"
#include "dialogs/project/CAboutDlg.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "platform/core/UserAction.h"
#include "platform/qt/CSingleDocTemplate.h"
#include "platform/qt/FrameworkIds.h"
#include "view/CVeltrixView.h"

namespace
{
const char* const kDocString =
    "Veltrix+\n\nVeltrix+\nVeltrix+ Files (*.vtd)\n.vtd\nVeltrix+.Document\nVeltrix+ Document";
constexpr UINT kMaxRecentFiles = 4;
} // namespace

CVeltrixApp::CVeltrixApp() : CWinApp("Veltrix+")
{
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    MapCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    MapCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
}

BOOL CVeltrixApp::InitInstance()
{
    g_exceptionHandler.SetReportFolder(g_projectSettings.m_strWorkingDirectory);
    SetRegistryKey("Veltrix Works Inc.");
    LoadStdProfileSettings(kMaxRecentFiles);
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, kDocString, [] { return std::make_unique<CVeltrixDoc>(); },
        [] { return std::make_unique<CMainFrame>(); },
        [](CFrameWnd& frame) { return new CVeltrixView(&frame); }));
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    m_pMainWnd->ShowMaximized();
    m_pMainWnd->DragAcceptFiles(TRUE);
    return TRUE;
}

void CVeltrixApp::OnAppAbout()
{
    RunUserAction("CVeltrixApp::OnAppAbout()", "called by HELP / ABOUT VELTRIX",
                  []
                  {
                      CAboutDlg aboutDlg;
                      aboutDlg.m_strVersion.Format("Veltrix+ Version %i.%i.%i", g_nVersionMajor,
                                                   g_nVersionMinor, g_nVersionRelease);
                      aboutDlg.DoModal();
                  });
}
