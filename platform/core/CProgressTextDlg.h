#pragma once
// The progress window with a text line only (control 1150); a run that stops
// on Escape offers Cancel too.

#include "platform/core/ProgressDialog.h"

class CProgressTextDlg : public ProgressDialog
{
public:
    explicit CProgressTextDlg(ProgressCancel cancel = ProgressCancel::NotOffered)
        : ProgressDialog(IDD_PROGRESS_TEXT, cancel)
    {
    }
};
