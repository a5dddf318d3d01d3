#include "dialogs/estimation/CKrigeBlockGridPage.h"

#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "dialogs/estimation/GridAxis.h"
#include "kriging/BlockModelDerivation.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace
{
constexpr UINT IDD_KRIGE_BLOCK_GRID = 172;
constexpr double kLargest = 1e37;
// The smallest block size the derivation of the block model divides by.
constexpr double kSmallestSize = kMinBorderBlockSize;
constexpr double kLowestSizeZ = -10000.0;
constexpr int kMaxDiscretization = 100;
constexpr int kMaxIndex = 1000000;
constexpr int kAxisZ = 2;

using Page = CKrigeBlockGridPage;

// The ids of one row of the page, in the order X, Y, Z.
using RowIds = std::array<int, 3>;
constexpr RowIds kOriginIds = {Page::IDC_BLOCK_ORIGINX, Page::IDC_BLOCK_ORIGINY, Page::IDC_BLOCK_ORIGINZ};
constexpr RowIds kSizeIds = {Page::IDC_BLOCK_SIZEX, Page::IDC_BLOCK_SIZEY, Page::IDC_BLOCK_SIZEZ};
constexpr RowIds kDiscIds = {Page::IDC_BLOCK_DISCX, Page::IDC_BLOCK_DISCY, Page::IDC_BLOCK_DISCZ};
constexpr RowIds kStartIds = {Page::IDC_START_COORDX, Page::IDC_START_COORDY, Page::IDC_START_COORDZ};
constexpr RowIds kStartIndexIds = {Page::IDC_START_INDEXX, Page::IDC_START_INDEXY, Page::IDC_START_INDEXZ};
constexpr RowIds kEndIds = {Page::IDC_END_COORDX, Page::IDC_END_COORDY, Page::IDC_END_COORDZ};
constexpr RowIds kEndIndexIds = {Page::IDC_END_INDEXX, Page::IDC_END_INDEXY, Page::IDC_END_INDEXZ};

void AddRow(QWidget* pParent, QGridLayout& grid, int nRow, const char* pszLabel, const RowIds& ids)
{
    grid.addWidget(MakeStatic(pParent, IDC_STATIC, pszLabel), nRow, 0);
    for (int nAxis = 0; nAxis < 3; ++nAxis)
        grid.addWidget(MakeEdit(pParent, ids[nAxis]), nRow, nAxis + 1);
}

// A Z size nearer 0 than the smallest X or Y size has no bench to number, and
// every derivation from the grid divides by it.
void DDV_BlockSizeZ(CDataExchange* pDX, double value)
{
    if (!pDX->m_bSaveAndValidate || std::fabs(value) >= kSmallestSize)
        return;
    AfxMessageBox("Please enter a number between -10000 and -0.01 or between 0.01 and 1e+37.",
                  MB_ICONEXCLAMATION);
    pDX->Fail();
}
} // namespace

CKrigeBlockGridPage::CKrigeBlockGridPage() : CPropertyPage(IDD_KRIGE_BLOCK_GRID, "Block Grid") {}

void CKrigeBlockGridPage::AddTo(CKrigingPropertySheet& sheet)
{
    m_pSheet = &sheet;
    sheet.AddPage(this);
}

void CKrigeBlockGridPage::CreateControls()
{
    auto* pGrid = new QGridLayout;
    AddRow(this, *pGrid, 0, "Block Model Origin", kOriginIds);
    AddRow(this, *pGrid, 1, "Block Size", kSizeIds);
    AddRow(this, *pGrid, 2, "Block Discretization", kDiscIds);

    QGroupBox* pExtents = MakeGroupBox(this, "Model Extents");
    auto* pExtentGrid = new QGridLayout(pExtents);
    const char* apszAxes[] = {"X", "Y", "Z"};
    for (int nAxis = 0; nAxis < 3; ++nAxis)
        pExtentGrid->addWidget(MakeStatic(pExtents, IDC_STATIC, apszAxes[nAxis]), 0, nAxis + 1);
    AddRow(pExtents, *pExtentGrid, 1, "Starting Coordinates", kStartIds);
    AddRow(pExtents, *pExtentGrid, 2, "Starting Block Indices", kStartIndexIds);
    AddRow(pExtents, *pExtentGrid, 3, "Ending Coordinates", kEndIds);
    AddRow(pExtents, *pExtentGrid, 4, "Ending Block Indices", kEndIndexIds);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addWidget(pExtents);
    pLayout->addStretch(1);

    OnEditLeft(*this, IDC_BLOCK_ORIGINX, [this] { OnKillfocusBlockOriginx(); });
    OnEditLeft(*this, IDC_BLOCK_ORIGINY, [this] { OnKillfocusBlockOriginy(); });
    OnEditLeft(*this, IDC_BLOCK_ORIGINZ, [this] { OnKillfocusBlockOriginz(); });
    for (const RowIds* pIds : {&kSizeIds, &kStartIds, &kEndIds})
        for (int nID : *pIds)
            OnEditLeft(*this, nID, [this] { OnCoordinateLeft(); });
    for (const RowIds* pIds : {&kStartIndexIds, &kEndIndexIds})
        for (int nID : *pIds)
            OnEditLeft(*this, nID, [this] { OnIndexLeft(); });
}

void CKrigeBlockGridPage::DoDataExchange(CDataExchange* pDX)
{
    m_bGridRead = false;
    for (int nAxis = 0; nAxis < 3; ++nAxis)
        DDX_Text(pDX, kOriginIds[nAxis], m_adOrigin[nAxis]);
    for (int nAxis = 0; nAxis < 3; ++nAxis)
    {
        DDX_Text(pDX, kSizeIds[nAxis], m_adBlockSize[nAxis]);
        if (nAxis == kAxisZ)
        {
            DDV_MinMaxDouble(pDX, m_adBlockSize[nAxis], kLowestSizeZ, kLargest);
            DDV_BlockSizeZ(pDX, m_adBlockSize[nAxis]);
        }
        else
            DDV_MinMaxDouble(pDX, m_adBlockSize[nAxis], kSmallestSize, kLargest);
    }
    for (int nAxis = 0; nAxis < 3; ++nAxis)
    {
        DDX_Text(pDX, kDiscIds[nAxis], m_anDiscretization[nAxis]);
        DDV_MinMaxInt(pDX, m_anDiscretization[nAxis], 1, kMaxDiscretization);
    }
    for (int nAxis = 0; nAxis < 3; ++nAxis)
        DDX_Text(pDX, kStartIds[nAxis], m_adStart[nAxis]);
    for (int nAxis = 0; nAxis < 3; ++nAxis)
        DDX_Text(pDX, kEndIds[nAxis], m_adEnd[nAxis]);
    m_bGridRead = true;
    // The indices last: one that a coordinate before the origin gave is
    // refused, and the derivations replace it.
    for (int nAxis = 0; nAxis < 3; ++nAxis)
    {
        DDX_Text(pDX, kStartIndexIds[nAxis], m_anStartIndex[nAxis]);
        DDV_MinMaxInt(pDX, m_anStartIndex[nAxis], 1, kMaxIndex);
    }
    for (int nAxis = 0; nAxis < 3; ++nAxis)
    {
        DDX_Text(pDX, kEndIndexIds[nAxis], m_anEndIndex[nAxis]);
        DDV_MinMaxInt(pDX, m_anEndIndex[nAxis], 1, kMaxIndex);
    }
}

BOOL CKrigeBlockGridPage::OnInitDialog()
{
    TraceScope trace("CKrigeBlockGridPage::OnInitDialog()");
    CPropertyPage::OnInitDialog();
    OnKillfocusBlockOriginx();
    OnKillfocusBlockOriginy();
    OnKillfocusBlockOriginz();
    UpdateBlockCoords();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CKrigeBlockGridPage::OnSetActive()
{
    TraceScope trace("CKrigeBlockGridPage::OnSetActive()");
    const KrigeSettings& settings = m_pSheet->m_settings;
    m_adOrigin = {settings.m_dOriginX, settings.m_dOriginY, settings.m_dOriginZ};
    m_adBlockSize = {settings.m_dBlockSizeX, settings.m_dBlockSizeY, settings.m_dBlockSizeZ};
    m_adStart = {settings.m_dMinX, settings.m_dMinY, settings.m_dMinZ};
    m_adEnd = {settings.m_dMaxX, settings.m_dMaxY, settings.m_dMaxZ};
    m_anDiscretization = {settings.m_nDiscretizationX, settings.m_nDiscretizationY,
                          settings.m_nDiscretizationZ};
    m_anStartIndex = {settings.m_nMinIX + 1, settings.m_nMinIY + 1, settings.m_nMinIZ + 1};
    m_anEndIndex = {settings.m_nMaxIX + 1, settings.m_nMaxIY + 1, settings.m_nMaxIZ + 1};
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

BOOL CKrigeBlockGridPage::OnKillActive()
{
    TraceScope trace("CKrigeBlockGridPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    KrigeSettings& settings = m_pSheet->m_settings;
    settings.m_dOriginX = m_adOrigin[0];
    settings.m_dOriginY = m_adOrigin[1];
    settings.m_dOriginZ = m_adOrigin[2];
    settings.m_dBlockSizeX = m_adBlockSize[0];
    settings.m_dBlockSizeY = m_adBlockSize[1];
    settings.m_dBlockSizeZ = m_adBlockSize[2];
    settings.m_nDiscretizationX = m_anDiscretization[0];
    settings.m_nDiscretizationY = m_anDiscretization[1];
    settings.m_nDiscretizationZ = m_anDiscretization[2];
    settings.m_dMinX = m_adStart[0];
    settings.m_dMinY = m_adStart[1];
    settings.m_dMinZ = m_adStart[2];
    settings.m_dMaxX = m_adEnd[0];
    settings.m_dMaxY = m_adEnd[1];
    settings.m_dMaxZ = m_adEnd[2];
    settings.m_nMinIX = m_anStartIndex[0] - 1;
    settings.m_nMinIY = m_anStartIndex[1] - 1;
    settings.m_nMinIZ = m_anStartIndex[2] - 1;
    settings.m_nMaxIX = m_anEndIndex[0] - 1;
    settings.m_nMaxIY = m_anEndIndex[1] - 1;
    settings.m_nMaxIZ = m_anEndIndex[2] - 1;
    return CPropertyPage::OnKillActive();
}

GridAxis CKrigeBlockGridPage::Axis(int nAxis) const
{
    GridAxis axis;
    axis.origin = m_adOrigin[nAxis];
    axis.size = m_adBlockSize[nAxis];
    axis.start = m_adStart[nAxis];
    axis.end = m_adEnd[nAxis];
    axis.startIndex = m_anStartIndex[nAxis];
    axis.endIndex = m_anEndIndex[nAxis];
    return axis;
}

void CKrigeBlockGridPage::TakeAxis(int nAxis, const GridAxis& axis)
{
    m_adStart[nAxis] = axis.start;
    m_adEnd[nAxis] = axis.end;
    // The grid rule keeps an index within what an int holds.
    m_anStartIndex[nAxis] = static_cast<int>(axis.startIndex);
    m_anEndIndex[nAxis] = static_cast<int>(axis.endIndex);
}

void CKrigeBlockGridPage::UpdateBlockCoords()
{
    TraceScope trace("CKrigeBlockGridPage::UpdateBlockCoords()");
    for (int nAxis = 0; nAxis < 3; ++nAxis)
    {
        GridAxis axis = Axis(nAxis);
        UpdateAxisCoords(axis);
        TakeAxis(nAxis, axis);
    }
    UpdateData(FALSE);
}

void CKrigeBlockGridPage::UpdateBlockIndices()
{
    TraceScope trace("CKrigeBlockGridPage::UpdateBlockIndices()");
    for (int nAxis = 0; nAxis < 3; ++nAxis)
    {
        GridAxis axis = Axis(nAxis);
        UpdateAxisIndices(axis, AxisRunsDownward(axis, nAxis == kAxisZ));
        TakeAxis(nAxis, axis);
    }
    UpdateData(FALSE);
}

bool CKrigeBlockGridPage::ReadGrid()
{
    UpdateData(TRUE);
    return m_bGridRead;
}

void CKrigeBlockGridPage::OnKillfocusBlockOrigin(int nAxis)
{
    if (!ReadGrid())
        return;
    GridAxis axis = Axis(nAxis);
    ApplyAxisOriginRule(axis, AxisRunsDownward(axis, nAxis == kAxisZ));
    TakeAxis(nAxis, axis);
    UpdateBlockIndices();
}

void CKrigeBlockGridPage::OnKillfocusBlockOriginx()
{
    TraceScope trace("CKrigeBlockGridPage::OnKillfocusBlockOriginx()");
    OnKillfocusBlockOrigin(0);
}

void CKrigeBlockGridPage::OnKillfocusBlockOriginy()
{
    TraceScope trace("CKrigeBlockGridPage::OnKillfocusBlockOriginy()");
    OnKillfocusBlockOrigin(1);
}

void CKrigeBlockGridPage::OnKillfocusBlockOriginz()
{
    TraceScope trace("CKrigeBlockGridPage::OnKillfocusBlockOriginz()");
    OnKillfocusBlockOrigin(kAxisZ);
}

void CKrigeBlockGridPage::OnCoordinateLeft()
{
    if (ReadGrid())
        UpdateBlockIndices();
}

void CKrigeBlockGridPage::OnIndexLeft()
{
    if (ReadGrid())
        UpdateBlockCoords();
}
