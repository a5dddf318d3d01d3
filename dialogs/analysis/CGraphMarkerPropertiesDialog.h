#pragma once
// The "Properties" tool windows of the graphs that draw markers of their own
// (the cumulative-frequency diagram, the scattergram): besides the shared
// appearance, the marker type and the marker size, shown in points (2 to 20)
// and stored in tenths of a point.

#include "dialogs/analysis/CGraphAppearanceDialog.h"

class CSpinButtonCtrl;

class CGraphMarkerPropertiesDialog : public CGraphAppearanceDialog
{
public:
    enum MarkerControlID
    {
        IDC_SYMBOL = 1060,
        IDC_SYMBOL_SIZE = 1089,
        IDC_SYMBOL_SIZE_SPIN = 1090,
    };

    CGraphMarkerPropertiesDialog(UINT nIDTemplate, OpenFlag openFlag, const char* pszTraceClass,
                                 int nMarkerType, LONG nMarkerSize);

    void OnSelchangeSymbolCombo();
    void OnChangeSymbolsizeEdit();
    void OnDeltaposSymbolsizeSpin();

    int m_nMarkerType;
    LONG m_nMarkerSize;

protected:
    // The record's marker type and size (tenths of a point).
    virtual int& MarkerTypeField() const = 0;
    virtual int& MarkerSizeField() const = 0;

    void LoadOwnMembers() override;
    // The marker type and size rows, from nRow; the label column holds their labels.
    void AddMarkerRows(QGridLayout& layout, int nRow);
    void ExchangeMarker(CDataExchange* pDX);

private:
    CSpinButtonCtrl* m_pSizeSpin = nullptr;
};
