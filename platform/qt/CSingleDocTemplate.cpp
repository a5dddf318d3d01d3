#include "platform/qt/CSingleDocTemplate.h"

#include "platform/qt/CDocument.h"
#include "platform/qt/CFrameWnd.h"
#include "platform/qt/CView.h"
#include "platform/qt/CWinApp.h"

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const char* pszDocString,
                                       DocumentFactory makeDocument, FrameFactory makeFrame,
                                       ViewFactory makeView)
    : m_nIDResource(nIDResource), m_strDocString(pszDocString), m_makeDocument(std::move(makeDocument)),
      m_makeFrame(std::move(makeFrame)), m_makeView(std::move(makeView))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    CloseAll();
}

BOOL CSingleDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    int nStart = 0;
    for (int i = 0; i < index; ++i)
    {
        nStart = m_strDocString.Find('\n', nStart);
        if (nStart < 0)
        {
            rString.Empty();
            return FALSE;
        }
        ++nStart;
    }
    const int nEnd = m_strDocString.Find('\n', nStart);
    rString = nEnd < 0 ? m_strDocString.Mid(nStart) : m_strDocString.Mid(nStart, nEnd - nStart);
    return !rString.IsEmpty();
}

CString CSingleDocTemplate::GetDefaultExtension() const
{
    CString strExtension;
    GetDocString(strExtension, filterExt);
    return strExtension.TrimLeft(".");
}

CString CSingleDocTemplate::GetFileDialogFilter() const
{
    CString strFilter;
    if (!GetDocString(strFilter, filterName))
        return "All Files (*.*)|*.*||";
    return strFilter + "|*." + GetDefaultExtension() + "|All Files (*.*)|*.*||";
}

bool CSingleDocTemplate::CreateFrame()
{
    m_pFrame = m_makeFrame();
    CView* pView = m_makeView(*m_pFrame);
    m_pFrame->setCentralWidget(pView);
    m_pDocument->AddView(pView);
    m_pFrame->SetActiveView(pView);
    if (m_pFrame->OnCreate() == -1)
    {
        m_pFrame.reset();
        return false;
    }
    if (CWinApp* pApp = AfxGetApp(); pApp && !pApp->m_pMainWnd)
        pApp->m_pMainWnd = m_pFrame.get();
    return true;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* pszPathName)
{
    if (!m_pDocument)
    {
        m_pDocument = m_makeDocument();
        m_pDocument->m_pDocTemplate = this;
    }
    else if (!m_pDocument->SaveModified())
        return nullptr;
    if (!m_pFrame && !CreateFrame())
        return nullptr;

    if (!pszPathName)
    {
        if (!m_pDocument->OnNewDocument())
            return nullptr;
    }
    else
    {
        const BOOL bWasModified = m_pDocument->IsModified();
        if (!m_pDocument->OnOpenDocument(pszPathName))
        {
            m_pDocument->SetModifiedFlag(bWasModified);
            return nullptr;
        }
        m_pDocument->SetPathName(pszPathName);
    }
    if (CView* pView = m_pFrame->GetActiveView())
        pView->OnInitialUpdate();
    m_pFrame->OnUpdateFrameTitle();
    return m_pDocument.get();
}

void CSingleDocTemplate::CloseAll()
{
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd == m_pFrame.get())
        pApp->m_pMainWnd = nullptr;
    m_pFrame.reset();
    m_pDocument.reset();
}
