#include "dialogs/analysis/CSettingsVariogramPage.h"

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CSettingsAssayPage.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace
{
constexpr UINT IDD_SETTINGS_VARIOGRAM = 132;

// Cells along one axis, counted in double so that unset limits (±1e38) or a
// size of 0 give a count that is not finite instead of a wrapped integer.
double CellsOnAxis(double dMin, double dMax, double dSize)
{
    return std::max(1.0, std::ceil((dMax - dMin) / dSize) + 1.0);
}
} // namespace

CSettingsVariogramPage::CSettingsVariogramPage()
    : CPropertyPage(IDD_SETTINGS_VARIOGRAM, "Advanced Parameters")
{
}

void CSettingsVariogramPage::CreateControls()
{
    auto* pCells = MakeGroupBox(this, "Relative Variogram Cell Sizes");
    pCells->setObjectName(ControlName(IDC_CELL_GROUP));
    auto* pCellLayout = new QGridLayout(pCells);
    const struct
    {
        int nLabel, nEdit;
        const char* pszAxis;
    } axes[] = {{IDC_CELLX_LABEL, IDC_CELLX_EDIT, "X"},
                {IDC_CELLY_LABEL, IDC_CELLY_EDIT, "Y"},
                {IDC_CELLZ_LABEL, IDC_CELLZ_EDIT, "Z"}};
    int nColumn = 0;
    for (const auto& axis : axes)
    {
        pCellLayout->addWidget(MakeStatic(pCells, axis.nLabel, axis.pszAxis), 0, nColumn);
        pCellLayout->addWidget(MakeEdit(pCells, axis.nEdit), 1, nColumn++);
    }

    auto* pDistribution = MakeGroupBox(this, "Definition of Control Point Distribution");
    pDistribution->setObjectName(ControlName(IDC_DISTRIBUTION_GROUP));
    auto* pDistributionLayout = new QGridLayout(pDistribution);
    auto* pGroup = new QButtonGroup(this);
    QRadioButton* pLoaded =
        MakeRadioButton(pDistribution, *pGroup, IDC_LOADED_RADIO, "Use loaded Control Point data set");
    QRadioButton* pExternal =
        MakeRadioButton(pDistribution, *pGroup, IDC_EXTERNAL_RADIO, "Use external data set");
    QPushButton* pBrowse = MakeButton(pDistribution, IDC_BROWSE_BUTTON, "Browse ...");
    QLineEdit* pCount = MakeEdit(pDistribution, IDC_COUNT_EDIT);
    pCount->setReadOnly(true);
    connect(pLoaded, &QRadioButton::clicked, this, [this] { OnLoadedRadio(); });
    connect(pExternal, &QRadioButton::clicked, this, [this] { OnExternalRadio(); });
    connect(pBrowse, &QPushButton::clicked, this, [this] { OnBrowseButton(); });
    pDistributionLayout->addWidget(pLoaded, 0, 0);
    pDistributionLayout->addWidget(pExternal, 1, 0);
    pDistributionLayout->addWidget(pBrowse, 1, 1);
    pDistributionLayout->addWidget(pCount, 2, 0, 1, 2);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pCells);
    pLayout->addWidget(pDistribution);
}

void CSettingsVariogramPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_CELLX_EDIT, m_dCellSizeX);
    DDX_Text(pDX, IDC_CELLY_EDIT, m_dCellSizeY);
    DDX_Text(pDX, IDC_CELLZ_EDIT, m_dCellSizeZ);
    DDX_Text(pDX, IDC_COUNT_EDIT, m_strCount);
    DDX_Radio(pDX, IDC_LOADED_RADIO, m_nDistribution);
}

int CSettingsVariogramPage::CurrentAssay() const
{
    return m_pSheet->m_pAssayPage->m_nAssay;
}

void CSettingsVariogramPage::SetCountText(long nComposites)
{
    m_strCount.Format("%ld Composites for Distribution Loaded", nComposites);
}

BOOL CSettingsVariogramPage::OnSetActive()
{
    TraceScope trace("CSettingsVariogramPage::OnSetActive()");
    ProjectSettings& settings = m_pSheet->m_settings;
    const int nAssay = CurrentAssay();
    const bool bAssay = nAssay >= 0 && nAssay < settings.m_aAssays.GetSize();
    CString strCaption = "Definition of Control Point Distribution for \"";
    if (bAssay)
        strCaption += settings.m_aAssays[nAssay].m_strName;
    strCaption += "\"";
    SetControlText(*GetDlgItem(IDC_DISTRIBUTION_GROUP), strCaption);
    m_dCellSizeX = settings.m_dCellSizeX;
    m_dCellSizeY = settings.m_dCellSizeY;
    m_dCellSizeZ = settings.m_dCellSizeZ;

    const bool bRelative = m_pSheet->m_pAssayPage->m_bRelativeVariogram != 0;
    const bool bNormalized = m_pSheet->m_pAssayPage->m_bNormalizedVariogram != 0;
    for (int nID : {IDC_CELL_GROUP, IDC_CELLX_LABEL, IDC_CELLY_LABEL, IDC_CELLZ_LABEL, IDC_CELLX_EDIT,
                    IDC_CELLY_EDIT, IDC_CELLZ_EDIT})
        GetDlgItem(nID)->setEnabled(bRelative);
    for (int nID : {IDC_DISTRIBUTION_GROUP, IDC_LOADED_RADIO, IDC_EXTERNAL_RADIO, IDC_BROWSE_BUTTON})
        GetDlgItem(nID)->setEnabled(bNormalized);

    const bool bExternal = bAssay && nAssay < settings.m_aUseExternalDistribution.GetSize() &&
                           settings.m_aUseExternalDistribution[nAssay] == 1;
    GetDlgItem(IDC_BROWSE_BUTTON)->setEnabled(bExternal);
    m_nDistribution = bExternal ? 1 : 0;
    SetCountText(bExternal && nAssay < settings.m_aDistributionComposites.GetSize()
                     ? settings.m_aDistributionComposites[nAssay].m_nNbComposites
                     : g_compositeSet.m_nNbComposites);
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

CompositeSet& CSettingsVariogramPage::PreparedExternalSet()
{
    ProjectSettings& settings = m_pSheet->m_settings;
    const int nAssay = CurrentAssay();
    if (settings.m_aDistributionComposites.GetSize() <= nAssay)
        settings.m_aDistributionComposites.SetSize(nAssay + 1);
    if (settings.m_aUseExternalDistribution.GetSize() <= nAssay)
        settings.m_aUseExternalDistribution.SetSize(nAssay + 1);
    CompositeSet& external = settings.m_aDistributionComposites[nAssay];
    if (external.m_nNbComposites == 0)
    {
        external = g_compositeSet;
        external.m_nNbComposites = 0;
    }
    return external;
}

void CSettingsVariogramPage::OnLoadedRadio()
{
    TraceScope trace("CSettingsVariogramPage::OnLoadedRadio()");
    ProjectSettings& settings = m_pSheet->m_settings;
    const int nAssay = CurrentAssay();
    GetDlgItem(IDC_BROWSE_BUTTON)->setEnabled(false);
    if (nAssay >= 0 && nAssay < settings.m_aDistributionComposites.GetSize())
        settings.m_aDistributionComposites[nAssay].m_nNbComposites = 0;
    if (nAssay >= 0 && nAssay < settings.m_aUseExternalDistribution.GetSize())
        settings.m_aUseExternalDistribution[nAssay] = 0;
    m_nDistribution = 0;
    SetCountText(g_compositeSet.m_nNbComposites);
    UpdateData(FALSE);
}

void CSettingsVariogramPage::OnExternalRadio()
{
    TraceScope trace("CSettingsVariogramPage::OnExternalRadio()");
    if (CurrentAssay() < 0)
        return;
    const CompositeSet& external = PreparedExternalSet();
    GetDlgItem(IDC_BROWSE_BUTTON)->setEnabled(true);
    m_pSheet->m_settings.m_aUseExternalDistribution[CurrentAssay()] = 1;
    m_nDistribution = 1;
    SetCountText(external.m_nNbComposites);
    UpdateData(FALSE);
}

void CSettingsVariogramPage::OnBrowseButton()
{
    TraceScope trace("CSettingsVariogramPage::OnBrowseButton()");
    if (CurrentAssay() < 0)
        return;
    CompositeSet& external = PreparedExternalSet();
    UpdateData(TRUE);
    if (external.m_nNbComposites > 0 &&
        AfxMessageBox("This will remove all existing Distribution Composites. Continue?",
                      MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    // The file goes into the sheet's copy of the set alone; the project's own
    // assays and their limits are not the distribution's.
    if (external.ReadCompositeDatasetText(CompositeSet::kReplaceComposites, m_pSheet->m_settings) != 1)
        return;
    CString strLoaded;
    strLoaded.Format("%ld Composites Loaded", static_cast<long>(external.m_nNbComposites));
    AfxMessageBox(strLoaded, MB_ICONINFORMATION);
    SetCountText(external.m_nNbComposites);
    UpdateData(FALSE);
}

BOOL CSettingsVariogramPage::OnKillActive()
{
    TraceScope trace("CSettingsVariogramPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    // Judged on the limits that OK will size the grid from.
    ProjectSettings& settings = m_pSheet->m_settings;
    const double dCells = CellsOnAxis(settings.m_dVarioMinX, settings.m_dVarioMaxX, m_dCellSizeX) *
                          CellsOnAxis(settings.m_dVarioMinY, settings.m_dVarioMaxY, m_dCellSizeY) *
                          CellsOnAxis(settings.m_dVarioMinZ, settings.m_dVarioMaxZ, m_dCellSizeZ);
    if (!std::isfinite(dCells))
    {
        AfxMessageBox("The number of Relative Variogram Cells cannot be counted.\nPlease give data bounding "
                      "extents and cell sizes above 0.",
                      MB_OK);
        return FALSE;
    }
    if (dCells > kMostCells)
    {
        CString strText;
        strText.Format(
            "The current number of Relative Variogram Cells (%.0f) is too large for variogram "
            "calculation.\nPlease increase the cell size so that the total number of cells is less than "
            "1,000,000.",
            dCells);
        AfxMessageBox(strText, MB_OK);
        return FALSE;
    }
    settings.m_dCellSizeX = m_dCellSizeX;
    settings.m_dCellSizeY = m_dCellSizeY;
    settings.m_dCellSizeZ = m_dCellSizeZ;
    return CPropertyPage::OnKillActive();
}
