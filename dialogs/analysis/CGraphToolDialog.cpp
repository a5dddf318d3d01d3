#include "dialogs/analysis/CGraphToolDialog.h"

#include "data/ProjectSettings.h"

CGraphToolDialog::CGraphToolDialog(UINT nIDTemplate, OpenFlag openFlag)
    : CDialog(nIDTemplate, nullptr), m_openFlag(openFlag)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    move(100, 100);
}

CGraphToolDialog::~CGraphToolDialog()
{
    ForgetView();
}

void CGraphToolDialog::ForgetView()
{
    g_projectSettings.*m_openFlag = 0;
    m_pView = nullptr;
}

void CGraphToolDialog::OnClose()
{
    ForgetView();
}

void CGraphToolDialog::MarkAndRedraw()
{
    if (m_pView && m_fnMarkAndRedraw)
        m_fnMarkAndRedraw();
}

void CGraphToolDialog::showEvent(QShowEvent* pEvent)
{
    CDialog::showEvent(pEvent);
    OnShowWindow(TRUE);
}

void CGraphToolDialog::hideEvent(QHideEvent* pEvent)
{
    CDialog::hideEvent(pEvent);
    OnShowWindow(FALSE);
}

void CGraphToolDialog::OnCancel()
{
    OnClose();
    CDialog::OnCancel();
}
