#include "dialogs/estimation/CKrigeVariablePage.h"

#include "data/AssayInfo.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/ScreeningFieldsOf.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
ScreeningPageVariant VariablePageVariant()
{
    ScreeningPageVariant variant;
    variant.nIDTemplate = CKrigeVariablePage::IDD;
    variant.pszCaption = "Variable";
    variant.pszGroupTitle = "Sample Screening";
    variant.formatRule = ScreeningPageVariant::FormatRule::MethodAndName;
    return variant;
}

// The project's assays that the lists offer.
int AssayCount()
{
    const INT_PTR nNamed = g_projectSettings.m_aAssays.GetSize();
    return static_cast<int>(std::clamp<INT_PTR>(g_compositeSet.m_nNbAssays, 0, nNamed));
}

// A stored index as an entry of the list: -1 for an empty list.
int IndexWithin(int nIndex, int nAssays)
{
    return nAssays == 0 ? -1 : std::clamp(nIndex, 0, nAssays - 1);
}

// Fills a row of a variable group: the label, then the edit of that id.
void AddValueRow(QGroupBox& group, QGridLayout& layout, int nRow, int nLabelID, const char* pszLabel,
                 int nEditID)
{
    layout.addWidget(MakeStatic(&group, nLabelID, pszLabel), nRow, 0);
    layout.addWidget(MakeEdit(&group, nEditID), nRow, 1);
}
} // namespace

CKrigeVariablePage::CKrigeVariablePage() : CSettingsSampleScreeningPage(VariablePageVariant()) {}

void CKrigeVariablePage::AddTo(CKrigingPropertySheet& sheet)
{
    m_pSheet = &sheet;
    KrigeSettings& settings = sheet.m_settings;
    CSettingsSampleScreeningPage::AddTo(
        sheet, KrigingScreeningFields(settings, settings.m_nSampleScreeningType, sheet.m_digRotation));
}

void CKrigeVariablePage::CreateControls()
{
    CSettingsSampleScreeningPage::CreateControls();

    QGroupBox* pKriged = MakeGroupBox(this, "Kriging Variable");
    auto* pKrigedLayout = new QGridLayout(pKriged);
    pKrigedLayout->addWidget(MakeStatic(pKriged, IDC_STATIC, "Variable To Krige"), 0, 0);
    pKrigedLayout->addWidget(MakeComboBox(pKriged, IDC_KRIGE_ASSAY_COMBO), 0, 1);
    AddValueRow(*pKriged, *pKrigedLayout, 1, IDC_STATIC, "Default Value", IDC_KRIGE_DEFAULT_EDIT);
    AddValueRow(*pKriged, *pKrigedLayout, 2, IDC_STATIC, "Minimum Value", IDC_KRIGE_MINVALUE_EDIT);
    AddValueRow(*pKriged, *pKrigedLayout, 3, IDC_STATIC, "Maximum Value", IDC_KRIGE_MAXVALUE_EDIT);

    QGroupBox* pCokriged = MakeGroupBox(this, "Cokriging Variable");
    pCokriged->setObjectName(ControlName(IDC_COKRIGE_GROUP));
    auto* pCokrigedLayout = new QGridLayout(pCokriged);
    pCokrigedLayout->addWidget(MakeStatic(pCokriged, IDC_COKRIGE_ASSAY_LABEL, "Cokriging Variable"), 0, 0);
    pCokrigedLayout->addWidget(MakeComboBox(pCokriged, IDC_COKRIGE_ASSAY_COMBO), 0, 1);
    AddValueRow(*pCokriged, *pCokrigedLayout, 1, IDC_COKRIGE_DEFAULT_LABEL, "Default Value",
                IDC_COKRIGE_DEFAULT_EDIT);
    AddValueRow(*pCokriged, *pCokrigedLayout, 2, IDC_COKRIGE_MINVALUE_LABEL, "Minimum Value",
                IDC_COKRIGE_MINVALUE_EDIT);
    AddValueRow(*pCokriged, *pCokrigedLayout, 3, IDC_COKRIGE_MAXVALUE_LABEL, "Maximum Value",
                IDC_COKRIGE_MAXVALUE_EDIT);

    auto* pLayout = qobject_cast<QVBoxLayout*>(layout());
    pLayout->insertWidget(0, pKriged);
    pLayout->insertWidget(1, pCokriged);

    const auto OnLeft = [this](int nID, void (CKrigeVariablePage::*pHandler)())
    {
        connect(qobject_cast<QLineEdit*>(GetDlgItem(nID)), &QLineEdit::editingFinished, this,
                [this, pHandler] { (this->*pHandler)(); });
    };
    OnLeft(IDC_KRIGE_MINVALUE_EDIT, &CKrigeVariablePage::OnKillfocusKrigeMinvalueEdit);
    OnLeft(IDC_KRIGE_MAXVALUE_EDIT, &CKrigeVariablePage::OnKillfocusKrigeMaxvalueEdit);
    OnLeft(IDC_COKRIGE_MINVALUE_EDIT, &CKrigeVariablePage::OnKillfocusCokrigMinvalueEdit);
    OnLeft(IDC_COKRIGE_MAXVALUE_EDIT, &CKrigeVariablePage::OnKillfocusCokrigeMaxvalueEdit);
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_COKRIGE_ASSAY_COMBO)), &QComboBox::currentIndexChanged,
            this, [this] { OnSelchangeCokrigeAssayCombo(); });
}

void CKrigeVariablePage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsSampleScreeningPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_KRIGE_ASSAY_COMBO, m_nVariable1);
    DDX_Text(pDX, IDC_KRIGE_DEFAULT_EDIT, m_dDefaultValue1);
    DDX_Text(pDX, IDC_KRIGE_MINVALUE_EDIT, m_dMinCutoff1);
    DDX_Text(pDX, IDC_KRIGE_MAXVALUE_EDIT, m_dMaxCutoff1);
    DDX_CBIndex(pDX, IDC_COKRIGE_ASSAY_COMBO, m_nVariable2);
    DDX_Text(pDX, IDC_COKRIGE_DEFAULT_EDIT, m_dDefaultValue2);
    DDX_Text(pDX, IDC_COKRIGE_MINVALUE_EDIT, m_dMinCutoff2);
    DDX_Text(pDX, IDC_COKRIGE_MAXVALUE_EDIT, m_dMaxCutoff2);
}

void CKrigeVariablePage::FillAssayLists(int nAssays)
{
    for (int nID : {IDC_KRIGE_ASSAY_COMBO, IDC_COKRIGE_ASSAY_COMBO})
    {
        auto* pCombo = qobject_cast<QComboBox*>(GetDlgItem(nID));
        const QSignalBlocker blocker(pCombo);
        pCombo->clear();
        for (int i = 0; i < nAssays; ++i)
            pCombo->addItem(ToQString(g_projectSettings.m_aAssays[i].m_strName));
    }
}

BOOL CKrigeVariablePage::OnSetActive()
{
    TraceScope trace("CKrigeVariablePage::OnSetActive()");
    const KrigeSettings& s = m_pSheet->m_settings;
    const int nAssays = AssayCount();
    FillAssayLists(nAssays);
    m_nVariable1 = IndexWithin(s.m_nVariable1, nAssays);
    m_dDefaultValue1 = s.m_dDefaultValue1;
    m_dMinCutoff1 = s.m_dMinCutoff1;
    m_dMaxCutoff1 = s.m_dMaxCutoff1;
    m_nVariable2 = IndexWithin(s.m_nVariable2, nAssays);
    m_dDefaultValue2 = s.m_dDefaultValue2;
    m_dMinCutoff2 = s.m_dMinCutoff2;
    m_dMaxCutoff2 = s.m_dMaxCutoff2;

    // Loads and shows the screening method and names, and every value above.
    const BOOL bActive = CSettingsSampleScreeningPage::OnSetActive();
    // Cokriging needs a second assay to pair with the kriged one.
    const bool bCokriging = s.m_nKrigingType == KrigeSettings::Cokriging && nAssays >= 2;
    for (int nID : {IDC_COKRIGE_GROUP, IDC_COKRIGE_ASSAY_COMBO, IDC_COKRIGE_DEFAULT_EDIT,
                    IDC_COKRIGE_MINVALUE_EDIT, IDC_COKRIGE_MAXVALUE_EDIT, IDC_COKRIGE_ASSAY_LABEL,
                    IDC_COKRIGE_DEFAULT_LABEL, IDC_COKRIGE_MINVALUE_LABEL, IDC_COKRIGE_MAXVALUE_LABEL})
        GetDlgItem(nID)->setEnabled(bCokriging);
    return bActive;
}

BOOL CKrigeVariablePage::OnKillActive()
{
    TraceScope trace("CKrigeVariablePage::OnKillActive()");
    if (!CSettingsSampleScreeningPage::OnKillActive())
        return FALSE;
    KrigeSettings& s = m_pSheet->m_settings;
    const int nAssays = AssayCount();
    // Without assays there is no name to take, and the stored variables stay.
    if (m_nVariable1 >= 0 && m_nVariable1 < nAssays)
    {
        s.m_nVariable1 = m_nVariable1;
        s.m_strVariable1 = g_projectSettings.m_aAssays[m_nVariable1].m_strName;
    }
    s.m_dDefaultValue1 = m_dDefaultValue1;
    s.m_dMinCutoff1 = m_dMinCutoff1;
    s.m_dMaxCutoff1 = m_dMaxCutoff1;
    if (m_nVariable2 >= 0 && m_nVariable2 < nAssays)
    {
        s.m_nVariable2 = m_nVariable2;
        s.m_strVariable2 = g_projectSettings.m_aAssays[m_nVariable2].m_strName;
    }
    s.m_dDefaultValue2 = m_dDefaultValue2;
    s.m_dMinCutoff2 = m_dMinCutoff2;
    s.m_dMaxCutoff2 = m_dMaxCutoff2;
    return TRUE;
}

void CKrigeVariablePage::KeepMinimumBelowMaximum(double& dMin, double& dMax, bool bMinimumTyped)
{
    if (!UpdateData(TRUE))
        return;
    if (dMax < dMin)
    {
        if (bMinimumTyped)
            dMax = dMin;
        else
            dMin = dMax;
    }
    UpdateData(FALSE);
}

void CKrigeVariablePage::OnKillfocusKrigeMinvalueEdit()
{
    TraceScope trace("CKrigeVariablePage::OnKillfocusKrigeMinvalueEdit()");
    KeepMinimumBelowMaximum(m_dMinCutoff1, m_dMaxCutoff1, true);
}

void CKrigeVariablePage::OnKillfocusKrigeMaxvalueEdit()
{
    TraceScope trace("CKrigeVariablePage::OnKillfocusKrigeMaxvalueEdit()");
    KeepMinimumBelowMaximum(m_dMinCutoff1, m_dMaxCutoff1, false);
}

void CKrigeVariablePage::OnKillfocusCokrigMinvalueEdit()
{
    TraceScope trace("CKrigeVariablePage::OnKillfocusCokrigMinvalueEdit()");
    KeepMinimumBelowMaximum(m_dMinCutoff2, m_dMaxCutoff2, true);
}

void CKrigeVariablePage::OnKillfocusCokrigeMaxvalueEdit()
{
    TraceScope trace("CKrigeVariablePage::OnKillfocusCokrigeMaxvalueEdit()");
    KeepMinimumBelowMaximum(m_dMinCutoff2, m_dMaxCutoff2, false);
}

void CKrigeVariablePage::OnSelchangeCokrigeAssayCombo()
{
    TraceScope trace("CKrigeVariablePage::OnSelchangeCokrigeAssayCombo()");
    UpdateData(TRUE);
    if (m_pSheet->m_settings.m_nKrigingType == KrigeSettings::Cokriging && m_nVariable2 == m_nVariable1)
    {
        if (AfxMessageBox("Are you sure you wish to remove this variable?", MB_YESNO | MB_ICONQUESTION) ==
            IDNO)
            return;
        AfxMessageBox("The Kriging and Cokriging variables can not be the same.", MB_ICONINFORMATION);
        m_nVariable2 = m_nVariable1 == 0 ? 1 : 0;
    }
    UpdateData(FALSE);
}
