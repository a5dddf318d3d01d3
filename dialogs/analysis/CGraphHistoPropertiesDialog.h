#pragma once
// The "Properties" tool window of the histogram and cumulative-frequency graphs:
// the shared appearance, the bar colour, and the cumulative-frequency markers
// (type, size and colour).

#include "dialogs/analysis/CGraphMarkerPropertiesDialog.h"

class CGraphHistoPropertiesDialog : public CGraphMarkerPropertiesDialog
{
public:
    static constexpr UINT IDD = 161;
    enum OwnControlID
    {
        IDC_BAR_COLOUR = 1080,
        IDC_BAR_SWATCH = 1085,
        IDC_MARKER_COLOUR = 1087,
        IDC_MARKER_SWATCH = 1091,
    };

    CGraphHistoPropertiesDialog();

    void OnBarcolourButton();
    void OnMarkercolourButton();

protected:
    GraphAppearanceFields Fields() const override;
    int& MarkerTypeField() const override;
    int& MarkerSizeField() const override;
    void LoadOwnMembers() override;
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CStaticColorControl* m_pMarkerSwatch = nullptr;
    CStaticColorControl* m_pBarSwatch = nullptr;
};
