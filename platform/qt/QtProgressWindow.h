#pragma once
// A progress window as an application-modal QDialog: dialog 144 holds a bar
// (id1040) and a text line (id1041), dialog 145 a text line (id1150); a window
// that offers Cancel has its button (id2). Escape and Cancel call the owner's
// handler and leave the window open; only its owner closes it.
//
// A run may set the title, text and position at every step. A title or text
// that names another step than the former is shown at once, as the step may
// not pump. A count (a title or text that differs from the former only in its
// numbers) and the bar are shown at once when they have not been shown since
// events were last pumped; otherwise they are kept and shown when events are
// next pumped, and the bar repaints only when its filled part grows by a pixel.
// So a count paints at most twice per pump, however often the run steps, and
// the first change after a quiet spell shows at once.

#include "platform/core/ProgressWindow.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class QtProgressWindow : public QDialog, public ProgressWindow
{
    Q_OBJECT

public:
    explicit QtProgressWindow(const ProgressWindowSetup& setup);

    void SetTitle(const CString& strTitle) override;
    void SetText(const CString& strText) override;
    void SetRange(int nLower, int nUpper) override;
    void SetPos(int nPos) override;
    void Show(bool bShow) override;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void reject() override;

private:
    // One thing the window shows: whether it was shown since the last pump,
    // and whether a newer value waits for the next one.
    struct Shown
    {
        bool bShownSincePump = false;
        bool bWaiting = false;
    };
    using ShowMember = void (QtProgressWindow::*)();

    void RequestCancel();
    void Changed(Shown& shown, ShowMember showChange, bool bAtOnce = false);
    void PostPumpMark();
    // Run at the next pump.
    void ShowWaiting();
    void ShowTitle();
    void ShowText();
    void ShowBar();

    ProgressWindowSetup m_setup;
    CString m_strTitle;
    CString m_strText;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    Shown m_title;
    Shown m_text;
    Shown m_bar;
    bool m_bPumpMarkPosted = false;
    QLabel* m_pText = nullptr;
    QProgressBar* m_pBar = nullptr; // none in the text-only window
};
