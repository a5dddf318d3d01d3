#pragma once
// The modeless "Axis Extents" tool window: the X and Y limits of the graph
// shown, typed and applied, or reset from the data. Both store the limits per
// variable (or scattergram) and graph variant, so that the graph returns to
// them, and set the project's zoom window. A value that is not a number stops
// either button with the framework's message, and nothing is applied.

#include "dialogs/analysis/CGraphToolDialog.h"

struct GraphWindow;

class CGraphExtentsDialog : public CGraphToolDialog
{
public:
    static constexpr UINT IDD = 163;
    enum ControlID
    {
        IDC_MIN_X = 1102,
        IDC_MIN_Y = 1103,
        IDC_APPLY = 1104,
        IDC_MAX_X = 1105,
        IDC_MAX_Y = 1106,
        IDC_RESET = 1107,
    };

    CGraphExtentsDialog();

    void OnShowWindow(BOOL bShow) override;
    void OnClose() override;
    void OnApplyButton();
    void OnResetButton();

    double m_dMaxX = 0.0;
    double m_dMaxY = 0.0;
    double m_dMinY = 0.0;
    double m_dMinX = 0.0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // The members from the zoom window, in the units the graph shows.
    void LoadExtents();
    // Each branch returns false when the item has no record to store into.
    bool ApplyVariogram();
    bool ApplyFrequency();
    bool ApplyHistogram();
    bool ApplyScattergram();
    bool ResetVariogram();
    bool ResetFrequency();
    bool ResetHistogram();
    bool ResetScattergram();
    void RoundMembers();
    // The four members as limits.
    GraphWindow Members() const;
    void SetZoom(double dMinX, double dMaxX, double dMinY, double dMaxY);
    void SetOrderedZoom();
};
