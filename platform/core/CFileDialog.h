#pragma once
// The framework's open and save file dialog. What the user sees is up to the
// installed UserInteraction.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002; // save: ask before replacing a file
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;    // no read-only check box (there is none here)
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000; // open: only an existing file

class CFileDialog
{
public:
    // The members of the dialog's settings that callers change before DoModal.
    struct OpenFileName
    {
        DWORD Flags = 0;
        CString lpstrTitle; // empty: "Open" or "Save As"
    };

    explicit CFileDialog(BOOL bOpenFileDialog, const char* pszDefExt = nullptr,
                         const char* pszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const char* pszFilter = nullptr);

    // IDOK with the chosen file, IDCANCEL when the user cancelled.
    INT_PTR DoModal();

    CString GetPathName() const { return m_strPathName; }
    // The name after the last folder separator.
    CString GetFileName() const;
    // The extension without its dot; empty when the name has none.
    CString GetFileExt() const;
    // The name without its extension.
    CString GetFileTitle() const;

    OpenFileName m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    CString m_strFilter;
    CString m_strPathName;
};
