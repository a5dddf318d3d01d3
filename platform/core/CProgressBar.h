#pragma once
// The progress window with a bar (control 1040) and a text line (1041).

#include "platform/core/CProgressCtrl.h"
#include "platform/core/ProgressDialog.h"

class CProgressBar : public ProgressDialog
{
public:
    CProgressBar() : ProgressDialog(IDD_PROGRESS_BAR), m_ctlProgress(*this) {}

    CProgressCtrl m_ctlProgress;
};
