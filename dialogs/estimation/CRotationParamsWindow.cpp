#include "dialogs/estimation/CRotationParamsWindow.h"

#include "platform/core/MessageBox.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
struct LabelledEdit
{
    const char* pszLabel;
    int nID;
};

QGroupBox* MakeEditGroup(QWidget* pParent, const char* pszTitle, std::initializer_list<LabelledEdit> edits)
{
    QGroupBox* pGroup = MakeGroupBox(pParent, pszTitle);
    auto* pLayout = new QGridLayout(pGroup);
    int nRow = 0;
    for (const LabelledEdit& edit : edits)
    {
        pLayout->addWidget(MakeStatic(pGroup, IDC_STATIC, edit.pszLabel), nRow, 0);
        pLayout->addWidget(MakeEdit(pGroup, edit.nID), nRow, 1);
        ++nRow;
    }
    return pGroup;
}
} // namespace

CRotationParamsWindow::CRotationParamsWindow(const CDialogRotationParams& params, QWidget* pParentWnd)
    : CDialog(IDD, pParentWnd), m_params(params)
{
}

void CRotationParamsWindow::CreateControls()
{
    setWindowTitle(QStringLiteral("Rotation Parameters"));

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeCheckBox(this, IDC_INVERSE, "Inverse Rotation"), 0, 0);
    pLayout->addWidget(MakeEditGroup(this, "Rotation Angles",
                                     {{"Theta (around Z)", IDC_THETA},
                                      {"Phi (around rotated Y)", IDC_PHI},
                                      {"Psi (around rotated X)", IDC_PSI}}),
                       1, 0);
    pLayout->addWidget(
        MakeEditGroup(
            this, "Centre of Rotation",
            {{"X Coordinate", IDC_CENTRE_X}, {"Y Coordinate", IDC_CENTRE_Y}, {"Z Coordinate", IDC_CENTRE_Z}}),
        1, 1);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons, 0, 2, 2, 1);
}

void CRotationParamsWindow::DoDataExchange(CDataExchange* pDX)
{
    constexpr double kMin = CDialogRotationParams::kMinAngle;
    constexpr double kMax = CDialogRotationParams::kMaxAngle;
    DDX_Check(pDX, IDC_INVERSE, m_params.m_bInverse);
    DDX_Text(pDX, IDC_CENTRE_X, m_params.m_dCentreX);
    DDX_Text(pDX, IDC_CENTRE_Y, m_params.m_dCentreY);
    DDX_Text(pDX, IDC_CENTRE_Z, m_params.m_dCentreZ);
    DDX_Text(pDX, IDC_PHI, m_params.m_dPhi);
    DDV_MinMaxDouble(pDX, m_params.m_dPhi, kMin, kMax);
    DDX_Text(pDX, IDC_PSI, m_params.m_dPsi);
    DDV_MinMaxDouble(pDX, m_params.m_dPsi, kMin, kMax);
    DDX_Text(pDX, IDC_THETA, m_params.m_dTheta);
    DDV_MinMaxDouble(pDX, m_params.m_dTheta, kMin, kMax);
}

INT_PTR CRotationParamsWindowHandler::RunRotationParamsDialog(CDialogRotationParams& dialog)
{
    CRotationParamsWindow window(dialog);
    const INT_PTR nResult = window.DoModal();
    if (nResult == IDOK)
        dialog = window.m_params;
    return nResult == IDOK ? IDOK : IDCANCEL;
}
