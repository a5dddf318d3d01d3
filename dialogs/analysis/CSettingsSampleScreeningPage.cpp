#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

#include "data/CDialogRotationParams.h"
#include "data/CParamsRotation.h"
#include "data/ColumnLayout.h"
#include "data/FileOpenMessage.h"
#include "dialogs/estimation/CFormatInputDialog.h"
#include "dialogs/estimation/ColumnLayoutText.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
constexpr const char* kNote =
    "Sample Screening will only take effect if a block model has been setup.  The block "
    "model can be setup from the \"Block Grid\" page of the Kriging Settings dialog.";

bool IsKnownMethod(int nMethod)
{
    return nMethod >= 0 && nMethod <= 3;
}

} // namespace

CSettingsSampleScreeningPage::CSettingsSampleScreeningPage(const ScreeningPageVariant& variant)
    : CPropertyPage(variant.nIDTemplate, variant.pszCaption), m_variant(variant)
{
}

void CSettingsSampleScreeningPage::AddTo(CPropertySheet& sheet, const ScreeningFields& fields)
{
    m_fields = fields;
    sheet.AddPage(this);
}

void CSettingsSampleScreeningPage::CreateControls()
{
    QGroupBox* pGroup = MakeGroupBox(this, m_variant.pszGroupTitle);
    m_pMethodGroup = new QButtonGroup(this);
    auto* pGrid = new QGridLayout(pGroup);
    pGrid->addWidget(MakeRadioButton(pGroup, *m_pMethodGroup, IDC_NONE_RADIO, "None"), 0, 0);
    pGrid->addWidget(MakeRadioButton(pGroup, *m_pMethodGroup, IDC_L3D_RADIO, "L3D File"), 1, 0);
    pGrid->addWidget(MakeEdit(pGroup, IDC_L3D_FILENAME_EDIT), 1, 1);
    pGrid->addWidget(MakeButton(pGroup, IDC_L3D_BROWSE_BUTTON, "Browse ..."), 1, 2);
    pGrid->addWidget(MakeRadioButton(pGroup, *m_pMethodGroup, IDC_DIG_RADIO, ".DIG File"), 2, 0);
    pGrid->addWidget(MakeEdit(pGroup, IDC_DIG_FILENAME_EDIT), 2, 1);
    pGrid->addWidget(MakeButton(pGroup, IDC_DIG_BROWSE_BUTTON, "Browse ..."), 2, 2);
    pGrid->addWidget(MakeButton(pGroup, IDC_FORMATDIG_BUTTON, "Format..."), 2, 3);
    pGrid->addWidget(MakeRadioButton(pGroup, *m_pMethodGroup, IDC_BLOCK_RADIO, m_variant.pszBlockRadio), 3,
                     0);
    pGrid->addWidget(MakeEdit(pGroup, IDC_BLOCK_FILENAME_EDIT), 3, 1);
    pGrid->addWidget(MakeButton(pGroup, IDC_BLOCK_BROWSE_BUTTON, "Browse ..."), 3, 2);
    pGrid->addWidget(MakeButton(pGroup, IDC_FORMATBLOCK_BUTTON, "Format..."), 3, 3);
    if (m_variant.pszMethodCheck)
        pGrid->addWidget(MakeCheckBox(pGroup, IDC_METHOD_CHECK, m_variant.pszMethodCheck), 4, 0, 1, 4);
    pGrid->setColumnStretch(1, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGroup);
    if (m_variant.bShowNote)
    {
        QLabel* pNote = MakeStatic(this, IDC_STATIC, kNote);
        pNote->setWordWrap(true);
        pLayout->addWidget(pNote);
    }
    pLayout->addStretch(1);

    const auto OnClick = [this](int nID, void (CSettingsSampleScreeningPage::*pHandler)())
    {
        connect(qobject_cast<QAbstractButton*>(GetDlgItem(nID)), &QAbstractButton::clicked, this,
                [this, pHandler] { (this->*pHandler)(); });
    };
    OnClick(IDC_NONE_RADIO, &CSettingsSampleScreeningPage::OnNoneRadio);
    OnClick(IDC_L3D_RADIO, &CSettingsSampleScreeningPage::OnL3dRadio);
    OnClick(IDC_DIG_RADIO, &CSettingsSampleScreeningPage::OnDigRadio);
    OnClick(IDC_BLOCK_RADIO, &CSettingsSampleScreeningPage::OnBlockRadio);
    OnClick(IDC_L3D_BROWSE_BUTTON, &CSettingsSampleScreeningPage::OnL3dBrowseButton);
    OnClick(IDC_DIG_BROWSE_BUTTON, &CSettingsSampleScreeningPage::OnDigBrowseButton);
    OnClick(IDC_BLOCK_BROWSE_BUTTON, &CSettingsSampleScreeningPage::OnBlockBrowseButton);
    OnClick(IDC_FORMATDIG_BUTTON, &CSettingsSampleScreeningPage::OnFormatdigButton);
    OnClick(IDC_FORMATBLOCK_BUTTON, &CSettingsSampleScreeningPage::OnFormatblockButton);
    connect(qobject_cast<QLineEdit*>(GetDlgItem(IDC_BLOCK_FILENAME_EDIT)), &QLineEdit::textChanged, this,
            [this] { OnChangeBlockFilenameEdit(); });
    connect(qobject_cast<QLineEdit*>(GetDlgItem(IDC_DIG_FILENAME_EDIT)), &QLineEdit::textChanged, this,
            [this] { OnChangeDigFilenameEdit(); });
}

void CSettingsSampleScreeningPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_NONE_RADIO, m_nScreeningMethod);
    DDX_Text(pDX, IDC_BLOCK_FILENAME_EDIT, m_strBlockFile);
    DDX_Text(pDX, IDC_DIG_FILENAME_EDIT, m_strDIGFile);
    DDX_Text(pDX, IDC_L3D_FILENAME_EDIT, m_strL3DFile);
    if (m_variant.pszMethodCheck)
        DDX_Check(pDX, IDC_METHOD_CHECK, m_bMethodCheck);
}

void CSettingsSampleScreeningPage::EnableControl(int nID, bool bEnable)
{
    if (QWidget* pControl = GetDlgItem(nID))
        pControl->setEnabled(bEnable);
}

void CSettingsSampleScreeningPage::EnableMethodControls(bool bShowingPage)
{
    int nShown = m_nScreeningMethod;
    if (!IsKnownMethod(nShown))
        nShown = m_variant.unknownMethod == ScreeningPageVariant::UnknownMethod::ShownAsNone ? 0 : -1;
    EnableControl(IDC_L3D_FILENAME_EDIT, nShown == 1);
    EnableControl(IDC_L3D_BROWSE_BUTTON, nShown == 1);
    EnableControl(IDC_DIG_FILENAME_EDIT, nShown == 2);
    EnableControl(IDC_DIG_BROWSE_BUTTON, nShown == 2);
    EnableControl(IDC_BLOCK_FILENAME_EDIT, nShown == 3);
    EnableControl(IDC_BLOCK_BROWSE_BUTTON, nShown == 3);
    EnableControl(IDC_METHOD_CHECK, nShown >= 1 && nShown <= 3);

    using Rule = ScreeningPageVariant::FormatRule;
    const bool bDigName = !m_strDIGFile.IsEmpty();
    const bool bBlockName = !m_strBlockFile.IsEmpty();
    bool bDigFormat = nShown == 2;
    bool bBlockFormat = nShown == 3;
    if (m_variant.formatRule == Rule::Name && bShowingPage)
    {
        bDigFormat = bDigName;
        bBlockFormat = bBlockName;
    }
    else if (m_variant.formatRule != Rule::Method || bShowingPage)
    {
        bDigFormat = bDigFormat && bDigName;
        bBlockFormat = bBlockFormat && bBlockName;
    }
    EnableControl(IDC_FORMATDIG_BUTTON, bDigFormat);
    EnableControl(IDC_FORMATBLOCK_BUTTON, bBlockFormat);
}

BOOL CSettingsSampleScreeningPage::OnSetActive()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnSetActive()");
    m_nScreeningMethod = *m_fields.pnMethod;
    m_strBlockFile = *m_fields.pstrBlockFile;
    m_strDIGFile = *m_fields.pstrDigFile;
    m_strL3DFile = *m_fields.pstrL3DFile;
    if (m_fields.pnMethodCheck)
        m_bMethodCheck = *m_fields.pnMethodCheck;
    if (!IsKnownMethod(m_nScreeningMethod) &&
        m_variant.unknownMethod == ScreeningPageVariant::UnknownMethod::ResetToNone)
        m_nScreeningMethod = 0;
    UpdateData(FALSE);
    EnableMethodControls(true);
    return CPropertyPage::OnSetActive();
}

BOOL CSettingsSampleScreeningPage::OnKillActive()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    *m_fields.pnMethod = m_nScreeningMethod;
    *m_fields.pstrBlockFile = m_strBlockFile;
    *m_fields.pstrDigFile = m_strDIGFile;
    *m_fields.pstrL3DFile = m_strL3DFile;
    if (m_fields.pnMethodCheck)
        *m_fields.pnMethodCheck = m_bMethodCheck;
    return CPropertyPage::OnKillActive();
}

void CSettingsSampleScreeningPage::OnRadio()
{
    UpdateData(TRUE);
    EnableMethodControls(false);
    UpdateData(FALSE);
}

void CSettingsSampleScreeningPage::OnNoneRadio()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnNoneRadio()");
    OnRadio();
}

void CSettingsSampleScreeningPage::OnL3dRadio()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnL3dRadio()");
    OnRadio();
}

void CSettingsSampleScreeningPage::OnDigRadio()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnDigRadio()");
    OnRadio();
}

void CSettingsSampleScreeningPage::OnBlockRadio()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnBlockRadio()");
    OnRadio();
}

void CSettingsSampleScreeningPage::OnChangeBlockFilenameEdit()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnChangeBlockFilenameEdit()");
    UpdateData(TRUE);
    EnableControl(IDC_FORMATBLOCK_BUTTON, !m_strBlockFile.IsEmpty());
    UpdateData(FALSE);
}

void CSettingsSampleScreeningPage::OnChangeDigFilenameEdit()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnChangeDigFilenameEdit()");
    UpdateData(TRUE);
    EnableControl(IDC_FORMATDIG_BUTTON, !m_strDIGFile.IsEmpty());
    UpdateData(FALSE);
}

void CSettingsSampleScreeningPage::BrowseFile(const char* pszFilter, const char* pszTitle, const char* pszExt,
                                              CString& strPageName, CString& strCopyName, int nFormatID)
{
    UpdateData(TRUE);
    CFileDialog dialog(TRUE, pszExt, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, pszFilter);
    dialog.m_ofn.lpstrTitle = pszTitle;
    if (dialog.DoModal() != IDOK)
        return;
    strPageName = dialog.GetPathName();
    if (OpenFile(strPageName, "r"))
    {
        strCopyName = strPageName;
        if (nFormatID != 0 && !strPageName.IsEmpty())
            EnableControl(nFormatID, true);
    }
    else
    {
        ShowErrorOpeningFile(strPageName, MB_ICONEXCLAMATION);
        strPageName.Empty();
    }
    UpdateData(FALSE);
}

void CSettingsSampleScreeningPage::OnL3dBrowseButton()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnL3dBrowseButton()");
    BrowseFile("L3D Files (*.L3D)|*.L3D|All Files (*.*)|*.*||", "Open L3D Datafile", "L3D", m_strL3DFile,
               *m_fields.pstrL3DFile, 0);
}

void CSettingsSampleScreeningPage::OnDigBrowseButton()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnDigBrowseButton()");
    BrowseFile("Envelope Dataset Files (*.dig)|*.dig|All Files (*.*)|*.*||", "Open Envelope Dataset File",
               "dig", m_strDIGFile, *m_fields.pstrDigFile, IDC_FORMATDIG_BUTTON);
}

void CSettingsSampleScreeningPage::OnBlockBrowseButton()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnBlockBrowseButton()");
    BrowseFile("Block Dataset Files (*.blk)|*.blk|All Files (*.*)|*.*||", "Open Block Datafile", "blk",
               m_strBlockFile, *m_fields.pstrBlockFile, IDC_FORMATBLOCK_BUTTON);
}

const CString& CSettingsSampleScreeningPage::FormatFileName(const CString& strPageName,
                                                            const CString& strCopyName)
{
    if (!m_variant.bFormatShownName)
        return strCopyName;
    UpdateData(TRUE);
    return strPageName;
}

namespace
{
// The input layout dialog on the file and a copy of the layout.
void FillLayoutDialog(CFormatInputDialog& dialog, const CString& strFileName, const ColumnLayout& layout,
                      bool bShowRotate)
{
    dialog.m_strFileName = strFileName;
    dialog.m_astrFieldNames = layout.m_astrNames;
    dialog.m_anPositions = layout.m_anPositions;
    dialog.m_anLengths = layout.m_anLengths;
    dialog.m_bShowRotate = bShowRotate ? 1 : 0;
}
} // namespace

void CSettingsSampleScreeningPage::OnFormatblockButton()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnFormatblockButton()");
    ColumnLayout& layout = *m_fields.pBlockLayout;
    CFormatInputDialog dialog;
    FillLayoutDialog(dialog, FormatFileName(m_strBlockFile, *m_fields.pstrBlockFile), layout, false);
    if (dialog.DoModal() == IDCANCEL)
        return;
    TakeEditedLayout(layout, dialog.m_astrFieldNames, dialog.m_anPositions, dialog.m_anLengths);
}

void CSettingsSampleScreeningPage::OnFormatdigButton()
{
    TraceScope trace("CSettingsSampleScreeningPage::OnFormatdigButton()");
    ColumnLayout& layout = *m_fields.pDigLayout;
    CParamsRotation* pRotation = m_fields.pDigRotation;
    CFormatInputDialog dialog;
    FillLayoutDialog(dialog, FormatFileName(m_strDIGFile, *m_fields.pstrDigFile), layout,
                     pRotation != nullptr);
    if (dialog.DoModal() == IDCANCEL)
        return;
    // Cancelling the rotation abandons the layout edited before it as well.
    if (pRotation && dialog.m_bRotate && EditRotation(*pRotation) == IDCANCEL)
        return;
    TakeEditedLayout(layout, dialog.m_astrFieldNames, dialog.m_anPositions, dialog.m_anLengths);
}
