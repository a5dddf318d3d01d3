#include "platform/qt/CWinApp.h"

#include "platform/core/CFileDialog.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CFrameWnd.h"
#include "platform/qt/CRecentFileList.h"
#include "platform/qt/CSingleDocTemplate.h"
#include "platform/qt/FrameworkIds.h"
#include "platform/qt/QtText.h"

#include <QCoreApplication>

namespace
{
CWinApp* s_pApp = nullptr;
}

CWinApp* AfxGetApp()
{
    return s_pApp;
}

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL /*bLast*/)
{
    if (bFlag || !m_strFileName.IsEmpty())
        return;
    m_strFileName = pszParam;
    m_nShellCommand = FileOpen;
}

CWinApp::CWinApp(const char* pszAppName) : m_strAppName(pszAppName)
{
    s_pApp = this;
    MapCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, [this](UINT nID) { OnOpenRecentFile(nID); });
    MapCommand(ID_APP_EXIT, [this] { OnAppExit(); });
}

CWinApp::~CWinApp()
{
    if (s_pApp == this)
        s_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    m_pMainWnd = nullptr;
    m_pDocTemplate.reset();
    m_pRecentFileList.reset();
    return 0;
}

void CWinApp::SetRegistryKey(const char* pszCompany)
{
    QCoreApplication::setOrganizationName(QString::fromUtf8(pszCompany));
    QCoreApplication::setApplicationName(ToQString(m_strAppName));
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_pRecentFileList = std::make_unique<CRecentFileList>(static_cast<int>(nMaxMRU));
    m_pRecentFileList->ReadList();
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate)
{
    m_pDocTemplate = std::move(pTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) const
{
    const QStringList arguments = m_arguments.isEmpty() ? QCoreApplication::arguments() : m_arguments;
    for (qsizetype i = 1; i < arguments.size(); ++i)
    {
        const QString& argument = arguments[i];
        const bool bFlag = argument.startsWith('-');
        rCmdInfo.ParseParam(FromQString(bFlag ? argument.mid(1) : argument), bFlag,
                            i + 1 == arguments.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen)
        return OpenDocumentFile(rCmdInfo.m_strFileName) ? TRUE : FALSE;
    if (!OnCmdMsg(ID_FILE_NEW))
        OnFileNew();
    return m_pMainWnd ? TRUE : FALSE;
}

CDocument* CWinApp::OpenDocumentFile(const char* pszFileName)
{
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(pszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(const char* pszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(pszPathName);
}

void CWinApp::OnFileNew()
{
    if (m_pDocTemplate)
        m_pDocTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    if (!m_pDocTemplate)
        return;
    CFileDialog dialog(TRUE, m_pDocTemplate->GetDefaultExtension(), nullptr,
                       OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, m_pDocTemplate->GetFileDialogFilter());
    if (dialog.DoModal() == IDOK)
        OpenDocumentFile(dialog.GetPathName());
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || nIndex >= m_pRecentFileList->GetSize())
        return;
    const CString strPathName = (*m_pRecentFileList)[nIndex];
    // A file that is gone leaves the list; one the user chose not to open stays.
    // Found by its name: saving the former project first may have put another
    // file at the top of the list.
    if (!OpenDocumentFile(strPathName) && !IsRegularFile(strPathName))
        m_pRecentFileList->Remove(strPathName);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->close();
}
