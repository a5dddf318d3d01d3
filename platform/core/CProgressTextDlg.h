#pragma once
// The progress window with a text line only (control 1150); a run that stops
// on Escape offers Cancel too. Made with its title, it carries it from its
// first paint.

#include "platform/core/ProgressDialog.h"

class CProgressTextDlg : public ProgressDialog
{
public:
    explicit CProgressTextDlg(ProgressCancel cancel = ProgressCancel::NotOffered)
        : ProgressDialog(IDD_PROGRESS_TEXT, cancel)
    {
    }
    explicit CProgressTextDlg(const CString& strTitle, ProgressCancel cancel = ProgressCancel::NotOffered)
        : ProgressDialog(IDD_PROGRESS_TEXT, strTitle, cancel)
    {
    }
};
