#include "platform/core/HeadlessInteraction.h"

#include "platform/core/MessageBox.h"

#include <cstdio>

namespace
{
class HiddenProgressWindow : public ProgressWindow
{
public:
    void SetTitle(const CString&) override {}
    void SetText(const CString&) override {}
    void SetRange(int, int) override {}
    void SetPos(int) override {}
    void Show(bool) override {}
};
} // namespace

int HeadlessInteraction::ShowMessageBox(const CString& strText, UINT nType)
{
    std::fprintf(stderr, "%s\n", strText.GetString());
    return MessageBoxDefaultAnswer(nType);
}

bool HeadlessInteraction::RunFileDialog(const FileDialogRequest&, CString& strPath)
{
    strPath.Empty();
    return false;
}

ShellOpenResult HeadlessInteraction::OpenWithShell(const CString&)
{
    return ShellOpenResult::NoAssociation;
}

std::unique_ptr<ProgressWindow> HeadlessInteraction::CreateProgressWindow(const ProgressWindowSetup&)
{
    return std::make_unique<HiddenProgressWindow>();
}
