#pragma once
// The framework's application object: one per program, built before the
// QApplication and run by main. It holds the document template, the recent-file
// list and the main window, and handles New, Open, the recent files and Exit.

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/qt/CCmdTarget.h"

#include <QStringList>

#include <memory>

class CDocument;
class CFrameWnd;
class CRecentFileList;
class CSingleDocTemplate;

// The standard command line: a document path opens it, flags are passed over.
class CCommandLineInfo
{
public:
    enum ShellCommand
    {
        FileNew,
        FileOpen,
    };

    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
};

class CWinApp : public CCmdTarget
{
public:
    explicit CWinApp(const char* pszAppName);
    ~CWinApp() override;

    // The start-up sequence, run once the QApplication exists; FALSE ends the program.
    virtual BOOL InitInstance();
    // After the event loop: the main window and the document go.
    virtual int ExitInstance();

    // The settings store: the organisation's, then the application's own.
    void SetRegistryKey(const char* pszCompany);
    // Reads the recent-file list of nMaxMRU entries from the settings store.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }
    // The desktop hands a document to the program on its command line, so
    // there is nothing to register at run time.
    void EnableShellOpen() {}
    void RegisterShellFileTypes(BOOL /*bCompat*/ = FALSE) {}

    // The program's arguments, or those given by SetCommandLine.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo) const;
    void SetCommandLine(const QStringList& arguments) { m_arguments = arguments; }
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    virtual CDocument* OpenDocumentFile(const char* pszFileName);
    virtual void AddToRecentFileList(const char* pszPathName);
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

    void OnFileNew();
    void OnFileOpen();
    // Opens the recent file of the command.
    void OnOpenRecentFile(UINT nID);
    void OnAppExit();

    CString m_strAppName;
    CFrameWnd* m_pMainWnd = nullptr;

private:
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    QStringList m_arguments;
};

// The program's one application object.
CWinApp* AfxGetApp();
