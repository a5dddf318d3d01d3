#pragma once
// What the two grid pages of the simulation sheet share: one regular grid shown
// as origin, node spacing, starting and ending coordinates and 1-based starting
// and ending node indices per axis, the coordinates and indices kept in
// agreement whenever one of them is left. A spacing of 0 is refused, since no
// index follows from it.

#include "platform/core/Types.h"
#include "platform/qt/CPropertyPage.h"

class QBoxLayout;
class VelBlocksGrid;

class CGridExtentsPage : public CPropertyPage
{
public:
    enum GridControlID
    {
        IDC_SPACING_X = 1055, // Y, Z follow
        IDC_ORIGIN_X = 1061,
        IDC_START_X = 1064,
        IDC_START_INDEX_X = 1067,
        IDC_END_X = 1070,
        IDC_END_INDEX_X = 1073,
    };
    // The grid edits, in the order of their rows.
    static constexpr int kGridEditIDs[18] = {1061, 1062, 1063, 1055, 1056, 1057, 1064, 1065, 1066,
                                             1067, 1068, 1069, 1070, 1071, 1072, 1073, 1074, 1075};

    // The members from the grid, its 0-based indices shown from 1, and back.
    void LoadGrid(const VelBlocksGrid& grid);
    void StoreGrid(VelBlocksGrid& grid) const;

    // Coordinates from the indices, and indices from the coordinates, of every
    // axis; then shows them.
    virtual void UpdateBlockCoords() = 0;
    virtual void UpdateBlockIndices() = 0;

    double m_dOriginX = 0.0, m_dOriginY = 0.0, m_dOriginZ = 0.0;
    double m_dNodeSizeX = 0.0, m_dNodeSizeY = 0.0, m_dNodeSizeZ = 0.0;
    double m_dStartX = 0.0, m_dStartY = 0.0, m_dStartZ = 0.0;
    LONG m_nStartIndexX = 0, m_nStartIndexY = 0, m_nStartIndexZ = 0;
    double m_dEndX = 0.0, m_dEndY = 0.0, m_dEndZ = 0.0;
    LONG m_nEndIndexX = 0, m_nEndIndexY = 0, m_nEndIndexZ = 0;

protected:
    // nLargestIndex: the largest node index accepted; the smallest is 1.
    CGridExtentsPage(UINT nIDTemplate, const char* pszCaption, LONG nLargestIndex);

    // The two boxes of the grid, with their handlers, added to the layout.
    void AddGridBoxes(QBoxLayout& layout, const char* pszDefinitionTitle, const char* pszExtentsTitle);
    void ExchangeGrid(CDataExchange* pDX);
    // The rules themselves, which the pages' UpdateBlockCoords and
    // UpdateBlockIndices run under their own names.
    void RecomputeCoords();
    void RecomputeIndices();

private:
    void OnOriginLeft(int nAxis);

    LONG m_nLargestIndex;
};
