#pragma once
// The progress window with a text line only (control 1150).

#include "platform/core/ProgressDialog.h"

class CProgressTextDlg : public ProgressDialog
{
public:
    CProgressTextDlg() : ProgressDialog(IDD_PROGRESS_TEXT) {}
};
