#include "view/CVeltrixView.h"

#include "app/CVeltrixDoc.h"
#include "app/GraphLists.h"
#include "app/Resource.h"
#include "data/CompositeSet.h"
#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "platform/core/CDC.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserAction.h"
#include "platform/qt/FrameworkIds.h"
#include "platform/qt/QPainterBackend.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "view/StoredGraphWindow.h"

#include <QPainter>

namespace
{
constexpr int kLogicalExtent = 32000;
constexpr int kFrameLeft = 4000;
constexpr int kFrameTop = 2000;
constexpr double kFrameWidth = 26000.0;
constexpr int kNiceIntervals = 10;
} // namespace

void CVeltrixView::NiceLimits(double dMin, double dMax, double& dStart, double& dEnd)
{
    double dStep = 0.0;
    NiceScale(dMin, dMax, kNiceIntervals, &dStart, &dStep);
    dEnd = dStart + kNiceIntervals * dStep;
}

bool CVeltrixView::ShowsFrequencyDiagram()
{
    const ProjectSettings& s = g_projectSettings;
    return s.m_bHistogramsCalculated == 1 && s.m_nGraphKind == 1 && s.m_nActiveItem % 2 == 1;
}

CVeltrixView::CVeltrixView(QWidget* pParent) : CView(pParent)
{
    setObjectName(QStringLiteral("CVeltrixView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    g_projectSettings.m_pView = this;
    for (CGraphToolDialog* pDialog : std::initializer_list<CGraphToolDialog*>{
             &m_dlgExtents, &m_dlgDirections, &m_dlgModelling, &m_dlgProperties, &m_dlgHistoProperties,
             &m_dlgCorrelProperties})
    {
        pDialog->Create(this);
        // A tool window closed by its own button changes what the commands show.
        connect(pDialog, &QDialog::finished, this, [this] { NotifyDocument(); });
    }
    MapCommand(ID_VIEW_MODELLING, [this] { OnViewGraphModelling(); });
    MapCommand(ID_ZOOM_WINDOW, [this] { OnViewZoom(); });
    MapCommand(ID_ZOOM_ALL, [this] { OnZoomAll(); });
    MapCommand(ID_ZOOM_DIALOG, [this] { OnViewGraphExtents(); });
    MapCommand(ID_VIEW_EXTENTS, [this] { OnViewZoomDialog(); });
    MapCommand(ID_VIEW_DIRECTIONS, [this] { OnViewGraphDirections(); });
    MapCommand(ID_VIEW_GRAPH_PROPERTIES, [this] { OnViewGraphProperties(); });
    MapCommand(ID_VIEW_REFRESH, [this] { OnViewRefresh(); });
    MapCommand(ID_EDIT_COPY, [this] { OnEditCopy(); });
    MapCommand(ID_EDIT_SAVE_METAFILE, [this] { OnEditSavemetafile(); });
    MapCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    MapCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    MapCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

CVeltrixView::~CVeltrixView()
{
    if (g_projectSettings.m_pView == static_cast<ViewHandle*>(this))
        g_projectSettings.m_pView = nullptr;
}

CVeltrixDoc* CVeltrixView::GetDocument() const
{
    return static_cast<CVeltrixDoc*>(CView::GetDocument());
}

void CVeltrixView::ShowProjectGraphDialogs()
{
    const ProjectSettings& s = g_projectSettings;
    const std::pair<int, CGraphToolDialog*> windows[] = {
        {s.m_bExtentsDialogOpen, &m_dlgExtents},
        {s.m_bDirectionsDialogOpen, &m_dlgDirections},
        {s.m_bModellingDialogOpen, &m_dlgModelling},
        {s.m_bGraphPropertiesDialogOpen, &m_dlgProperties},
        {s.m_bHistogramPropertiesDialogOpen, &m_dlgHistoProperties},
        {s.m_bScattergramPropertiesDialogOpen, &m_dlgCorrelProperties},
    };
    for (const auto& [bOpen, pDialog] : windows)
    {
        // A window of the former project goes, or shows the new project's records.
        if (!bOpen)
        {
            pDialog->hide();
            continue;
        }
        const bool bWasShown = pDialog->isVisible();
        ShowToolWindow(*pDialog);
        if (bWasShown)
            pDialog->OnShowWindow(TRUE);
    }
}

void CVeltrixView::OnViewGraphModelling()
{
    RunUserAction("CVeltrixView::OnViewGraphModelling()", "called by VIEW / GRAPH MODELLING DIALOG",
                  [this] { ToggleToolWindow(m_dlgModelling, &ProjectSettings::m_bModellingDialogOpen); });
}

void CVeltrixView::ShowModellingDialog()
{
    ShowToolWindow(m_dlgModelling);
    m_dlgModelling.raise();
}

void CVeltrixView::OnUpdate(CView*, INT_PTR, void*)
{
    update();
}

void CVeltrixView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QPainterBackend backend(painter);
    CDC dc(backend);
    OnDraw(&dc, width(), height());
}

void CVeltrixView::RecomputeScales()
{
    m_dScaleX = (m_dMaxViewX - m_dMinViewX) / kFrameWidth;
    m_dScaleY = (m_dMaxViewY - m_dMinViewY) / (m_nOriginY - kFrameTop);
}

void CVeltrixView::OnDraw(CDC* pDC, int nWidth, int nHeight)
{
    TraceScope trace("CVeltrixView::OnDraw(CDC* pDC)");
    const int bWasValid = g_projectSettings.m_bZoomExtentsValid;
    const double dFormerFit = m_dFit;
    DrawGraph(pDC, nWidth, nHeight);
    // The commands that need a graph window, and the fit shown, follow the drawing.
    if (g_projectSettings.m_bZoomExtentsValid != bWasValid || m_dFit != dFormerFit)
        NotifyDocument();
}

void CVeltrixView::NotifyDocument() const
{
    if (CVeltrixDoc* pDoc = GetDocument())
        pDoc->NotifyProjectChanged();
}

void CVeltrixView::DrawGraph(CDC* pDC, int nWidth, int nHeight)
{
    ProjectSettings& s = g_projectSettings;
    if (!s.m_bVariogramsCalculated && !s.m_bHistogramsCalculated && !s.m_bScattergramsCalculated)
    {
        // New variogram graphs start from the font the device context holds.
        CFont axisFont;
        axisFont.CreatePointFontIndirect(&g_histogramSettings.m_lfAxis, pDC);
        if (CFont* pFormer = pDC->SelectObject(&axisFont))
        {
            pFormer->GetLogFont(&g_defaultLogFont);
            pDC->SelectObject(pFormer);
        }
        return;
    }
    // A printed graph fills the area the printer's device context offers.
    const int nViewportWidth = pDC->IsPrinting() ? pDC->GetDeviceCaps(HORZRES) : nWidth;
    const int nViewportHeight = pDC->IsPrinting() ? pDC->GetDeviceCaps(VERTRES) : nHeight;
    if (nViewportWidth <= 1 || nViewportHeight <= 1)
        return;
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    m_nOriginX = kFrameLeft;
    m_nOriginY = s.m_nGraphKind == 0 && s.m_bLegend ? 21000 : 28000;
    // A window of no width or height, or not yet valid, starts over from the data.
    if (!(m_dMaxViewX - m_dMinViewX > 0) || !(m_dMaxViewY - m_dMinViewY > 0) || !s.m_bZoomExtentsValid)
        SetZoomOutExt();
    if (s.m_bUpdateZoomLevel == 1)
    {
        SetZoomLevel();
        s.m_bUpdateZoomLevel = 0;
        if (!(m_dMaxViewX - m_dMinViewX > 0) || !(m_dMaxViewY - m_dMinViewY > 0))
            SetZoomOutExt();
    }
    RecomputeScales();

    // What is drawn is what the view tool bar's lists name: results that a
    // settings change or a run left out of them are not drawn.
    const int nKind = ListsShownGraph(s, g_correlationSettings) ? s.m_nGraphKind : kGraphNone;
    const bool bScattergrams = g_correlationSettings.m_aCorrelations.GetSize() > 0;
    COLORREF crBackground = RGB(255, 255, 255);
    if (nKind == kGraphVariogram)
        crBackground = s.m_crBackground;
    else if (nKind == kGraphHistogram)
        crBackground = g_histogramSettings.m_crBackground;
    else if (nKind == kGraphScattergram && bScattergrams)
        crBackground = g_correlationSettings.m_crBackground;

    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowOrg(0, 0);
    pDC->SetWindowExt(kLogicalExtent, kLogicalExtent);
    pDC->SetViewportOrg(0, 0);
    pDC->SetViewportExt(nViewportWidth, nViewportHeight);
    const RECT all{0, 0, kLogicalExtent, kLogicalExtent};
    CBrush brush(crBackground);
    pDC->FillRect(&all, &brush);
    pDC->SetBkColor(crBackground);
    pDC->SetBkMode(TRANSPARENT);

    if (nKind == kGraphVariogram)
        DrawVariogramData(pDC);
    else if (nKind == kGraphHistogram && s.m_nActiveItem % 2 == 1)
    {
        DrawFrequencyGraphAxes(pDC);
        g_histogramSettings.DrawActiveFrequencyDiagram(pDC, m_dMinViewY, m_dMaxViewY, m_dScaleY, m_nOriginX,
                                                       m_nOriginY, s);
    }
    else if (nKind == kGraphHistogram)
    {
        DrawHistogramGraphAxes(pDC);
        g_histogramSettings.DrawActiveHistogram(pDC, m_dMinViewX, m_dMinViewY, m_dMaxViewX, m_dMaxViewY,
                                                m_dScaleX, m_dScaleY, m_nOriginX, m_nOriginY, s);
    }
    else if (nKind == kGraphScattergram && bScattergrams)
    {
        DrawCorrelogramGraphAxes(pDC);
        g_correlationSettings.DrawActiveCorrelation(pDC, m_dMinViewX, m_dMinViewY, m_dMaxViewX, m_dMaxViewY,
                                                    m_dScaleX, m_dScaleY, m_nOriginX, m_nOriginY, s,
                                                    g_compositeSet);
    }
}

void CVeltrixView::DrawVariogramData(CDC* pDC)
{
    ProjectSettings& s = g_projectSettings;
    DrawVariogramGraphAxes(pDC);
    for (const Direction& direction : s.m_aDirections)
    {
        direction.DrawLine(pDC, m_dMinViewX, m_dMinViewY, m_dMaxViewX, m_dMaxViewY, m_dScaleX, m_dScaleY,
                           m_nOriginX, m_nOriginY, s);
        direction.DrawMarkers(pDC, m_dMinViewX, m_dMinViewY, m_dMaxViewX, m_dMaxViewY, m_dScaleX, m_dScaleY,
                              m_nOriginX, m_nOriginY, s);
        direction.DrawLabels(pDC, m_dMinViewX, m_dMinViewY, m_dMaxViewX, m_dMaxViewY, m_dScaleX, m_dScaleY,
                             m_nOriginX, m_nOriginY, s);
    }
    Variogram* pModel = ActiveModel();
    if (pModel && s.m_aDirections.GetSize() > 0)
        pModel->DrawLine(pDC, m_dMinViewX, m_dMinViewY, m_dMaxViewX, m_dMaxViewY, m_dMaxZoomOutX, m_dScaleX,
                         m_dScaleY, m_nOriginX, m_nOriginY, s);
    m_dFit = pModel && s.m_bVariogramsCalculated ? pModel->CalculateVariogramFit(s) : 100.0;
}

Variogram* CVeltrixView::ActiveModel() const
{
    // A model list shorter than the graph's kind or item has no model to draw.
    ProjectSettings& s = g_projectSettings;
    const int nType = s.m_nVariogramType;
    const int nItem = s.m_nActiveItem;
    if (nType >= 0 && nType < s.m_aModelVariograms.GetSize() && nItem >= 0 &&
        nItem < s.m_aModelVariograms[nType].GetSize())
        return &s.m_aModelVariograms[nType][nItem];
    return nullptr;
}

void CVeltrixView::SetZoomOutExt()
{
    TraceScope trace("CVeltrixView::SetZoomOutExt()");
    ProjectSettings& s = g_projectSettings;
    if (ShowsFrequencyDiagram())
    {
        NiceLimits(s.m_dZoomMinY, s.m_dZoomMaxY, m_dMinViewY, m_dMaxViewY);
        m_dMinViewX = s.m_dZoomMinX;
        m_dMaxViewX = s.m_dZoomMaxX;
        m_dMaxZoomOutX = m_dMaxViewX - m_dMinViewX;
    }
    else if (s.m_bVariogramsCalculated == 1 || s.m_bHistogramsCalculated == 1 ||
             s.m_bScattergramsCalculated == 1)
    {
        NiceLimits(s.m_dZoomMinX, s.m_dZoomMaxX, m_dMinViewX, m_dMaxViewX);
        NiceLimits(s.m_dZoomMinY, s.m_dZoomMaxY, m_dMinViewY, m_dMaxViewY);
        m_dMaxZoomOutX = m_dMaxViewX;
    }
    else
    {
        m_dMinViewX = m_dMinViewY = 0.0;
        m_dMaxViewX = m_dMaxViewY = 100.0;
        m_dMaxZoomOutX = 100.0;
    }
    // A data range without width gives no window: the default one stands in.
    if (!(m_dMaxViewX - m_dMinViewX > 0) || !(m_dMaxViewY - m_dMinViewY > 0))
    {
        m_dMinViewX = m_dMinViewY = 0.0;
        m_dMaxViewX = m_dMaxViewY = 100.0;
        m_dMaxZoomOutX = 100.0;
    }
    s.m_bZoomExtentsValid = 1;
    RecomputeScales();
}

void CVeltrixView::SetZoomLevel()
{
    TraceScope trace("CVeltrixView::SetZoomLevel()");
    GraphWindowLimits limits{m_dMinViewX, m_dMinViewY, m_dMaxViewX, m_dMaxViewY};
    ReadStoredGraphWindow(limits);
    m_dMinViewX = limits.dMinX;
    m_dMinViewY = limits.dMinY;
    m_dMaxViewX = limits.dMaxX;
    m_dMaxViewY = limits.dMaxY;
    RecomputeScales();
}
