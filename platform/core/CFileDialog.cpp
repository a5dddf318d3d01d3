#include "platform/core/CFileDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/core/UserInteraction.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* pszDefExt, const char* pszFileName, DWORD dwFlags,
                         const char* pszFilter)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(pszDefExt), m_strFileName(pszFileName),
      m_strFilter(pszFilter), m_strPathName(pszFileName)
{
    m_ofn.Flags = dwFlags;
}

INT_PTR CFileDialog::DoModal()
{
    FileDialogRequest request;
    request.bOpenFileDialog = m_bOpenFileDialog;
    request.strTitle = m_ofn.lpstrTitle;
    request.strDefExt = m_strDefExt;
    request.strFileName = m_strFileName;
    request.dwFlags = m_ofn.Flags;
    request.strFilter = m_strFilter;
    CString strPath;
    if (!GetUserInteraction().RunFileDialog(request, strPath) || strPath.IsEmpty())
        return IDCANCEL;
    m_strPathName = strPath;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    return m_strPathName.Mid(m_strPathName.ReverseFind('/') + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString strName = GetFileName();
    const int nDot = strName.ReverseFind('.');
    return nDot < 0 ? CString() : strName.Mid(nDot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString strName = GetFileName();
    const int nDot = strName.ReverseFind('.');
    return nDot < 0 ? strName : strName.Left(nDot);
}
