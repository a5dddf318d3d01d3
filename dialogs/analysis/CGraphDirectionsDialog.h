#pragma once
// The modeless "Directions" tool window: for one experimental-variogram
// direction at a time and the variable the variogram graph shows, how the
// direction is drawn (colour, line type, marker type and size, visible, point
// labels). Each change goes into the direction's display arrays at once; the
// settings shown can also be copied to every variable of the direction.

#include "dialogs/analysis/CGraphToolDialog.h"

class CSpinButtonCtrl;
class CStaticColorControl;
class Direction;

class CGraphDirectionsDialog : public CGraphToolDialog
{
public:
    static constexpr UINT IDD = 138;
    enum ControlID
    {
        IDC_DIRECTION = 1058,
        IDC_SELECT_COLOUR = 1059,
        IDC_SYMBOL = 1060,
        IDC_VISIBLE = 1061,
        IDC_LINE = 1062,
        IDC_COLOUR_SWATCH = 1066,
        IDC_SIZE_LABEL = 1088,
        IDC_SYMBOL_SIZE = 1089,
        IDC_SYMBOL_SIZE_SPIN = 1090,
        IDC_LABELS = 1091,
        IDC_MIRROR = 1126,
    };

    CGraphDirectionsDialog();

    void OnShowWindow(BOOL bShow) override;
    void OnClose() override;
    void OnSelchangeDirectionCombo();
    void OnSelectColor();
    void OnSelchangeSymbolCombo();
    void OnVisibleCheck();
    void OnSelchangeLineCombo();
    void OnChangeSymbolsizeEdit();
    void OnLabelsCheck();
    void OnDeltaposSymbolsizeSpin();
    void OnMirrorButton();

    int m_bVisible = 0;
    int m_nDirection = 0;
    int m_nMarkerType = 0;
    int m_nLineType = 0;
    LONG m_nMarkerSize = 4; // points
    int m_bLabels = 0;
    COLORREF m_crColour = 0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void FillDirections();
    // The selected direction when it holds display entries for the variable
    // shown (which a variable index outside the project turns to 0); null otherwise.
    Direction* SelectedDirection();
    // Reads the controls and, when every value is taken and a direction is
    // selected, stores into its entry of the variable shown, refills the
    // controls, then marks and redraws.
    template <class Store> void StoreEntry(Store&& store);

    CSpinButtonCtrl* m_pSizeSpin = nullptr;
    CStaticColorControl* m_pSwatch = nullptr;
};
