#pragma once
// The program's UserInteraction: Qt dialogs, the desktop's file associations and
// Qt's event loop.

#include "platform/core/UserInteraction.h"

class QtUserInteraction : public UserInteraction
{
public:
    int ShowMessageBox(const CString& strText, UINT nType) override;
    bool RunFileDialog(const FileDialogRequest& request, CString& strPath) override;
    // Answers when the desktop's opener ends, from the event loop.
    void OpenWithShell(const CString& strPath, ShellOpenAnswer onAnswer) override;
    std::unique_ptr<ProgressWindow> CreateProgressWindow(const ProgressWindowSetup& setup) override;
    void PumpEvents() override;
    void ShowWaitCursor(bool bShow) override;
    void ShowStatusText(const CString& strText) override;
};

// Called once at start-up, on the GUI thread, after the QApplication exists.
void InstallQtUserInteraction();
