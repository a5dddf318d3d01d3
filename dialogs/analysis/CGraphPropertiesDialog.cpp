#include "dialogs/analysis/CGraphPropertiesDialog.h"

#include "data/ProjectSettings.h"
#include "dialogs/analysis/GraphAppearanceRules.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

CGraphPropertiesDialog::CGraphPropertiesDialog()
    : CGraphAppearanceDialog(IDD, &ProjectSettings::m_bGraphPropertiesDialogOpen, "CGraphPropertiesDialog")
{
}

GraphAppearanceFields CGraphPropertiesDialog::Fields() const
{
    ProjectSettings& s = g_projectSettings;
    return {s.m_strGraphTitle, s.m_lfTitle,    s.m_crTitle, s.m_lfAxis,
            s.m_crAxisText,    s.m_bGridLines, s.m_crAxes,  s.m_crBackground};
}

void CGraphPropertiesDialog::LoadOwnMembers()
{
    m_nPointLabels = g_projectSettings.m_nPointLabels;
    m_bLegend = g_projectSettings.m_bLegend;
}

void CGraphPropertiesDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Properties"));
    auto* pLayout = new QGridLayout(this);
    AddTitleRows(*pLayout, 0);

    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Point Labels"), 3, 0, 1, 2);
    QComboBox* pLabels = MakeComboBox(this, IDC_POINTLABELS);
    pLabels->addItems({"Angled Upwards", "Angled Downwards", "Centre Above Point", "Centre Below Point",
                       "Above & Right of Point", "Above & Left of Point", "Below & Right of Point",
                       "Below & Left of Point"});
    connect(pLabels, &QComboBox::currentIndexChanged, this, [this] { OnSelchangePointlabelsCombo(); });
    pLayout->addWidget(pLabels, 4, 0, 1, 2);
    AddButton(*pLayout, 4, 2, IDC_POINTLABELS_FONT, "Font", [this] { OnPointlabelsButton(); });

    QCheckBox* pLegend = MakeCheckBox(this, IDC_LEGEND, "Draw Graph Legend");
    connect(pLegend, &QCheckBox::clicked, this, [this] { OnLegendCheck(); });
    pLayout->addWidget(pLegend, 5, 0, 1, 2);
    AddButton(*pLayout, 5, 2, IDC_LEGEND_FONT, "Font", [this] { OnLegendButton(); });
    AddGridLinesCheck(*pLayout, 6);

    m_pAxesSwatch = AddColourRow(*pLayout, 7, "Axes Colour", IDC_AXES_SWATCH, IDC_AXES_COLOUR,
                                 [this] { OnAxescolourButton(); });
    m_pBackgroundSwatch = AddColourRow(*pLayout, 8, "Background Colour", IDC_BACK_SWATCH, IDC_BACK_COLOUR,
                                       [this] { OnBackcolourButton(); });
}

void CGraphPropertiesDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MAIN_TITLE, m_strTitle);
    DDV_MaxChars(pDX, m_strTitle, kTitleChars);
    DDX_CBIndex(pDX, IDC_POINTLABELS, m_nPointLabels);
    DDX_Check(pDX, IDC_LEGEND, m_bLegend);
    DDX_Check(pDX, IDC_GRIDLINES, m_bGridLines);
}

void CGraphPropertiesDialog::OnPointlabelsButton()
{
    auto trace = Trace("OnPointlabelsButton()");
    ChooseFont(g_projectSettings.m_lfPointLabels, g_projectSettings.m_crPointLabels, kLabelFontBound, false);
}

void CGraphPropertiesDialog::OnLegendButton()
{
    auto trace = Trace("OnLegendButton()");
    ChooseFont(g_projectSettings.m_lfLegend, g_projectSettings.m_crLegend, kLabelFontBound, true);
}

void CGraphPropertiesDialog::OnSelchangePointlabelsCombo()
{
    auto trace = Trace("OnSelchangePointlabelsCombo()");
    StoreControls([this] { g_projectSettings.m_nPointLabels = m_nPointLabels; });
}

void CGraphPropertiesDialog::OnLegendCheck()
{
    auto trace = Trace("OnLegendCheck()");
    StoreControls(
        [this]
        {
            g_projectSettings.m_bLegend = m_bLegend;
            // The header box changes the plot area: the view works its window out again.
            g_projectSettings.m_bZoomExtentsValid = 0;
        });
}
