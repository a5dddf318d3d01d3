#pragma once
// What the two plain progress windows share: a window made at construction, a
// title, a text line exchanged through m_strText, and Escape setting
// g_bCancelRequested. They are made, used and destroyed on the GUI thread; their
// updates pump pending events so that the window repaints and Escape arrives.

#include "platform/core/CString.h"
#include "platform/core/ProgressWindow.h"
#include "platform/core/Types.h"

#include <memory>

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

class ProgressDialog
{
public:
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;
    // Closes the window when the caller has not destroyed it.
    virtual ~ProgressDialog() = default;

    BOOL ShowWindow(int nCmdShow);
    void SetWindowText(const CString& strTitle);
    // FALSE shows m_strText in the window; TRUE has nothing to read from a text line.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // Closes the window; the object stays usable and every later call does nothing.
    BOOL DestroyWindow();

    // Null once destroyed, or when the window could not be made (off the GUI thread).
    ProgressWindow* GetProgressWindow() const { return m_pWindow.get(); }

    CString m_strText;

protected:
    ProgressDialog(UINT nIDTemplate, ProgressCancel cancel);
    // Titled before it can be shown, so that its first paint carries the title.
    ProgressDialog(UINT nIDTemplate, const CString& strTitle, ProgressCancel cancel);

private:
    std::unique_ptr<ProgressWindow> m_pWindow;
};
