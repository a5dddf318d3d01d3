#include "dialogs/analysis/CGraphCorrelPropertiesDialog.h"

#include "data/ProjectSettings.h"
#include "dialogs/analysis/CStaticColorControl.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "statistics/CorrelationSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

CGraphCorrelPropertiesDialog::CGraphCorrelPropertiesDialog()
    : CGraphMarkerPropertiesDialog(IDD, &ProjectSettings::m_bScattergramPropertiesDialogOpen,
                                   "CGraphCorrelPropertiesDialog", 1, 2)
{
}

GraphAppearanceFields CGraphCorrelPropertiesDialog::Fields() const
{
    CorrelationSettings& c = g_correlationSettings;
    return {c.m_strTitle,   c.m_lfTitle,    c.m_crTitle, c.m_lfAxis,
            c.m_crAxisText, c.m_bGridLines, c.m_crAxes,  c.m_crBackground};
}

int& CGraphCorrelPropertiesDialog::MarkerTypeField() const
{
    return g_correlationSettings.m_nMarkerType;
}

int& CGraphCorrelPropertiesDialog::MarkerSizeField() const
{
    return g_correlationSettings.m_nMarkerSize;
}

void CGraphCorrelPropertiesDialog::LoadOwnMembers()
{
    m_pMarkerSwatch->SetColor(g_correlationSettings.m_crMarker);
    m_bOneToOneLine = g_correlationSettings.m_bOneToOneLine;
    m_bRegressionLines = g_correlationSettings.m_bRegressionLines;
    CGraphMarkerPropertiesDialog::LoadOwnMembers();
}

void CGraphCorrelPropertiesDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Properties"));
    auto* pLayout = new QGridLayout(this);
    AddTitleRows(*pLayout, 0);
    AddGridLinesCheck(*pLayout, 3);
    QCheckBox* pRegression = MakeCheckBox(this, IDC_REGRESSION, "Draw Regression Lines on Graph");
    connect(pRegression, &QCheckBox::clicked, this, [this] { OnRegressionlinesCheck(); });
    pLayout->addWidget(pRegression, 4, 0, 1, 3);
    QCheckBox* pOneToOne = MakeCheckBox(this, IDC_ONE_TO_ONE, "Draw One-to-One Line on Graph");
    connect(pOneToOne, &QCheckBox::clicked, this, [this] { OnOnetoonelinesCheck(); });
    pLayout->addWidget(pOneToOne, 5, 0, 1, 3);
    AddMarkerRows(*pLayout, 6);
    m_pMarkerSwatch = AddColourRow(*pLayout, 8, "Marker Colour", IDC_MARKER_SWATCH, IDC_MARKER_COLOUR,
                                   [this] { OnMarkercolourButton(); });
    m_pAxesSwatch = AddColourRow(*pLayout, 9, "Axes Colour", IDC_AXES_SWATCH, IDC_AXES_COLOUR,
                                 [this] { OnAxescolourButton(); });
    m_pBackgroundSwatch = AddColourRow(*pLayout, 10, "Background Colour", IDC_BACK_SWATCH, IDC_BACK_COLOUR,
                                       [this] { OnBackcolourButton(); });
}

void CGraphCorrelPropertiesDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_GRIDLINES, m_bGridLines);
    DDX_Text(pDX, IDC_MAIN_TITLE, m_strTitle);
    DDV_MaxChars(pDX, m_strTitle, kTitleChars);
    ExchangeMarker(pDX);
    DDX_Check(pDX, IDC_ONE_TO_ONE, m_bOneToOneLine);
    DDX_Check(pDX, IDC_REGRESSION, m_bRegressionLines);
}

void CGraphCorrelPropertiesDialog::OnMarkercolourButton()
{
    auto trace = Trace("OnMarkercolourButton()");
    ChooseColour(g_correlationSettings.m_crMarker, *m_pMarkerSwatch);
}

void CGraphCorrelPropertiesDialog::OnRegressionlinesCheck()
{
    auto trace = Trace("OnRegressionlinesCheck()");
    StoreControls([this] { g_correlationSettings.m_bRegressionLines = m_bRegressionLines; });
}

void CGraphCorrelPropertiesDialog::OnOnetoonelinesCheck()
{
    auto trace = Trace("OnOnetoonelinesCheck()");
    StoreControls([this] { g_correlationSettings.m_bOneToOneLine = m_bOneToOneLine; });
}
