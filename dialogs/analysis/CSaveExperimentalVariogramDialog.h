#pragma once
// Stores experimental variograms for later: each press of "Store Variogram"
// appends to the project's stored directions a copy of the chosen direction
// that keeps only the graph points of the chosen variogram kind and variable.

#include "platform/qt/CDialog.h"

class CSaveExperimentalVariogramDialog : public CDialog
{
public:
    static constexpr UINT IDD = 168;
    enum ControlID
    {
        IDC_DIRECTION_COMBO = 1058,
        IDC_ASSAY_COMBO = 1062,
        IDC_SAVE_BUTTON = 1094,
        IDC_TYPE_COMBO = 1110,
    };

    explicit CSaveExperimentalVariogramDialog(QWidget* pParentWnd = nullptr);
    ~CSaveExperimentalVariogramDialog() override;

    void OnSaveButton();

    int m_nAssay = -1;
    int m_nType = -1;
    int m_nDirection = -1;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
