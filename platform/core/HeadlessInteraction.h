#pragma once
// The UserInteraction of a program run without windows (benchmarks, tools): the
// one in use while nothing else is installed. Every message box gets the answer
// of its default button and its text goes to the standard error, where somebody
// may read it; file dialogs are cancelled, nothing opens in the shell, progress
// windows and wait cursors show nothing, and there are no events to pump.

#include "platform/core/UserInteraction.h"

class HeadlessInteraction : public UserInteraction
{
public:
    int ShowMessageBox(const CString& strText, UINT nType) override;
    bool RunFileDialog(const FileDialogRequest& request, CString& strPath) override;
    ShellOpenResult OpenWithShell(const CString& strPath) override;
    std::unique_ptr<ProgressWindow> CreateProgressWindow(const ProgressWindowSetup& setup) override;
    void PumpEvents() override {}
    void ShowWaitCursor(bool) override {}
    void ShowStatusText(const CString&) override {}
};
