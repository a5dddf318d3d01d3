#pragma once
// The "Properties" tool window of the scattergram: the shared appearance, the
// markers (type, size and colour) and the regression and one-to-one lines.

#include "dialogs/analysis/CGraphMarkerPropertiesDialog.h"

class CGraphCorrelPropertiesDialog : public CGraphMarkerPropertiesDialog
{
public:
    static constexpr UINT IDD = 159;
    enum OwnControlID
    {
        IDC_MARKER_COLOUR = 1080,
        IDC_MARKER_SWATCH = 1085,
        IDC_REGRESSION = 1095,
        IDC_ONE_TO_ONE = 1096,
    };

    CGraphCorrelPropertiesDialog();

    void OnMarkercolourButton();
    void OnRegressionlinesCheck();
    void OnOnetoonelinesCheck();

    int m_bOneToOneLine = 0;
    int m_bRegressionLines = 0;

protected:
    GraphAppearanceFields Fields() const override;
    int& MarkerTypeField() const override;
    int& MarkerSizeField() const override;
    void LoadOwnMembers() override;
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CStaticColorControl* m_pMarkerSwatch = nullptr;
};
