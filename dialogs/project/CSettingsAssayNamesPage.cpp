#include "dialogs/project/CSettingsAssayNamesPage.h"

#include "app/Resource.h"
#include "dialogs/project/CNewProjectPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

CSettingsAssayNamesPage::CSettingsAssayNamesPage() : CPropertyPage(IDD_SETTINGS_ASSAY_NAMES, "Assays") {}

void CSettingsAssayNamesPage::CreateControls()
{
    m_wndNameEdit = MakeEdit(this, IDC_ASSAY_NAME);
    m_wndNameList = MakeListBox(this, IDC_ASSAY_NAMES_LIST);
    QPushButton* pAdd = MakeButton(this, IDC_ADD_BUTTON, "Add");
    QPushButton* pRemove = MakeButton(this, IDC_REMOVE_BUTTON, "Remove");
    connect(pAdd, &QPushButton::clicked, this, [this] { OnAddButton(); });
    connect(pRemove, &QPushButton::clicked, this, [this] { OnRemoveButton(); });
    SetDefID(IDC_ADD_BUTTON);

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Assay Name"), 0, 0);
    pLayout->addWidget(m_wndNameEdit, 1, 0);
    pLayout->addWidget(pAdd, 1, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Current Assays"), 2, 0);
    pLayout->addWidget(m_wndNameList, 3, 0);
    pLayout->addWidget(pRemove, 3, 1, Qt::AlignTop);
}

void CSettingsAssayNamesPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ASSAY_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kMaxNameLength);
}

BOOL CSettingsAssayNamesPage::OnSetActive()
{
    TraceScope trace("CSettingsAssayNamesPage::OnSetActive()");
    m_wndNameList->clear();
    for (const CString& strName : m_pSheet->m_astrAssayNames)
        m_wndNameList->addItem(ToQString(strName));
    UpdateData(FALSE);
    m_pSheet->SetWizardButtons(PSWIZB_NEXT);
    m_wndNameEdit->setFocus();
    return CPropertyPage::OnSetActive();
}

bool CSettingsAssayNamesPage::ListHolds(const CString& strName) const
{
    const QString name = ToQString(strName);
    for (int i = 0; i < m_wndNameList->count(); ++i)
        if (m_wndNameList->item(i)->text() == name)
            return true;
    return false;
}

void CSettingsAssayNamesPage::OnAddButton()
{
    TraceScope trace("CSettingsAssayNamesPage::OnAddButton()");
    UpdateData(TRUE);
    m_strName.Trim();
    if (m_strName.IsEmpty())
    {
        UpdateData(FALSE);
        return;
    }
    if (!ListHolds(m_strName))
    {
        m_wndNameList->addItem(ToQString(m_strName));
        m_strName.Empty();
    }
    UpdateData(FALSE);
    m_wndNameEdit->setFocus();
}

void CSettingsAssayNamesPage::OnRemoveButton()
{
    TraceScope trace("CSettingsAssayNamesPage::OnRemoveButton()");
    UpdateData(TRUE);
    const QListWidgetItem* pSelected = m_wndNameList->currentItem();
    if (pSelected && pSelected->isSelected())
        delete m_wndNameList->takeItem(m_wndNameList->row(pSelected));
    UpdateData(FALSE);
}

BOOL CSettingsAssayNamesPage::OnKillActive()
{
    TraceScope trace("CSettingsAssayNamesPage::OnKillActive()");
    UpdateData(TRUE);
    m_pSheet->m_astrAssayNames.RemoveAll();
    for (int i = 0; i < m_wndNameList->count(); ++i)
        m_pSheet->m_astrAssayNames.Add(FromQString(m_wndNameList->item(i)->text()));
    return CPropertyPage::OnKillActive();
}

LRESULT CSettingsAssayNamesPage::OnWizardNext()
{
    TraceScope trace("CSettingsAssayNamesPage::OnWizardNext()");
    UpdateData(TRUE);
    if (m_wndNameList->count() == 0)
    {
        AfxMessageBox("You must define at least one assay.", MB_OK);
        return -1;
    }
    return CPropertyPage::OnWizardNext();
}
