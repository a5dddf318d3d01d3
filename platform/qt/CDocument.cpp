#include "platform/qt/CDocument.h"

#include "platform/core/CArchive.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CFrameWnd.h"
#include "platform/qt/CSingleDocTemplate.h"
#include "platform/qt/CView.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/FrameworkIds.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
// The framework's messages of a failed open or save.
const char* const kUntitled = "Untitled";
const char* const kAskToSave = "Save changes to %s?";
const char* const kInvalidFormat = "Unexpected file format.";
const char* const kFileNotFound =
    "%s\nCannot find this file.\nPlease verify that the correct path and file name "
    "are given.";
const char* const kNotAFile = "%s is not a file.";
const char* const kReadError = "An unexpected error occurred while reading %s.";
const char* const kWriteError = "An unexpected error occurred while writing %s.";
const char* const kFailedToOpen = "Failed to open document.";
const char* const kFailedToSave = "Failed to save document.";

// A known reason goes on a line of its own below, as a failed kriging output tells it.
void Tell(const char* pszFormat, const char* pszPathName, const CString& strReason = CString())
{
    CString strText;
    strText.Format(pszFormat, pszPathName);
    if (!strReason.IsEmpty())
        strText.AppendFormat("\n%s", strReason.GetString());
    AfxMessageBox(strText, MB_ICONEXCLAMATION);
}

// Why a file could not be read: it is not there, it is a folder, a pipe or a
// device, or reading it failed.
const char* ReadFailureMessage(const char* pszPathName)
{
    std::error_code error;
    if (!std::filesystem::exists(pszPathName, error))
        return kFileNotFound;
    return IsRegularFile(pszPathName) ? kReadError : kNotAFile;
}

CString AbsolutePath(const char* pszPathName)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(pszPathName, error);
    return error ? CString(pszPathName) : CString(path.lexically_normal().string());
}
} // namespace

CDocument::CDocument() : m_strTitle(kUntitled)
{
    MapCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    MapCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
}

CDocument::~CDocument()
{
    for (CView* pView : m_apViews)
        pView->m_pDocument = nullptr;
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    ClearPathName();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* pszPathName)
{
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(pszPathName, bytes))
    {
        Tell(ReadFailureMessage(pszPathName), pszPathName);
        return FALSE;
    }
    DeleteContents();
    // Modified while it is being loaded.
    SetModifiedFlag(TRUE);
    // An empty file holds nothing to load: it opens as it is.
    if (!bytes.empty())
    {
        try
        {
            CWaitCursor wait;
            CArchive ar(bytes.data(), bytes.size());
            ar.SetFileName(pszPathName);
            Serialize(ar);
        }
        catch (const CException& e)
        {
            OnLoadFailed();
            ReportSaveLoadException(pszPathName, &e, FALSE);
            return FALSE;
        }
        catch (...)
        {
            OnLoadFailed();
            throw;
        }
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnLoadFailed()
{
    DeleteContents();
}

BOOL CDocument::OnSaveDocument(const char* pszPathName)
{
    std::vector<unsigned char> bytes;
    try
    {
        CWaitCursor wait;
        CArchive ar(bytes);
        ar.SetFileName(pszPathName);
        Serialize(ar);
    }
    catch (const CException& e)
    {
        ReportSaveLoadException(pszPathName, &e, TRUE);
        return FALSE;
    }
    CString strReason;
    if (!WriteFileAtomically(pszPathName, bytes, strReason))
    {
        Tell(kWriteError, pszPathName, strReason);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(const char* pszPathName, const CException* pException,
                                        BOOL bSaving) const
{
    if (dynamic_cast<const CArchiveException*>(pException) && !bSaving)
        Tell(kInvalidFormat, pszPathName);
    else
        Tell(bSaving ? kFailedToSave : kFailedToOpen, pszPathName);
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString strPrompt;
    strPrompt.Format(kAskToSave, (m_strPathName.IsEmpty() ? m_strTitle : m_strPathName).GetString());
    switch (AfxMessageBox(strPrompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::DoFileSave()
{
    // A file its owner may not write stays as it is: the user names another.
    if (m_strPathName.IsEmpty() || IsReadOnlyFile(m_strPathName))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(const char* pszPathName, BOOL bReplace)
{
    CString strPathName = pszPathName ? pszPathName : "";
    if (strPathName.IsEmpty())
    {
        const CString strExtension = m_pDocTemplate ? m_pDocTemplate->GetDefaultExtension() : CString();
        CString strProposed = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        if (m_strPathName.IsEmpty() && !strExtension.IsEmpty())
            strProposed += "." + strExtension;
        const CString strFilter =
            m_pDocTemplate ? m_pDocTemplate->GetFileDialogFilter() : CString("All Files (*.*)|*.*||");
        CFileDialog dialog(FALSE, strExtension, strProposed,
                           OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, strFilter);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        strPathName = dialog.GetPathName();
    }
    if (!OnSaveDocument(strPathName))
        return FALSE;
    if (bReplace)
        SetPathName(strPathName);
    return TRUE;
}

void CDocument::SetPathName(const char* pszPathName, BOOL bAddToMRU)
{
    m_strPathName = AbsolutePath(pszPathName);
    SetTitle(std::filesystem::path(m_strPathName.str()).filename().string().c_str());
    if (bAddToMRU)
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
}

void CDocument::ClearPathName()
{
    m_strPathName.Empty();
    SetTitle(kUntitled);
}

void CDocument::SetModifiedFlag(BOOL bModified)
{
    const bool bWas = m_bModified;
    m_bModified = bModified != FALSE;
    if (m_bModified != bWas)
        for (CView* pView : m_apViews)
            if (CFrameWnd* pFrame = pView->GetParentFrame())
                pFrame->OnUpdateFrameModified();
}

void CDocument::SetTitle(const char* pszTitle)
{
    m_strTitle = pszTitle;
    for (CView* pView : m_apViews)
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->OnUpdateFrameTitle();
}

void CDocument::AddView(CView* pView)
{
    if (pView->m_pDocument)
        pView->m_pDocument->RemoveView(pView);
    m_apViews.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    m_apViews.erase(std::remove(m_apViews.begin(), m_apViews.end(), pView), m_apViews.end());
    if (pView->m_pDocument == this)
        pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, INT_PTR lHint, void* pHint)
{
    for (CView* pView : std::vector<CView*>(m_apViews))
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}
