#pragma once
// The "Properties" tool window of the variogram graph: besides the shared title,
// fonts, grid lines and colours, the point labels (placement and font) and the
// legend (the header box below the graph, and its font).

#include "dialogs/analysis/CGraphAppearanceDialog.h"

class CGraphPropertiesDialog : public CGraphAppearanceDialog
{
public:
    static constexpr UINT IDD = 147;
    enum OwnControlID
    {
        IDC_POINTLABELS_FONT = 1087,
        IDC_LEGEND_FONT = 1088,
        IDC_POINTLABELS = 1092,
        IDC_LEGEND = 1093,
    };

    CGraphPropertiesDialog();

    void OnPointlabelsButton();
    void OnLegendButton();
    void OnSelchangePointlabelsCombo();
    void OnLegendCheck();

    int m_nPointLabels = 0;
    int m_bLegend = 0;

protected:
    GraphAppearanceFields Fields() const override;
    void LoadOwnMembers() override;
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
