#pragma once
// A progress window as an application-modal QDialog: dialog 144 holds a bar
// (id1040) and a text line (id1041), dialog 145 a text line (id1150); a window
// that offers Cancel has its button (id2). Escape and Cancel call the owner's
// handler and leave the window open; only its owner closes it.
//
// A run may set the title, text and position at every step. They reach the
// screen together, so that a frame never mixes two steps: when events are next
// pumped, or at once when a title or text names another step than the former,
// as the step may not pump. A count (a title or text that differs from the
// former only in its numbers) waits for the pump, so a window paints at most
// once per pump however often the run steps, the bar repainted whenever its
// position moved. Shown, the window tells when it was first
// painted: a window manager may take a while to put a new window on the screen.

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
    void PaintNow() override;
    void Show(bool bShow) override;
    bool IsOnScreen() const override;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void reject() override;

private:
    void RequestCancel();
    void Changed(bool bNewStep);
    // Run at the next pump.
    void ShowWaiting();
    void ShowAll();

    ProgressWindowSetup m_setup;
    CString m_strTitle;
    CString m_strText;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    // A change waits for the next pump.
    bool m_bWaiting = false;
    bool m_bPumpMarkPosted = false;
    bool m_bPainted = false;
    QLabel* m_pText = nullptr;
    QProgressBar* m_pBar = nullptr; // none in the text-only window
};
