#include "dialogs/estimation/CKrigeKrigingLimitsPage.h"

#include "data/FixedColumnText.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/core/NumberParse.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <climits>
#include <string_view>

namespace
{
constexpr int kIndexColumns = 3;
// A block-file line holds no more fields than characters.
constexpr int kMaxBlockFileVariables = FIXED_LINE_WIDTH - 1;

// The answer read as a whole number from its start, as atoi reads it: text
// that starts with no number counts as 0, and one beyond an int is kept
// beyond every count accepted, so that it is refused rather than wrapped.
int ReadCount(const CString& strAnswer)
{
    const std::string_view text(strAnswer.GetString());
    LONG nValue = 0;
    if (ScanLongPrefix(text, nValue))
        return nValue;
    double dValue = 0.0;
    if (ScanDoublePrefix(text, dValue))
        return dValue < 0.0 ? INT_MIN : INT_MAX;
    return 0;
}

// The local mean comes from the block file only with simple kriging and
// without a fixed mean.
bool LocalMeanFromFile(const KrigeSettings& settings)
{
    return settings.m_bSimpleKriging == 1 && settings.m_bConstantMean == 0;
}

CString BlockFileVariableName(const KrigeSettings& settings, int i)
{
    if (i == 0 && LocalMeanFromFile(settings))
        return "Local Mean";
    if (i == 1 && settings.m_bSimpleKriging == 1 && settings.m_nKrigingType == KrigeSettings::Cokriging)
        return "Cokriging Local Mean";
    CString strName;
    strName.Format("Block Variable #%d", i + 1);
    return strName;
}
} // namespace

CKrigeKrigingLimitsPage::CKrigeKrigingLimitsPage()
    : CSettingsSampleScreeningPage(ScreeningPageVariant::KrigingLimits())
{
}

void CKrigeKrigingLimitsPage::AddTo(CKrigingPropertySheet& sheet)
{
    m_pSheet = &sheet;
    KrigeSettings& settings = sheet.m_settings;
    CSettingsSampleScreeningPage::AddTo(sheet, {&settings.m_nBlockLimitsType, &settings.m_strL3DFile,
                                                &settings.m_strDIGFile, &settings.m_strBlockFile,
                                                &settings.m_inputLayout, &settings.m_digLayout,
                                                &sheet.m_digRotation});
}

void CKrigeKrigingLimitsPage::CreateControls()
{
    CSettingsSampleScreeningPage::CreateControls();
    OnEditLeft(*this, IDC_L3D_FILENAME_EDIT, [this] { OnKillfocusL3dFilenameEdit(); });
    OnEditLeft(*this, IDC_DIG_FILENAME_EDIT, [this] { OnKillfocusDigFilenameEdit(); });
    OnEditLeft(*this, IDC_BLOCK_FILENAME_EDIT, [this] { OnKillfocusBlockFilenameEdit(); });
}

BOOL CKrigeKrigingLimitsPage::OnKillActive()
{
    TraceScope trace("CKrigeKrigingLimitsPage::OnKillActive()");
    m_pSheet->m_settings.m_bBlockModelDefined = 1;
    return CSettingsSampleScreeningPage::OnKillActive();
}

void CKrigeKrigingLimitsPage::OnKillfocusL3dFilenameEdit()
{
    TraceScope trace("CKrigeKrigingLimitsPage::OnKillfocusL3dFilenameEdit()");
    UpdateData(TRUE);
    m_pSheet->m_settings.m_strL3DFile = m_strL3DFile;
    UpdateData(FALSE);
}

void CKrigeKrigingLimitsPage::OnKillfocusDigFilenameEdit()
{
    TraceScope trace("CKrigeKrigingLimitsPage::OnKillfocusDigFilenameEdit()");
    UpdateData(TRUE);
    m_pSheet->m_settings.m_strDIGFile = m_strDIGFile;
    UpdateData(FALSE);
}

void CKrigeKrigingLimitsPage::OnKillfocusBlockFilenameEdit()
{
    TraceScope trace("CKrigeKrigingLimitsPage::OnKillfocusBlockFilenameEdit()");
    UpdateData(TRUE);
    m_pSheet->m_settings.m_strBlockFile = m_strBlockFile;
    UpdateData(FALSE);
}

bool CKrigeKrigingLimitsPage::AskBlockFileVariables(int& nVariables) const
{
    const KrigeSettings& settings = m_pSheet->m_settings;
    int nLeast = 0;
    if (settings.m_bSimpleKriging == 1)
        nLeast = settings.m_nKrigingType == KrigeSettings::Cokriging ? 2 : 1;

    CInfoEntryDialog dialog;
    dialog.m_strPrompt = "Number of Fields in Block File\n   (Not Including Indices)";
    dialog.m_strValue.Format("%d", settings.m_nBlockFileVariables);
    for (;;)
    {
        if (dialog.DoModal() != IDOK)
            return false;
        nVariables = ReadCount(dialog.m_strValue);
        if (nLeast > 0 && nVariables < nLeast)
            AfxMessageBox(
                "The input block file must contain at least one Assay\n(The Local Mean) for Simple Kriging",
                MB_OK);
        // The layout keeps its index columns first, and a line holds only so many fields.
        else if (nVariables < 0 || nVariables > kMaxBlockFileVariables)
            AfxMessageBox(IntegerRangePrompt(0, kMaxBlockFileVariables), MB_ICONEXCLAMATION);
        else
            return true;
    }
}

void CKrigeKrigingLimitsPage::NameBlockFileVariables(int nVariables)
{
    KrigeSettings& settings = m_pSheet->m_settings;
    settings.m_nBlockFileVariables = nVariables;
    ColumnLayout& layout = settings.m_inputLayout;
    const INT_PTR nRows = kIndexColumns + nVariables;
    layout.m_astrNames.SetSize(nRows);
    layout.m_anLengths.SetSize(nRows);
    layout.m_anPositions.SetSize(nRows);
    // The decimals follow too, so that the layout still saves when the layout
    // dialog is cancelled.
    layout.m_anDecimals.SetSize(nRows);
    for (int i = 0; i < nVariables; ++i)
        layout.m_astrNames[kIndexColumns + i] = BlockFileVariableName(settings, i);
    // The run reads the local mean from the variable named for it.
    settings.m_nLocalMeanVariable = nVariables > 0 && LocalMeanFromFile(settings) ? 0 : nVariables - 1;
}

void CKrigeKrigingLimitsPage::OnFormatblockButton()
{
    TraceScope trace("CKrigeKrigingLimitsPage::OnFormatblockButton()");
    int nVariables = 0;
    if (!AskBlockFileVariables(nVariables))
        return;
    NameBlockFileVariables(nVariables);
    CSettingsSampleScreeningPage::OnFormatblockButton();
}
