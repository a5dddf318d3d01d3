#include "dialogs/analysis/CGraphAppearanceDialog.h"

#include "dialogs/analysis/CStaticColorControl.h"
#include "dialogs/analysis/GraphAppearanceRules.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CColorDialog.h"
#include "platform/qt/CFontDialog.h"
#include "platform/qt/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CGraphAppearanceDialog::HandlerTrace::HandlerTrace(const char* pszClass, const char* pszMember)
{
    if (!pszClass)
        return;
    m_strText = std::string(pszClass) + "::" + pszMember;
    m_scope.emplace(m_strText.c_str());
}

CGraphAppearanceDialog::CGraphAppearanceDialog(UINT nIDTemplate, OpenFlag openFlag, const char* pszTraceClass)
    : CGraphToolDialog(nIDTemplate, openFlag), m_pszTraceClass(pszTraceClass)
{
}

BOOL CGraphAppearanceDialog::OnInitDialog()
{
    auto trace = Trace("OnInitDialog()");
    CDialog::OnInitDialog();
    LoadSettings();
    return TRUE;
}

void CGraphAppearanceDialog::OnShowWindow(BOOL)
{
    auto trace = Trace("OnShowWindow(BOOL bShow, UINT nStatus)");
    LoadSettings();
}

void CGraphAppearanceDialog::OnClose()
{
    auto trace = Trace("OnClose()");
    CGraphToolDialog::OnClose();
}

void CGraphAppearanceDialog::LoadSettings()
{
    const GraphAppearanceFields fields = Fields();
    m_pAxesSwatch->SetColor(fields.crAxes);
    m_pBackgroundSwatch->SetColor(fields.crBackground);
    m_strTitle = fields.strTitle;
    m_bGridLines = fields.bGridLines;
    LoadOwnMembers();
    UpdateData(FALSE);
}

void CGraphAppearanceDialog::OnChangeMaintitleEdit()
{
    auto trace = Trace("OnChangeMaintitleEdit()");
    StoreControls([this] { Fields().strTitle = m_strTitle; });
}

void CGraphAppearanceDialog::OnGridlinesCheck()
{
    auto trace = Trace("OnGridlinesCheck()");
    StoreControls([this] { Fields().bGridLines = m_bGridLines; });
}

void CGraphAppearanceDialog::OnMaintitleButton()
{
    auto trace = Trace("OnMaintitleButton()");
    const GraphAppearanceFields fields = Fields();
    ChooseFont(fields.lfTitle, fields.crTitle, kTitleFontBound, true);
}

void CGraphAppearanceDialog::OnAxisButton()
{
    auto trace = Trace("OnAxisButton()");
    const GraphAppearanceFields fields = Fields();
    ChooseFont(fields.lfAxis, fields.crAxisText, kAxisFontBound, true);
}

void CGraphAppearanceDialog::OnAxescolourButton()
{
    auto trace = Trace("OnAxescolourButton()");
    ChooseColour(Fields().crAxes, *m_pAxesSwatch);
}

void CGraphAppearanceDialog::OnBackcolourButton()
{
    auto trace = Trace("OnBackcolourButton()");
    ChooseColour(Fields().crBackground, *m_pBackgroundSwatch);
}

void CGraphAppearanceDialog::ChooseFont(LOGFONT& font, COLORREF& crText, LONG nBound, bool bEffects)
{
    LOGFONT shown = font;
    shown.lfHeight = FontDialogHeight(font.lfHeight, nBound);
    CFontDialog dialog(&shown, bEffects ? CF_EFFECTS | CF_SCREENFONTS : CF_SCREENFONTS);
    dialog.m_cf.rgbColors = crText;
    if (dialog.DoModal() == IDOK)
    {
        crText = dialog.GetColor();
        LOGFONT chosen;
        dialog.GetCurrentFont(&chosen);
        // A size left as shown keeps the stored height, which is finer than the dialog's.
        chosen.lfHeight =
            chosen.lfHeight == shown.lfHeight ? font.lfHeight : StoredFontHeight(chosen.lfHeight, nBound);
        font = chosen;
    }
    MarkAndRedraw();
}

void CGraphAppearanceDialog::ChooseColour(COLORREF& crColour, CStaticColorControl& swatch)
{
    CColorDialog dialog(crColour, 0);
    if (dialog.DoModal() == IDOK)
    {
        crColour = dialog.GetColor();
        swatch.SetColor(crColour);
    }
    MarkAndRedraw();
}

QPushButton* CGraphAppearanceDialog::AddButton(QGridLayout& layout, int nRow, int nColumn, int nID,
                                               const char* pszText, std::function<void()> handler)
{
    QPushButton* pButton = MakeButton(this, nID, pszText);
    pButton->setAutoDefault(false);
    connect(pButton, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
    layout.addWidget(pButton, nRow, nColumn);
    return pButton;
}

void CGraphAppearanceDialog::AddTitleRows(QGridLayout& layout, int nRow)
{
    layout.addWidget(MakeStatic(this, IDC_STATIC, "Main Title"), nRow, 0, 1, 2);
    QLineEdit* pTitle = MakeEdit(this, IDC_MAIN_TITLE);
    connect(pTitle, &QLineEdit::textChanged, this, [this] { OnChangeMaintitleEdit(); });
    layout.addWidget(pTitle, nRow + 1, 0, 1, 2);
    AddButton(layout, nRow + 1, 2, IDC_TITLE_FONT, "Font", [this] { OnMaintitleButton(); });
    layout.addWidget(MakeStatic(this, IDC_STATIC, "X and Y Axis Titles"), nRow + 2, 0, 1, 2);
    AddButton(layout, nRow + 2, 2, IDC_AXIS_FONT, "Font", [this] { OnAxisButton(); });
}

CStaticColorControl* CGraphAppearanceDialog::AddColourRow(QGridLayout& layout, int nRow, const char* pszLabel,
                                                          int nSwatchID, int nButtonID,
                                                          std::function<void()> handler)
{
    layout.addWidget(MakeStatic(this, IDC_STATIC, pszLabel), nRow, 0);
    auto* pSwatch = new CStaticColorControl(this, nSwatchID);
    layout.addWidget(pSwatch, nRow, 1);
    AddButton(layout, nRow, 2, nButtonID, "Select", std::move(handler));
    return pSwatch;
}

void CGraphAppearanceDialog::AddGridLinesCheck(QGridLayout& layout, int nRow)
{
    QCheckBox* pGrid = MakeCheckBox(this, IDC_GRIDLINES, "Draw Gridlines on Graph");
    connect(pGrid, &QCheckBox::clicked, this, [this] { OnGridlinesCheck(); });
    layout.addWidget(pGrid, nRow, 0, 1, 3);
}
