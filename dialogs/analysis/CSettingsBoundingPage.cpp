#include "dialogs/analysis/CSettingsBoundingPage.h"

#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace
{
constexpr UINT IDD_SETTINGS_BOUNDING = 135;
constexpr double kLargest = 1e38;

struct SliceControls
{
    int nCheck;
    int nEdit;
    int nLabel;
    const char* pszCheck;
    const char* pszLabel;
};
using Page = CSettingsBoundingPage;
constexpr SliceControls kSlices[3] = {
    {Page::IDC_SLICEX_CHECK, Page::IDC_MAXDX_EDIT, Page::IDC_MAXDX_LABEL, "Slice Along X",
     "Thickness of X Slices"},
    {Page::IDC_SLICEY_CHECK, Page::IDC_MAXDY_EDIT, Page::IDC_MAXDY_LABEL, "Slice Along Y",
     "Thickness of Y Slices"},
    {Page::IDC_SLICEZ_CHECK, Page::IDC_MAXDZ_EDIT, Page::IDC_MAXDZ_LABEL, "Slice Along Z",
     "Thickness of Z Slices"},
};
} // namespace

CSettingsBoundingPage::CSettingsBoundingPage() : CPropertyPage(IDD_SETTINGS_BOUNDING, "Data Bounding") {}

void CSettingsBoundingPage::CreateControls()
{
    auto* pExtents = MakeGroupBox(this, "Composite Extents");
    auto* pExtentLayout = new QGridLayout(pExtents);
    const char* apszAxes[] = {"X", "Y", "Z"};
    const int anMin[] = {IDC_MINX_EDIT, IDC_MINY_EDIT, IDC_MINZ_EDIT};
    const int anMax[] = {IDC_MAXX_EDIT, IDC_MAXY_EDIT, IDC_MAXZ_EDIT};
    pExtentLayout->addWidget(MakeStatic(pExtents, IDC_STATIC, "Minimum Extent"), 1, 0);
    pExtentLayout->addWidget(MakeStatic(pExtents, IDC_STATIC, "Maximum Extent"), 2, 0);
    for (int axis = 0; axis < 3; ++axis)
    {
        pExtentLayout->addWidget(MakeStatic(pExtents, IDC_STATIC, apszAxes[axis]), 0, axis + 1);
        pExtentLayout->addWidget(MakeEdit(pExtents, anMin[axis]), 1, axis + 1);
        pExtentLayout->addWidget(MakeEdit(pExtents, anMax[axis]), 2, axis + 1);
    }

    auto* pSlicing = MakeGroupBox(this, "Slicing Settings");
    auto* pSliceLayout = new QGridLayout(pSlicing);
    for (int axis = 0; axis < 3; ++axis)
    {
        const SliceControls& slice = kSlices[axis];
        QCheckBox* pCheck = MakeCheckBox(pSlicing, slice.nCheck, slice.pszCheck);
        connect(pCheck, &QCheckBox::clicked, this, [this, axis] { OnSliceCheck(axis); });
        pSliceLayout->addWidget(pCheck, axis, 0);
        pSliceLayout->addWidget(MakeStatic(pSlicing, slice.nLabel, slice.pszLabel), axis, 1);
        pSliceLayout->addWidget(MakeEdit(pSlicing, slice.nEdit), axis, 2);
    }

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pExtents);
    pLayout->addWidget(pSlicing);
}

void CSettingsBoundingPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MINX_EDIT, m_dMinX);
    DDX_Text(pDX, IDC_MINY_EDIT, m_dMinY);
    DDX_Text(pDX, IDC_MINZ_EDIT, m_dMinZ);
    DDX_Text(pDX, IDC_MAXX_EDIT, m_dMaxX);
    DDX_Text(pDX, IDC_MAXY_EDIT, m_dMaxY);
    DDX_Text(pDX, IDC_MAXZ_EDIT, m_dMaxZ);
    DDX_Check(pDX, IDC_SLICEX_CHECK, m_bUseMaxDx);
    DDX_Check(pDX, IDC_SLICEY_CHECK, m_bUseMaxDy);
    DDX_Check(pDX, IDC_SLICEZ_CHECK, m_bUseMaxDz);
    DDX_Text(pDX, IDC_MAXDX_EDIT, m_dMaxDx);
    DDV_MinMaxDouble(pDX, m_dMaxDx, 0.0, kLargest);
    DDX_Text(pDX, IDC_MAXDY_EDIT, m_dMaxDy);
    DDV_MinMaxDouble(pDX, m_dMaxDy, 0.0, kLargest);
    DDX_Text(pDX, IDC_MAXDZ_EDIT, m_dMaxDz);
    DDV_MinMaxDouble(pDX, m_dMaxDz, 0.0, kLargest);
}

BOOL CSettingsBoundingPage::OnSetActive()
{
    TraceScope trace("CSettingsBoundingPage::OnSetActive()");
    const ProjectSettings& settings = m_pSheet->m_settings;
    m_dMinX = settings.m_dVarioMinX;
    m_dMinY = settings.m_dVarioMinY;
    m_dMinZ = settings.m_dVarioMinZ;
    m_dMaxX = settings.m_dVarioMaxX;
    m_dMaxY = settings.m_dVarioMaxY;
    m_dMaxZ = settings.m_dVarioMaxZ;
    m_bUseMaxDx = settings.m_bUseMaxDx;
    m_bUseMaxDy = settings.m_bUseMaxDy;
    m_bUseMaxDz = settings.m_bUseMaxDz;
    m_dMaxDx = settings.m_dMaxDx;
    m_dMaxDy = settings.m_dMaxDy;
    m_dMaxDz = settings.m_dMaxDz;
    UpdateData(FALSE);
    for (int axis = 0; axis < 3; ++axis)
        OnSliceCheck(axis);
    if (settings.m_nInputDataType != 0)
    {
        m_bUseMaxDz = 0;
        UpdateData(FALSE);
        for (int nID : {static_cast<int>(IDC_SLICEZ_CHECK), static_cast<int>(IDC_MAXDZ_LABEL),
                        static_cast<int>(IDC_MAXDZ_EDIT)})
            GetDlgItem(nID)->setEnabled(false);
    }
    return CPropertyPage::OnSetActive();
}

void CSettingsBoundingPage::OnSliceCheck(int nAxis)
{
    TraceScope trace("CSettingsBoundingPage::OnSliceCheck()");
    UpdateData(TRUE);
    const int abUse[] = {m_bUseMaxDx, m_bUseMaxDy, m_bUseMaxDz};
    GetDlgItem(kSlices[nAxis].nEdit)->setEnabled(abUse[nAxis] != 0);
    GetDlgItem(kSlices[nAxis].nLabel)->setEnabled(abUse[nAxis] != 0);
}

BOOL CSettingsBoundingPage::OnKillActive()
{
    TraceScope trace("CSettingsBoundingPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    ProjectSettings& settings = m_pSheet->m_settings;
    settings.m_bUseMaxDx = m_bUseMaxDx;
    settings.m_bUseMaxDy = m_bUseMaxDy;
    settings.m_bUseMaxDz = m_bUseMaxDz;
    settings.m_dMaxDx = m_dMaxDx;
    settings.m_dMaxDy = m_dMaxDy;
    settings.m_dMaxDz = m_dMaxDz;
    settings.m_dVarioMinX = m_dMinX;
    settings.m_dVarioMinY = m_dMinY;
    settings.m_dVarioMinZ = m_dMinZ;
    settings.m_dVarioMaxX = m_dMaxX;
    settings.m_dVarioMaxY = m_dMaxY;
    settings.m_dVarioMaxZ = m_dMaxZ;
    return CPropertyPage::OnKillActive();
}
