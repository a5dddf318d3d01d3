#include "dialogs/analysis/CSettingsDirectionPage.h"

#include "data/ProjectSettings.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"
#include "statistics/VariogramSettingsChanges.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <limits>

namespace
{
constexpr UINT IDD_SETTINGS_DIRECTIONS = 136;
constexpr double kLargest = 1e38;

QString TwoDecimals(double dValue)
{
    CString strText;
    strText.Format("%.2lf", dValue);
    return ToQString(strText);
}
} // namespace

CSettingsDirectionPage::CSettingsDirectionPage() : CPropertyPage(IDD_SETTINGS_DIRECTIONS, "Directions") {}

bool CSettingsDirectionPage::Is3D() const
{
    return m_pSheet->m_settings.m_nInputDataType == 0;
}

void CSettingsDirectionPage::CreateControls()
{
    m_wndList = new QTreeWidget(this);
    m_wndList->setObjectName(ControlName(IDC_DIRECTION_LIST));
    m_wndList->setRootIsDecorated(false);
    m_wndList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_wndNameCombo = MakeComboBox(this, IDC_NAME_COMBO, true);
    QPushButton* pAdd = MakeButton(this, IDC_ADD_BUTTON, "Add/Update");
    QPushButton* pRemove = MakeButton(this, IDC_REMOVE_BUTTON, "Remove");
    connect(pAdd, &QPushButton::clicked, this, [this] { OnAddUpdateButton(); });
    connect(pRemove, &QPushButton::clicked, this, [this] { OnRemoveButton(); });
    connect(m_wndList, &QTreeWidget::itemClicked, this, [this] { OnClickDirectionList(); });
    connect(m_wndNameCombo, &QComboBox::activated, this, [this] { OnSelchangeComboName(); });
    // Choosing an entry replaces the field's text before the handler runs, so
    // the name the user typed is kept as it is typed.
    connect(m_wndNameCombo->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text)
            {
                m_strTypedName = FromQString(text);
                m_bNameTyped = true;
            });

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(m_wndList, 0, 0, 1, 4);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Name"), 1, 0);
    pLayout->addWidget(m_wndNameCombo, 1, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Azimuth"), 2, 0);
    pLayout->addWidget(MakeEdit(this, IDC_AZIMUTH_EDIT), 2, 1);
    pLayout->addWidget(MakeStatic(this, IDC_DIP_LABEL, "Dip"), 3, 0);
    pLayout->addWidget(MakeEdit(this, IDC_DIP_EDIT), 3, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Tolerance"), 4, 0);
    pLayout->addWidget(MakeEdit(this, IDC_TOLERANCE_EDIT), 4, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Lag Distance"), 2, 2);
    pLayout->addWidget(MakeEdit(this, IDC_LAG_EDIT), 2, 3);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Number of Steps"), 3, 2);
    pLayout->addWidget(MakeEdit(this, IDC_NBLAGS_EDIT), 3, 3);
    pLayout->addWidget(pAdd, 5, 1);
    pLayout->addWidget(pRemove, 5, 3);
}

void CSettingsDirectionPage::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate)
        m_bNameTyped = false;
    // Exact, so that an empty name shows an empty field, not the first direction.
    DDX_CBStringExact(pDX, IDC_NAME_COMBO, m_strName);
    DDX_Text(pDX, IDC_AZIMUTH_EDIT, m_dAzimuth);
    DDV_MinMaxDouble(pDX, m_dAzimuth, -180.0, 360.0);
    DDX_Text(pDX, IDC_DIP_EDIT, m_dDip);
    DDV_MinMaxDouble(pDX, m_dDip, -90.0, 90.0);
    DDX_Text(pDX, IDC_TOLERANCE_EDIT, m_dTolerance);
    DDV_MinMaxDouble(pDX, m_dTolerance, 0.0, 180.0);
    DDX_Text(pDX, IDC_LAG_EDIT, m_dLag);
    DDV_MinMaxDouble(pDX, m_dLag, 0.0, kLargest);
    // A named direction is one to store: without a lag it would have no pairs
    // to count, so a lag of 0 and no steps are refused like a value out of range.
    CString strName = m_strName;
    const bool bStoring = pDX->m_bSaveAndValidate && !strName.Trim().IsEmpty();
    if (bStoring && m_dLag <= 0.0)
    {
        AfxMessageBox("Please enter a lag distance above 0.", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    DDX_Text(pDX, IDC_NBLAGS_EDIT, m_nNbLags);
    if (bStoring)
        DDV_MinMaxLong(pDX, m_nNbLags, 1, std::numeric_limits<LONG>::max());
}

BOOL CSettingsDirectionPage::OnInitDialog()
{
    TraceScope trace("CSettingsDirectionPage::OnInitDialog()");
    QStringList headers{"Name", "#Steps", "Lag", "Tolerance", "Azimuth"};
    if (Is3D())
        headers << "Dip";
    m_wndList->setHeaderLabels(headers);
    const int nWidth = Is3D() ? 70 : 75;
    m_wndList->setColumnWidth(0, Is3D() ? 75 : 80);
    for (int i = 1; i < headers.size(); ++i)
        m_wndList->setColumnWidth(i, nWidth);
    FitSectionsToTitles(*m_wndList->header());
    ClearDirectionChanges(m_pSheet->m_settings);
    return CPropertyPage::OnInitDialog();
}

void CSettingsDirectionPage::SetListBoxContents()
{
    m_wndList->clear();
    m_wndNameCombo->clear();
    for (const Direction& direction : m_pSheet->m_settings.m_aDirections)
    {
        m_wndNameCombo->addItem(ToQString(direction.m_strName));
        QStringList row{ToQString(direction.m_strName), QString::number(direction.m_nNbLags),
                        TwoDecimals(direction.m_dLag), TwoDecimals(direction.m_dTolerance),
                        TwoDecimals(direction.m_dAzimuth)};
        if (Is3D())
            row << TwoDecimals(direction.m_dDip);
        m_wndList->addTopLevelItem(new QTreeWidgetItem(row));
    }
    // A refilled combo has no entry chosen until the name shown picks one.
    m_wndNameCombo->setCurrentIndex(-1);
}

BOOL CSettingsDirectionPage::OnSetActive()
{
    TraceScope trace("CSettingsDirectionPage::OnSetActive()");
    SetListBoxContents();
    UpdateData(FALSE);
    GetDlgItem(IDC_DIP_EDIT)->setEnabled(Is3D());
    GetDlgItem(IDC_DIP_LABEL)->setEnabled(Is3D());
    return CPropertyPage::OnSetActive();
}

void CSettingsDirectionPage::UpdateParentSettings()
{
    DirectionPageValues values;
    values.m_strName = m_strName;
    values.m_nNbLags = m_nNbLags;
    values.m_dAzimuth = m_dAzimuth;
    values.m_dDip = m_dDip;
    values.m_dLag = m_dLag;
    values.m_dTolerance = m_dTolerance;
    if (StoreEditedDirection(m_pSheet->m_settings, values, g_projectSettings.m_nNbAssays) < 0)
        return;
    m_strName.Trim();
    SetListBoxContents();
    UpdateData(FALSE);
}

void CSettingsDirectionPage::OnAddUpdateButton()
{
    TraceScope trace("CSettingsDirectionPage::OnAddUpdateButton()");
    if (!UpdateData(TRUE))
        return;
    UpdateParentSettings();
    UpdateData(FALSE);
}

void CSettingsDirectionPage::ShowDirectionNamed(const CString& strName)
{
    for (const Direction& direction : m_pSheet->m_settings.m_aDirections)
        if (direction.m_strName == strName)
        {
            LoadDirection(direction);
            break;
        }
    UpdateData(FALSE);
    m_wndList->clearSelection();
}

void CSettingsDirectionPage::LoadDirection(const Direction& direction)
{
    m_strName = direction.m_strName;
    m_nNbLags = direction.m_nNbLags;
    m_dLag = direction.m_dLag;
    m_dTolerance = direction.m_dTolerance;
    m_dAzimuth = direction.m_dAzimuth;
    m_dDip = direction.m_dDip;
}

void CSettingsDirectionPage::OnClickDirectionList()
{
    TraceScope trace("CSettingsDirectionPage::OnClickDirectionList(NMHDR* pNMHDR, LRESULT* pResult)");
    QTreeWidgetItem* pSelected = m_wndList->currentItem();
    const int nSelected =
        pSelected && pSelected->isSelected() ? m_wndList->indexOfTopLevelItem(pSelected) : -1;
    const CString strChosen = nSelected >= 0 ? FromQString(pSelected->text(0)) : CString();
    // The direction shown so far is kept before the chosen one replaces it.
    if (UpdateData(TRUE))
        UpdateParentSettings();
    ShowDirectionNamed(strChosen);
}

void CSettingsDirectionPage::OnSelchangeComboName()
{
    TraceScope trace("CSettingsDirectionPage::OnSelchangeComboName()");
    const int nChosen = m_wndNameCombo->currentIndex();
    const CString strChosen = nChosen >= 0 ? FromQString(m_wndNameCombo->itemText(nChosen)) : CString();
    // Reading the controls takes the chosen entry's text as the name; the
    // direction shown before is the one to keep.
    const CString strShown = m_bNameTyped ? m_strTypedName : m_strName;
    if (UpdateData(TRUE))
    {
        m_strName = strShown;
        UpdateParentSettings();
    }
    ShowDirectionNamed(strChosen);
}

void CSettingsDirectionPage::OnRemoveButton()
{
    TraceScope trace("CSettingsDirectionPage::OnRemoveButton()");
    UpdateData(TRUE);
    QTreeWidgetItem* pSelected = m_wndList->currentItem();
    int nRemove = pSelected && pSelected->isSelected() ? m_wndList->indexOfTopLevelItem(pSelected) : -1;
    if (nRemove < 0)
        nRemove = m_wndNameCombo->currentIndex();
    CArray<Direction>& directions = m_pSheet->m_settings.m_aDirections;
    if (nRemove >= 0 && nRemove < directions.GetSize())
    {
        directions.RemoveAt(nRemove);
        SetListBoxContents();
        m_strName.Empty();
        m_dAzimuth = m_dDip = m_dTolerance = m_dLag = 0.0;
        m_nNbLags = 0;
    }
    UpdateData(FALSE);
}

BOOL CSettingsDirectionPage::OnKillActive()
{
    TraceScope trace("CSettingsDirectionPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    UpdateParentSettings();
    return CPropertyPage::OnKillActive();
}
