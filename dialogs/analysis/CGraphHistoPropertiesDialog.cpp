#include "dialogs/analysis/CGraphHistoPropertiesDialog.h"

#include "data/ProjectSettings.h"
#include "dialogs/analysis/CStaticColorControl.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "statistics/HistogramSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

// Its handlers leave no entry on the error trace.
CGraphHistoPropertiesDialog::CGraphHistoPropertiesDialog()
    : CGraphMarkerPropertiesDialog(IDD, &ProjectSettings::m_bHistogramPropertiesDialogOpen, nullptr, -1, 0)
{
}

GraphAppearanceFields CGraphHistoPropertiesDialog::Fields() const
{
    HistogramSettings& h = g_histogramSettings;
    return {h.m_strTitle,   h.m_lfTitle,    h.m_crTitle, h.m_lfAxis,
            h.m_crAxisText, h.m_bGridLines, h.m_crAxes,  h.m_crBackground};
}

int& CGraphHistoPropertiesDialog::MarkerTypeField() const
{
    return g_histogramSettings.m_nMarkerType;
}

int& CGraphHistoPropertiesDialog::MarkerSizeField() const
{
    return g_histogramSettings.m_nMarkerSize;
}

void CGraphHistoPropertiesDialog::LoadOwnMembers()
{
    m_pMarkerSwatch->SetColor(g_histogramSettings.m_crMarker);
    m_pBarSwatch->SetColor(g_histogramSettings.m_crBar);
    CGraphMarkerPropertiesDialog::LoadOwnMembers();
}

void CGraphHistoPropertiesDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Properties"));
    auto* pLayout = new QGridLayout(this);
    AddTitleRows(*pLayout, 0);
    m_pAxesSwatch = AddColourRow(*pLayout, 3, "Axes Colour", IDC_AXES_SWATCH, IDC_AXES_COLOUR,
                                 [this] { OnAxescolourButton(); });
    m_pBackgroundSwatch = AddColourRow(*pLayout, 4, "Background Colour", IDC_BACK_SWATCH, IDC_BACK_COLOUR,
                                       [this] { OnBackcolourButton(); });
    AddGridLinesCheck(*pLayout, 5);
    m_pBarSwatch = AddColourRow(*pLayout, 6, "Histogram Bar Colour", IDC_BAR_SWATCH, IDC_BAR_COLOUR,
                                [this] { OnBarcolourButton(); });

    // The group's rows are laid out by the dialog's own helpers, then moved into the group.
    QGroupBox* pGroup = MakeGroupBox(this, "Cumulative Frequency Graph");
    auto* pGroupLayout = new QGridLayout(pGroup);
    AddMarkerRows(*pGroupLayout, 0);
    m_pMarkerSwatch = AddColourRow(*pGroupLayout, 2, "Marker Colour", IDC_MARKER_SWATCH, IDC_MARKER_COLOUR,
                                   [this] { OnMarkercolourButton(); });
    pLayout->addWidget(pGroup, 7, 0, 1, 3);
}

void CGraphHistoPropertiesDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_GRIDLINES, m_bGridLines);
    DDX_Text(pDX, IDC_MAIN_TITLE, m_strTitle);
    DDV_MaxChars(pDX, m_strTitle, kTitleChars);
    ExchangeMarker(pDX);
}

void CGraphHistoPropertiesDialog::OnBarcolourButton()
{
    ChooseColour(g_histogramSettings.m_crBar, *m_pBarSwatch);
}

void CGraphHistoPropertiesDialog::OnMarkercolourButton()
{
    ChooseColour(g_histogramSettings.m_crMarker, *m_pMarkerSwatch);
}
