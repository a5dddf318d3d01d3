#pragma once
// The "Block Grid" page of the kriging settings: origin, block size and
// discretisation per axis, and the extent to krige both as block-centre
// coordinates and as 1-based block indices. Leaving a field derives the other
// form of the extent, so that the two agree.

#include "platform/qt/CPropertyPage.h"

#include <array>

class CKrigingPropertySheet;
struct GridAxis;

class CKrigeBlockGridPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_BLOCK_SIZEX = 1055,
        IDC_BLOCK_SIZEY = 1056,
        IDC_BLOCK_SIZEZ = 1057,
        IDC_BLOCK_DISCX = 1058,
        IDC_BLOCK_DISCY = 1059,
        IDC_BLOCK_DISCZ = 1060,
        IDC_BLOCK_ORIGINX = 1061,
        IDC_BLOCK_ORIGINY = 1062,
        IDC_BLOCK_ORIGINZ = 1063,
        IDC_START_COORDX = 1064,
        IDC_START_COORDY = 1065,
        IDC_START_COORDZ = 1066,
        IDC_START_INDEXX = 1067,
        IDC_START_INDEXY = 1068,
        IDC_START_INDEXZ = 1069,
        IDC_END_COORDX = 1070,
        IDC_END_COORDY = 1071,
        IDC_END_COORDZ = 1072,
        IDC_END_INDEXX = 1073,
        IDC_END_INDEXY = 1074,
        IDC_END_INDEXZ = 1075,
    };

    CKrigeBlockGridPage();

    // Points the page at the sheet's working copy and adds it to the sheet.
    void AddTo(CKrigingPropertySheet& sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // Coordinates from indices, for X, Y and Z.
    void UpdateBlockCoords();
    // Indices from coordinates, for X, Y and Z.
    void UpdateBlockIndices();
    void OnKillfocusBlockOriginx();
    void OnKillfocusBlockOriginy();
    void OnKillfocusBlockOriginz();

    // Per axis X, Y, Z; the indices 1-based.
    std::array<double, 3> m_adOrigin = {0.0, 0.0, 0.0};
    std::array<double, 3> m_adBlockSize = {1.0, 1.0, 1.0};
    std::array<int, 3> m_anDiscretization = {1, 1, 1};
    std::array<double, 3> m_adStart = {0.0, 0.0, 0.0};
    std::array<int, 3> m_anStartIndex = {1, 1, 1};
    std::array<double, 3> m_adEnd = {1.0, 1.0, 1.0};
    std::array<int, 3> m_anEndIndex = {1, 1, 1};
    CKrigingPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // Reads the controls; true when every value but the indices was accepted.
    // A refused value is reported and stays shown, with nothing derived from it,
    // until it is mended; a refused index does not stop the derivations.
    bool ReadGrid();
    GridAxis Axis(int nAxis) const;
    void TakeAxis(int nAxis, const GridAxis& axis);
    void OnKillfocusBlockOrigin(int nAxis);
    // A field that derives the indices, or the coordinates, was left.
    void OnCoordinateLeft();
    void OnIndexLeft();

    bool m_bGridRead = false;
};
