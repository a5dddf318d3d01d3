#include "dialogs/analysis/CGraphPropertiesClass.h"

#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
constexpr int kTitleChars = 128;
constexpr int kAxisTitleChars = 64;
constexpr double kSmallestScale = 0.1;
constexpr double kLargestScale = 100.0;
} // namespace

CGraphPropertiesClass::CGraphPropertiesClass() : CDialog(IDD, nullptr) {}

void CGraphPropertiesClass::CreateControls()
{
    setWindowTitle(QStringLiteral("Properties"));
    auto* pLayout = new QGridLayout(this);
    const std::pair<int, const char*> edits[] = {{IDC_TITLE, "Main Title"},
                                                 {IDC_SCALE, "Scale"},
                                                 {IDC_X_TITLE, "X Axis Title"},
                                                 {IDC_Y_TITLE, "Y Axis Title"}};
    int nRow = 0;
    for (const auto& [nID, pszLabel] : edits)
    {
        pLayout->addWidget(MakeStatic(this, IDC_STATIC, pszLabel), nRow, 0);
        pLayout->addWidget(MakeEdit(this, nID), nRow++, 1);
    }
    m_pBarStatic = MakeStatic(this, IDC_BAR_STATIC, "");
    m_pBackStatic = MakeStatic(this, IDC_BACK_STATIC, "");
    m_pAxesStatic = MakeStatic(this, IDC_AXES_STATIC, "");
    for (QLabel* pStatic : {m_pBarStatic, m_pBackStatic, m_pAxesStatic})
    {
        pStatic->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pLayout->addWidget(pStatic, nRow++, 0, 1, 2);
    }
    const std::pair<int, const char*> buttons[] = {
        {IDC_FONT_BUTTON, "Font"}, {IDC_AXES_BUTTON, "Select"}, {IDC_BACK_BUTTON, "Select"}};
    for (const auto& [nID, pszText] : buttons)
        pLayout->addWidget(MakeButton(this, nID, pszText), nRow++, 0, 1, 2);
}

void CGraphPropertiesClass::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TITLE, m_strTitle);
    DDV_MaxChars(pDX, m_strTitle, kTitleChars);
    DDX_Text(pDX, IDC_SCALE, m_dScale);
    DDV_MinMaxDouble(pDX, m_dScale, kSmallestScale, kLargestScale);
    DDX_Text(pDX, IDC_X_TITLE, m_strXTitle);
    DDV_MaxChars(pDX, m_strXTitle, kAxisTitleChars);
    DDX_Text(pDX, IDC_Y_TITLE, m_strYTitle);
    DDV_MaxChars(pDX, m_strYTitle, kAxisTitleChars);
}
