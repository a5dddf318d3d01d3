#pragma once
// The program's UserInteraction: Qt dialogs, the desktop's file associations and
// Qt's event loop.

#include "platform/core/UserInteraction.h"
#include "platform/qt/DesktopOpener.h"

#include <chrono>

class QtUserInteraction : public UserInteraction
{
public:
    // openerAnswerBound: how long the desktop's opener is waited for.
    explicit QtUserInteraction(std::chrono::milliseconds openerAnswerBound = DesktopOpener::kAnswerBound);

    int ShowMessageBox(const CString& strText, UINT nType) override;
    bool RunFileDialog(const FileDialogRequest& request, CString& strPath) override;
    // Waits for the desktop's opener to answer, not for the program it starts.
    ShellOpenResult OpenWithShell(const CString& strPath) override;
    std::unique_ptr<ProgressWindow> CreateProgressWindow(const ProgressWindowSetup& setup) override;
    void PumpEvents() override;
    void ShowWaitCursor(bool bShow) override;
    void ShowStatusText(const CString& strText) override;

private:
    std::chrono::milliseconds m_openerAnswerBound;
};

// Called once at start-up, on the GUI thread, after the QApplication exists.
void InstallQtUserInteraction();
