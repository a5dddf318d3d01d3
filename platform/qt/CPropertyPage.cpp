#include "platform/qt/CPropertyPage.h"

#include "platform/qt/CPropertySheet.h"

#include <QKeyEvent>
#include <QPushButton>

CPropertyPage::CPropertyPage(UINT nIDTemplate, const char* pszCaption)
    : CDataDialog(*this, nIDTemplate), m_strCaption(pszCaption)
{
}

CPropertyPage::~CPropertyPage()
{
    if (m_pSheet)
        m_pSheet->DetachPage(m_pSheet->GetPageIndex(this));
}

BOOL CPropertyPage::Activate()
{
    if (!m_bInitialised)
    {
        m_bInitialised = true;
        EnsureControls();
        OnInitDialog();
    }
    return OnSetActive();
}

BOOL CPropertyPage::OnSetActive()
{
    // The first activation follows OnInitDialog, which filled the controls.
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

void CPropertyPage::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bEnter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (bEnter && (pEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && m_nDefID != 0)
    {
        if (auto* pButton = qobject_cast<QPushButton*>(GetDlgItem(m_nDefID));
            pButton && pButton->isVisible() && pButton->isEnabled())
        {
            pButton->click();
            return;
        }
    }
    // Enter without a page default and Escape go to the sheet.
    QWidget::keyPressEvent(pEvent);
}
