#include "dialogs/estimation/CGridExtentsPage.h"

#include "data/base_classes/VelBlocksGrid.h"
#include "dialogs/estimation/GridAxis.h"
#include "dialogs/estimation/LayoutDialogControls.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace
{
// The members of one axis on the page, or the fields of one axis of a grid.
template <class Owner> struct AxisFields
{
    double Owner::*origin;
    double Owner::*size;
    double Owner::*start;
    double Owner::*end;
    LONG Owner::*startIndex;
    LONG Owner::*endIndex;
};
using PageAxis = AxisFields<CGridExtentsPage>;
using GridFields = AxisFields<VelBlocksGrid>;

constexpr PageAxis kPageAxes[3] = {
    {&CGridExtentsPage::m_dOriginX, &CGridExtentsPage::m_dNodeSizeX, &CGridExtentsPage::m_dStartX,
     &CGridExtentsPage::m_dEndX, &CGridExtentsPage::m_nStartIndexX, &CGridExtentsPage::m_nEndIndexX},
    {&CGridExtentsPage::m_dOriginY, &CGridExtentsPage::m_dNodeSizeY, &CGridExtentsPage::m_dStartY,
     &CGridExtentsPage::m_dEndY, &CGridExtentsPage::m_nStartIndexY, &CGridExtentsPage::m_nEndIndexY},
    {&CGridExtentsPage::m_dOriginZ, &CGridExtentsPage::m_dNodeSizeZ, &CGridExtentsPage::m_dStartZ,
     &CGridExtentsPage::m_dEndZ, &CGridExtentsPage::m_nStartIndexZ, &CGridExtentsPage::m_nEndIndexZ},
};

constexpr GridFields kGridAxes[3] = {
    {&VelBlocksGrid::m_dOriginX, &VelBlocksGrid::m_dBlockSizeX, &VelBlocksGrid::m_dMinCentreX,
     &VelBlocksGrid::m_dMaxCentreX, &VelBlocksGrid::m_nMinIndexX, &VelBlocksGrid::m_nMaxIndexX},
    {&VelBlocksGrid::m_dOriginY, &VelBlocksGrid::m_dBlockSizeY, &VelBlocksGrid::m_dMinCentreY,
     &VelBlocksGrid::m_dMaxCentreY, &VelBlocksGrid::m_nMinIndexY, &VelBlocksGrid::m_nMaxIndexY},
    {&VelBlocksGrid::m_dOriginZ, &VelBlocksGrid::m_dBlockSizeZ, &VelBlocksGrid::m_dMinCentreZ,
     &VelBlocksGrid::m_dMaxCentreZ, &VelBlocksGrid::m_nMinIndexZ, &VelBlocksGrid::m_nMaxIndexZ},
};

GridAxis AxisOf(const CGridExtentsPage& page, int nAxis)
{
    const PageAxis& a = kPageAxes[nAxis];
    return {page.*a.origin, page.*a.size, page.*a.start, page.*a.end, page.*a.startIndex, page.*a.endIndex};
}

void SetAxis(CGridExtentsPage& page, int nAxis, const GridAxis& axis)
{
    const PageAxis& a = kPageAxes[nAxis];
    page.*a.origin = axis.origin;
    page.*a.size = axis.size;
    page.*a.start = axis.start;
    page.*a.end = axis.end;
    page.*a.startIndex = static_cast<LONG>(axis.startIndex);
    page.*a.endIndex = static_cast<LONG>(axis.endIndex);
}

// A 0-based index shown from 1, and back, without overflow at the LONG ends.
LONG OneBased(LONG nIndex)
{
    return nIndex == std::numeric_limits<LONG>::max() ? nIndex : nIndex + 1;
}
} // namespace

CGridExtentsPage::CGridExtentsPage(UINT nIDTemplate, const char* pszCaption, LONG nLargestIndex)
    : CPropertyPage(nIDTemplate, pszCaption), m_nLargestIndex(nLargestIndex)
{
}

void CGridExtentsPage::LoadGrid(const VelBlocksGrid& grid)
{
    for (int n = 0; n < 3; ++n)
    {
        const GridFields& g = kGridAxes[n];
        const PageAxis& a = kPageAxes[n];
        this->*a.origin = grid.*g.origin;
        this->*a.size = grid.*g.size;
        this->*a.start = grid.*g.start;
        this->*a.end = grid.*g.end;
        this->*a.startIndex = OneBased(grid.*g.startIndex);
        this->*a.endIndex = OneBased(grid.*g.endIndex);
    }
}

void CGridExtentsPage::StoreGrid(VelBlocksGrid& grid) const
{
    for (int n = 0; n < 3; ++n)
    {
        const GridFields& g = kGridAxes[n];
        const PageAxis& a = kPageAxes[n];
        grid.*g.origin = this->*a.origin;
        grid.*g.size = this->*a.size;
        grid.*g.start = this->*a.start;
        grid.*g.end = this->*a.end;
        grid.*g.startIndex = VelBlocksGrid::zeroBased(this->*a.startIndex);
        grid.*g.endIndex = VelBlocksGrid::zeroBased(this->*a.endIndex);
    }
}

void CGridExtentsPage::AddGridBoxes(QBoxLayout& layout, const char* pszDefinitionTitle,
                                    const char* pszExtentsTitle)
{
    const auto AddRow = [](QGroupBox* pBox, QGridLayout* pGrid, int nRow, const char* pszLabel, int nFirstID)
    {
        pGrid->addWidget(MakeStatic(pBox, IDC_STATIC, pszLabel), nRow, 0);
        for (int n = 0; n < 3; ++n)
            pGrid->addWidget(MakeEdit(pBox, nFirstID + n), nRow, n + 1);
    };
    const auto AddAxisTitles = [](QGroupBox* pBox, QGridLayout* pGrid)
    {
        const char* const titles[3] = {"X", "Y", "Z"};
        for (int n = 0; n < 3; ++n)
            pGrid->addWidget(MakeStatic(pBox, IDC_STATIC, titles[n]), 0, n + 1, Qt::AlignHCenter);
    };

    QGroupBox* pDefinition = MakeGroupBox(this, pszDefinitionTitle);
    auto* pDefinitionGrid = new QGridLayout(pDefinition);
    AddAxisTitles(pDefinition, pDefinitionGrid);
    AddRow(pDefinition, pDefinitionGrid, 1, "Grid Origin", IDC_ORIGIN_X);
    AddRow(pDefinition, pDefinitionGrid, 2, "Node Spacing", IDC_SPACING_X);
    layout.addWidget(pDefinition);

    QGroupBox* pExtents = MakeGroupBox(this, pszExtentsTitle);
    auto* pExtentsGrid = new QGridLayout(pExtents);
    AddAxisTitles(pExtents, pExtentsGrid);
    AddRow(pExtents, pExtentsGrid, 1, "Starting Coordinates", IDC_START_X);
    AddRow(pExtents, pExtentsGrid, 2, "Starting Node Indices", IDC_START_INDEX_X);
    AddRow(pExtents, pExtentsGrid, 3, "Ending Coordinates", IDC_END_X);
    AddRow(pExtents, pExtentsGrid, 4, "Ending Node Indices", IDC_END_INDEX_X);
    layout.addWidget(pExtents);

    for (int n = 0; n < 3; ++n)
    {
        OnEditLeft(*this, IDC_ORIGIN_X + n, [this, n] { OnOriginLeft(n); });
        for (const int nID : {IDC_SPACING_X + n, IDC_START_X + n, IDC_END_X + n})
            OnEditLeft(*this, nID,
                       [this]
                       {
                           UpdateData(TRUE);
                           UpdateBlockIndices();
                       });
        for (const int nID : {IDC_START_INDEX_X + n, IDC_END_INDEX_X + n})
            OnEditLeft(*this, nID,
                       [this]
                       {
                           UpdateData(TRUE);
                           UpdateBlockCoords();
                       });
    }
}

void CGridExtentsPage::ExchangeGrid(CDataExchange* pDX)
{
    for (int n = 0; n < 3; ++n)
    {
        const PageAxis& a = kPageAxes[n];
        DDX_Text(pDX, IDC_ORIGIN_X + n, this->*a.origin);
        DDX_Text(pDX, IDC_SPACING_X + n, this->*a.size);
        if (pDX->m_bSaveAndValidate && this->*a.size == 0.0)
        {
            AfxMessageBox("Please enter a node spacing other than 0.", MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    }
    for (int n = 0; n < 3; ++n)
    {
        const PageAxis& a = kPageAxes[n];
        DDX_Text(pDX, IDC_START_X + n, this->*a.start);
        DDX_Text(pDX, IDC_START_INDEX_X + n, this->*a.startIndex);
        DDV_MinMaxLong(pDX, this->*a.startIndex, 1, m_nLargestIndex);
        DDX_Text(pDX, IDC_END_X + n, this->*a.end);
        DDX_Text(pDX, IDC_END_INDEX_X + n, this->*a.endIndex);
        DDV_MinMaxLong(pDX, this->*a.endIndex, 1, m_nLargestIndex);
    }
}

void CGridExtentsPage::RecomputeCoords()
{
    for (int n = 0; n < 3; ++n)
    {
        GridAxis axis = AxisOf(*this, n);
        UpdateAxisCoords(axis);
        SetAxis(*this, n, axis);
    }
    UpdateData(FALSE);
}

void CGridExtentsPage::RecomputeIndices()
{
    for (int n = 0; n < 3; ++n)
    {
        GridAxis axis = AxisOf(*this, n);
        UpdateAxisIndices(axis, AxisRunsDownward(axis, n == 2));
        SetAxis(*this, n, axis);
    }
    UpdateData(FALSE);
}

void CGridExtentsPage::OnOriginLeft(int nAxis)
{
    UpdateData(TRUE);
    GridAxis axis = AxisOf(*this, nAxis);
    ApplyAxisOriginRule(axis, AxisRunsDownward(axis, nAxis == 2));
    SetAxis(*this, nAxis, axis);
    UpdateBlockIndices();
}
