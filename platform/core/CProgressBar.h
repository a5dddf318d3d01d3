#pragma once
// The progress window with a bar (control 1040) and a text line (1041); a run
// that stops on Escape offers Cancel too. Made with its title, it carries it
// from its first paint.

#include "platform/core/CProgressCtrl.h"
#include "platform/core/ProgressDialog.h"

class CProgressBar : public ProgressDialog
{
public:
    explicit CProgressBar(ProgressCancel cancel = ProgressCancel::NotOffered)
        : ProgressDialog(IDD_PROGRESS_BAR, cancel), m_ctlProgress(*this)
    {
    }
    explicit CProgressBar(const CString& strTitle, ProgressCancel cancel = ProgressCancel::NotOffered)
        : ProgressDialog(IDD_PROGRESS_BAR, strTitle, cancel), m_ctlProgress(*this)
    {
    }

    CProgressCtrl m_ctlProgress;
};
