#pragma once
// A modeless tool window beside the graph: created hidden with the view and
// kept on top; showing or hiding it reloads its controls from the project; its
// close box and Escape hide it, clearing its open flag and its view, and Enter
// presses only its default button, if it has one. An edit marks the view's
// document modified and redraws the view through m_fnMarkAndRedraw, while the
// window has a view.

#include "platform/qt/CDialog.h"

#include <functional>

class ProjectSettings;
class ViewHandle;

class CGraphToolDialog : public CDialog
{
public:
    // The window's open flag: a member of the project settings.
    using OpenFlag = int ProjectSettings::*;

    CGraphToolDialog(UINT nIDTemplate, OpenFlag openFlag);
    // The window going away is a close.
    ~CGraphToolDialog() override;

    // The view that shows the window; null while hidden by its close box.
    ViewHandle* m_pView = nullptr;
    // Marks the view's document modified and redraws the view; the view installs it.
    std::function<void()> m_fnMarkAndRedraw;

    // The controls from the project, on show and on hide.
    virtual void OnShowWindow(BOOL bShow) = 0;
    virtual void OnClose();

protected:
    void MarkAndRedraw();
    // The open flag cleared and the view forgotten.
    void ForgetView();

    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void OnCancel() override;
    void OnOK() override {}

private:
    OpenFlag m_openFlag;
};
