#pragma once
// A progress window as an application-modal QDialog: dialog 144 holds a bar
// (id1040) and a text line (id1041), dialog 145 a text line (id1150); both have a
// Cancel button (id2). Escape and Cancel call the owner's handler and leave the
// window open; only its owner closes it.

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
    void RequestCancel();

    ProgressWindowSetup m_setup;
    QLabel* m_pText = nullptr;
    QProgressBar* m_pBar = nullptr; // none in the text-only window
};
