#include "platform/qt/QPainterBackend.h"

#include "platform/qt/QtColor.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
QPoint ToQPoint(POINT point)
{
    return QPoint(point.x, point.y);
}

QPolygon ToQPolygon(std::span<const POINT> aPoints)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(aPoints.size()));
    for (const POINT& point : aPoints)
        polygon.append(ToQPoint(point));
    return polygon;
}

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The one-pixel dash patterns of the framework's pens, in pixels on and off.
QList<qreal> DashPattern(int nStyle)
{
    switch (nStyle)
    {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

QPen ToQPen(const DevicePen& devicePen)
{
    if (devicePen.nStyle == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen(ToQColor(devicePen.crColor));
    pen.setWidth(devicePen.nWidth); // 0: one pixel at any scale
    if (devicePen.nWidth > 1)
    {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    else
        pen.setCapStyle(Qt::FlatCap);
    const QList<qreal> pattern = DashPattern(devicePen.nStyle);
    if (!pattern.isEmpty())
        pen.setDashPattern(pattern);
    return pen;
}

QBrush ToQBrush(const DeviceBrush& deviceBrush)
{
    return deviceBrush.nStyle == BS_NULL ? QBrush(Qt::NoBrush) : QBrush(ToQColor(deviceBrush.crColor));
}

// The framework's figures cover left..right-1 and top..bottom-1; an outlined QRect
// covers one pixel more than its size, hence the smaller rectangle.
bool ToFigureRect(const RECT& rect, QRect& figure)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return false;
    figure = QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1);
    return true;
}
} // namespace

QPainterBackend::QPainterBackend(QPainter& painter) : m_painter(painter) {}

QPainterBackend::QPainterBackend(QPainter& painter, const QSize& area)
    : m_painter(painter), m_nAreaWidth(area.width()), m_nAreaHeight(area.height())
{
}

int QPainterBackend::GetDeviceCaps(int nIndex) const
{
    const QPaintDevice* pDevice = m_painter.device();
    if (!pDevice)
        return 0;
    switch (nIndex)
    {
    case LOGPIXELSX:
        return pDevice->logicalDpiX();
    case LOGPIXELSY:
        return pDevice->logicalDpiY();
    case HORZRES:
        return m_nAreaWidth >= 0 ? m_nAreaWidth : pDevice->width();
    case VERTRES:
        return m_nAreaHeight >= 0 ? m_nAreaHeight : pDevice->height();
    case HORZSIZE:
        return pDevice->widthMM();
    case VERTSIZE:
        return pDevice->heightMM();
    default:
        return 0;
    }
}

QFont QPainterBackend::ToQFont(const LOGFONT& font) const
{
    QFont qFont(
        QString::fromUtf8(font.lfFaceName, static_cast<qsizetype>(strnlen(font.lfFaceName, LF_FACESIZE))));
    qFont.setPixelSize(std::max(1, std::abs(font.lfHeight)));
    if (font.lfWeight > 0)
        qFont.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(font.lfWeight, 1, 1000)));
    qFont.setItalic(font.lfItalic != 0);
    qFont.setUnderline(font.lfUnderline != 0);
    qFont.setStrikeOut(font.lfStrikeOut != 0);
    return qFont;
}

SIZE QPainterBackend::GetTextExtent(const LOGFONT& font, std::string_view text) const
{
    const QFontMetrics metrics(ToQFont(font), m_painter.device());
    return SIZE{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void QPainterBackend::Prepare(const DrawState& state, bool bAntialiased)
{
    if (state.bClip)
        m_painter.setClipRect(QRect(state.rcClip.left, state.rcClip.top,
                                    state.rcClip.right - state.rcClip.left,
                                    state.rcClip.bottom - state.rcClip.top));
    else
        m_painter.setClipping(false);
    m_painter.setRenderHint(QPainter::Antialiasing, bAntialiased);
    m_painter.setPen(ToQPen(state.pen));
    m_painter.setBrush(ToQBrush(state.brush));
    // An opaque background fills the gaps of dashed lines.
    m_painter.setBackgroundMode(state.nBkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(QBrush(ToQColor(state.crBk)));
}

void QPainterBackend::DrawLine(const DrawState& state, POINT ptFrom, POINT ptTo)
{
    Prepare(state);
    m_painter.drawLine(ToQPoint(ptFrom), ToQPoint(ptTo));
}

void QPainterBackend::DrawPolyline(const DrawState& state, std::span<const POINT> aPoints)
{
    Prepare(state);
    m_painter.drawPolyline(ToQPolygon(aPoints));
}

void QPainterBackend::DrawPolygon(const DrawState& state, std::span<const POINT> aPoints)
{
    Prepare(state);
    m_painter.drawPolygon(ToQPolygon(aPoints), Qt::OddEvenFill);
}

void QPainterBackend::DrawRectangle(const DrawState& state, const RECT& rect)
{
    QRect figure;
    if (!ToFigureRect(rect, figure))
        return;
    Prepare(state);
    m_painter.drawRect(figure);
}

void QPainterBackend::DrawEllipse(const DrawState& state, const RECT& rect)
{
    QRect figure;
    if (!ToFigureRect(rect, figure))
        return;
    Prepare(state);
    m_painter.drawEllipse(figure);
}

void QPainterBackend::FillRect(const DrawState& state, const RECT& rect, COLORREF crColor)
{
    Prepare(state);
    m_painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                       ToQColor(crColor));
}

void QPainterBackend::DrawText(const DrawState& state, POINT ptRef, std::string_view text)
{
    Prepare(state);
    const QFont font = ToQFont(state.font);
    const QFontMetrics metrics(font, m_painter.device());
    const QString qText = ToQString(text);
    const int nWidth = metrics.horizontalAdvance(qText);
    const int nHeight = metrics.height();

    int dx = 0;
    if ((state.nTextAlign & TA_HORIZONTAL_MASK) == TA_CENTER)
        dx = -nWidth / 2;
    else if ((state.nTextAlign & TA_HORIZONTAL_MASK) == TA_RIGHT)
        dx = -nWidth;
    int dy = 0; // top of the text cell
    if ((state.nTextAlign & TA_VERTICAL_MASK) == TA_BASELINE)
        dy = -metrics.ascent();
    else if ((state.nTextAlign & TA_VERTICAL_MASK) == TA_BOTTOM)
        dy = -nHeight;

    m_painter.save();
    m_painter.translate(ToQPoint(ptRef));
    m_painter.rotate(-state.font.lfEscapement / 10.0);
    if (state.nBkMode == OPAQUE)
        m_painter.fillRect(QRect(dx, dy, nWidth, nHeight), ToQColor(state.crBk));
    m_painter.setFont(font);
    m_painter.setPen(ToQColor(state.crText));
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.drawText(QPoint(dx, dy + metrics.ascent()), qText);
    m_painter.restore();
}

void QPainterBackend::DrawMarker(const DrawState& state, const MarkerShape& shape)
{
    Prepare(state, true);
    const QColor colour = ToQColor(shape.crColor);
    QPen pen(colour);
    pen.setWidthF(shape.dStrokeWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    for (const MarkerPart& part : shape.aParts)
    {
        m_painter.setBrush(part.bFilled ? QBrush(colour) : QBrush(Qt::NoBrush));
        QPolygonF points;
        for (const MarkerPoint& p : part.aPoints)
            points.append(QPointF(p.x, p.y));
        switch (part.kind)
        {
        case MarkerPartKind::Polygon:
            m_painter.drawPolygon(points);
            break;
        case MarkerPartKind::Ellipse:
            if (points.size() == 2)
                m_painter.drawEllipse(QRectF(points[0], points[1]).normalized());
            break;
        case MarkerPartKind::Lines:
            for (qsizetype i = 0; i + 1 < points.size(); i += 2)
                m_painter.drawLine(points[i], points[i + 1]);
            break;
        }
    }
}
