#pragma once
// The window of the "Rotation Parameters" dialog: an inverse flag, a centre of
// rotation and three angles of -360 to 360 degrees. It edits a copy of the
// dialog's members and gives them back only on OK.

#include "data/CDialogRotationParams.h"
#include "data/RotationParamsDialogHandler.h"
#include "platform/qt/CDialog.h"

class CRotationParamsWindow : public CDialog
{
public:
    static constexpr UINT IDD = 191;
    enum ControlID
    {
        IDC_THETA = 1144,
        IDC_PHI = 1145,
        IDC_PSI = 1146,
        IDC_CENTRE_X = 1147,
        IDC_CENTRE_Y = 1148,
        IDC_CENTRE_Z = 1149,
        IDC_INVERSE = 1150,
    };

    explicit CRotationParamsWindow(const CDialogRotationParams& params, QWidget* pParentWnd = nullptr);

    // The values as the dialog holds them; after OK, as the user left them.
    CDialogRotationParams m_params;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The windowed dialog that the program installs.
class CRotationParamsWindowHandler : public RotationParamsDialogHandler
{
public:
    INT_PTR RunRotationParamsDialog(CDialogRotationParams& dialog) override;
};
