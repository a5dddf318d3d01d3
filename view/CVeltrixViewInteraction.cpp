// The view's commands and mouse handling: Zoom Window and Zoom All, the graph
// tool windows shown and hidden, Refresh, and the double-click that reports
// what lies under the mouse.
#include "view/CVeltrixView.h"

#include "data/CompositeSet.h"
#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "platform/core/GdiTypes.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserAction.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/GraphPicking.h"
#include "statistics/GraphZoom.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
constexpr double kLogicalExtent = 32000.0;
constexpr double kFrameTop = 2000.0;
constexpr double kFrameWidth = 26000.0;
// Zoom All leaves this much room above the data.
constexpr double kZoomAllHeadroom = 1.05;
constexpr double kLowestProbability = 0.0001;
constexpr double kHighestProbability = 0.9999;

// The drag of Zoom Window: takes the view's input until the left button is
// released over a started rectangle or Escape is pressed; the view still
// paints meanwhile. A view that is hidden or goes away ends it as Escape does.
class RectangleDrag : public QObject
{
public:
    explicit RectangleDrag(QWidget& view) : m_view(view), m_band(QRubberBand::Rectangle, &view) {}

    // The dragged rectangle in client pixels, normalised; none after Escape.
    std::optional<QRect> Run()
    {
        if (!m_view.isVisible())
            return std::nullopt;
        m_view.installEventFilter(this);
        m_view.setFocus(Qt::OtherFocusReason);
        // Escape reaches the view wherever the focus was.
        m_view.grabKeyboard();
        m_loop.exec();
        m_view.releaseKeyboard();
        m_view.removeEventFilter(this);
        m_band.hide();
        if (QWidget::mouseGrabber() == &m_view)
            m_view.releaseMouse();
        return m_result;
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pObject != &m_view)
            return false;
        switch (pEvent->type())
        {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton)
                Start(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
                m_loop.quit();
            else
                Start(m_view.mapFromGlobal(QCursor::pos()));
            return true;
        case QEvent::MouseMove:
            if (m_bStarted)
                Show(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (m_bStarted && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton)
            {
                Show(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
                m_result = m_rect;
                m_loop.quit();
            }
            return true;
        case QEvent::Hide:
            m_loop.quit();
            return false;
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }

private:
    void Start(QPoint point)
    {
        if (m_bStarted)
            return;
        m_bStarted = true;
        m_ptStart = point;
        m_view.grabMouse();
        Show(point);
    }

    void Show(QPoint point)
    {
        // Corners as the mouse gave them, left <= right and top <= bottom.
        m_rect = QRect(QPoint(std::min(m_ptStart.x(), point.x()), std::min(m_ptStart.y(), point.y())),
                       QPoint(std::max(m_ptStart.x(), point.x()), std::max(m_ptStart.y(), point.y())));
        m_band.setGeometry(m_rect);
        m_band.show();
    }

    QWidget& m_view;
    QRubberBand m_band;
    QEventLoop m_loop;
    bool m_bStarted = false;
    QPoint m_ptStart;
    QRect m_rect;
    std::optional<QRect> m_result;
};

const AssayInfo* AssayAt(const ProjectSettings& s, INT_PTR nAssay)
{
    return nAssay >= 0 && nAssay < s.m_aAssays.GetSize() ? &s.m_aAssays[nAssay] : nullptr;
}
} // namespace

// --- Zoom ---

BOOL CVeltrixView::DragRectangle(DRECTANGLE* pRectangle)
{
    TraceScope trace("CVeltrixView::DragRectangle(DRECTANGLE *rectangle)");
    RectangleDrag drag(*this);
    const std::optional<QRect> rect = drag.Run();
    if (!rect || !pRectangle)
        return FALSE;
    // Client pixels to the logical units of the view's mapping, rounded as the
    // device context converts them.
    const int nWidth = std::max(1, width());
    const int nHeight = std::max(1, height());
    pRectangle->left = MulDiv(rect->left(), static_cast<int>(kLogicalExtent), nWidth);
    pRectangle->right = MulDiv(rect->right(), static_cast<int>(kLogicalExtent), nWidth);
    pRectangle->top = MulDiv(rect->top(), static_cast<int>(kLogicalExtent), nHeight);
    pRectangle->bottom = MulDiv(rect->bottom(), static_cast<int>(kLogicalExtent), nHeight);
    return TRUE;
}

void CVeltrixView::OnViewZoom()
{
    TraceScope trace("CVeltrixView::OnViewZoom()");
    DRECTANGLE rectangle;
    m_bDragging = TRUE;
    setCursor(Qt::CrossCursor);
    const BOOL bDragged = DragRectangle(&rectangle);
    m_bDragging = FALSE;
    unsetCursor();
    if (!bDragged)
        return;
    const DataRectangle dragged{(rectangle.left - m_nOriginX) * m_dScaleX + m_dMinViewX,
                                (rectangle.right - m_nOriginX) * m_dScaleX + m_dMinViewX,
                                (m_nOriginY - rectangle.top) * m_dScaleY + m_dMinViewY,
                                (m_nOriginY - rectangle.bottom) * m_dScaleY + m_dMinViewY};
    const GraphWindow window =
        ZoomedWindow(g_projectSettings, g_correlationSettings,
                     GraphWindow{m_dMinViewX, m_dMinViewY, m_dMaxViewX, m_dMaxViewY}, dragged);
    m_dMinViewX = window.dMinX;
    m_dMinViewY = window.dMinY;
    m_dMaxViewX = window.dMaxX;
    m_dMaxViewY = window.dMaxY;
    RecomputeScales();
    update();
}

void CVeltrixView::OnZoomAll()
{
    TraceScope trace("CVeltrixView::OnZoomAll()");
    ProjectSettings& s = g_projectSettings;
    if (ShowsFrequencyDiagram())
    {
        ProbabilityToNormalDeviate(kLowestProbability, &m_dMinViewX);
        ProbabilityToNormalDeviate(kHighestProbability, &m_dMaxViewX);
        NiceLimits(s.m_dZoomMinY, s.m_dZoomMaxY, m_dMinViewY, m_dMaxViewY);
        m_dMaxZoomOutX = m_dMaxViewX - m_dMinViewX;
        s.m_bZoomExtentsValid = 1;
    }
    else
    {
        NiceLimits(s.m_dZoomMinX, kZoomAllHeadroom * s.m_dZoomMaxX, m_dMinViewX, m_dMaxViewX);
        NiceLimits(s.m_dZoomMinY, kZoomAllHeadroom * s.m_dZoomMaxY, m_dMinViewY, m_dMaxViewY);
    }
    RecomputeScales();
    update();
}

void CVeltrixView::OnViewRefresh()
{
    RunUserAction("CVeltrixView::OnViewRefresh()", "called by VIEW / REFRESH", [this] { update(); });
}

// --- Double-click ---

void CVeltrixView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && g_projectSettings.m_bZoomExtentsValid)
    {
        const QPoint point = pEvent->position().toPoint();
        OnLButtonDblClk(point.x(), point.y());
        return;
    }
    CView::mouseDoubleClickEvent(pEvent);
}

double CVeltrixView::DataX(double dLogicalX) const
{
    return std::clamp((dLogicalX - m_nOriginX) * m_dScaleX + m_dMinViewX, std::min(m_dMinViewX, m_dMaxViewX),
                      std::max(m_dMinViewX, m_dMaxViewX));
}

double CVeltrixView::DataY(double dLogicalY) const
{
    return std::clamp((m_nOriginY - dLogicalY) * m_dScaleY + m_dMinViewY, std::min(m_dMinViewY, m_dMaxViewY),
                      std::max(m_dMinViewY, m_dMaxViewY));
}

void CVeltrixView::OnLButtonDblClk(int x, int y)
{
    TraceScope trace("CVeltrixView::OnLButtonDblClk(UINT nFlags, CPoint point)");
    const ProjectSettings& s = g_projectSettings;
    if (!s.m_bZoomExtentsValid)
        return;
    const int nLogicalX = static_cast<int>(static_cast<long long>(x) * 32000 / std::max(1, width()));
    const int nLogicalY = static_cast<int>(static_cast<long long>(y) * 32000 / std::max(1, height()));
    if (s.m_nGraphKind == 0)
        ReportVariogramLag(DataX(nLogicalX), DataY(nLogicalY));
    else if (s.m_nGraphKind == 1 && s.m_nActiveItem % 2 == 0)
        ReportHistogramClass(DataX(nLogicalX));
    else if (s.m_nGraphKind == 2)
        ReportScattergramSample(nLogicalX, nLogicalY);
}

void CVeltrixView::ReportVariogramLag(double dX, double dY) const
{
    const std::optional<PickedLag> lag =
        NearestLag(g_projectSettings.m_aDirections, dX, dY, g_projectSettings);
    if (!lag)
        return;
    CString strMessage;
    strMessage.Format("Direction: %s      Number of Pairs: %ld\nDistance: %.4lf   Gamma: %.4lf",
                      g_projectSettings.m_aDirections[lag->nDirection].m_strName.GetString(),
                      static_cast<long>(lag->nPairs), lag->dDistance, lag->dGamma);
    AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
}

void CVeltrixView::ReportHistogramClass(double dX) const
{
    const ProjectSettings& s = g_projectSettings;
    const AssayInfo* pAssay = AssayAt(s, s.m_nActiveItem / 2);
    if (!pAssay)
        return;
    const std::optional<PickedClass> picked = HistogramClassAt(*pAssay, s.m_nHistogramScale == 1, dX);
    if (!picked)
        return;
    CString strMessage;
    strMessage.Format("Class #: %d\n Number of Samples: %d\n Relative Freq: %.2f", picked->nClass + 1,
                      picked->nSamples, picked->dFrequency);
    AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
}

void CVeltrixView::ReportScattergramSample(int nLogicalX, int nLogicalY) const
{
    const ProjectSettings& s = g_projectSettings;
    const INT_PTR nScattergram = s.m_nActiveItem / 4;
    const int nVariant = s.m_nActiveItem % 4;
    if (nScattergram < 0 || nScattergram >= g_correlationSettings.m_aCorrelations.GetSize())
        return;
    const Correlation& scattergram = g_correlationSettings.m_aCorrelations[nScattergram];
    const AssayInfo* pX = AssayAt(s, scattergram.m_nAssayX);
    const AssayInfo* pY = AssayAt(s, scattergram.m_nAssayY);
    if (!pX || !pY)
        return;
    // A logarithmic axis places values by the decades of its zoom extents.
    const double dX = (nVariant & 2) != 0 ? LogarithmicAxisValue(s.m_dZoomMinX, s.m_dZoomMaxX,
                                                                 nLogicalX - m_nOriginX, kFrameWidth)
                                          : DataX(nLogicalX);
    const double dY = (nVariant & 1) != 0
                          ? LogarithmicAxisValue(s.m_dZoomMinY, s.m_dZoomMaxY, m_nOriginY - nLogicalY,
                                                 m_nOriginY - kFrameTop)
                          : DataY(nLogicalY);
    const std::optional<INT_PTR> nSample =
        NearestScattergramSample(g_compositeSet, scattergram, nScattergram, nVariant, dX, dY);
    if (!nSample)
        return;
    const Composite& composite = g_compositeSet.m_aComposites[*nSample];
    CString strMessage;
    strMessage.Format("  Sample : %s\n  %s : %.4f\n  %s : %.4f", composite.m_strName.GetString(),
                      pX->m_strName.GetString(), composite.m_aValues[scattergram.m_nAssayX],
                      pY->m_strName.GetString(), composite.m_aValues[scattergram.m_nAssayY]);
    AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
}
