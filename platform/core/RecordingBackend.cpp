#include "platform/core/RecordingBackend.h"

#include <cmath>
#include <cstdlib>

RecordingBackend::RecordingBackend(int nLogPixels, SIZE sizeDevice)
    : m_nLogPixels(nLogPixels), m_sizeDevice(sizeDevice)
{
}

std::vector<DrawOp> RecordingBackend::OpsOfKind(DrawOpKind kind) const
{
    std::vector<DrawOp> aFound;
    for (const DrawOp& op : m_aOps)
        if (op.kind == kind)
            aFound.push_back(op);
    return aFound;
}

int RecordingBackend::GetDeviceCaps(int nIndex) const
{
    switch (nIndex)
    {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_nLogPixels;
    case HORZRES:
        return m_sizeDevice.cx;
    case VERTRES:
        return m_sizeDevice.cy;
    case HORZSIZE:
        return MulDiv(m_sizeDevice.cx, 254, m_nLogPixels * 10);
    case VERTSIZE:
        return MulDiv(m_sizeDevice.cy, 254, m_nLogPixels * 10);
    default:
        return 0;
    }
}

SIZE RecordingBackend::GetTextExtent(const LOGFONT& font, std::string_view text) const
{
    const LONG nHeight = std::abs(font.lfHeight);
    return SIZE{static_cast<LONG>(text.size()) * nHeight / 2, nHeight};
}

DrawOp& RecordingBackend::Add(DrawOpKind kind, const DrawState& state, std::vector<POINT> aPoints)
{
    DrawOp& op = m_aOps.emplace_back();
    op.kind = kind;
    op.aPoints = std::move(aPoints);
    op.state = state;
    return op;
}

void RecordingBackend::DrawLine(const DrawState& state, POINT ptFrom, POINT ptTo)
{
    Add(DrawOpKind::Line, state, {ptFrom, ptTo});
}

void RecordingBackend::DrawPolyline(const DrawState& state, std::span<const POINT> aPoints)
{
    Add(DrawOpKind::Polyline, state, {aPoints.begin(), aPoints.end()});
}

void RecordingBackend::DrawPolygon(const DrawState& state, std::span<const POINT> aPoints)
{
    Add(DrawOpKind::Polygon, state, {aPoints.begin(), aPoints.end()});
}

void RecordingBackend::DrawRectangle(const DrawState& state, const RECT& rect)
{
    Add(DrawOpKind::Rectangle, state, {{rect.left, rect.top}, {rect.right, rect.bottom}});
}

void RecordingBackend::DrawEllipse(const DrawState& state, const RECT& rect)
{
    Add(DrawOpKind::Ellipse, state, {{rect.left, rect.top}, {rect.right, rect.bottom}});
}

void RecordingBackend::FillRect(const DrawState& state, const RECT& rect, COLORREF crColor)
{
    Add(DrawOpKind::FillRect, state, {{rect.left, rect.top}, {rect.right, rect.bottom}}).crFill = crColor;
}

void RecordingBackend::DrawText(const DrawState& state, POINT ptRef, std::string_view text)
{
    Add(DrawOpKind::Text, state, {ptRef}).strText = text;
}

void RecordingBackend::DrawMarker(const DrawState& state, const MarkerShape& shape)
{
    const POINT ptCentre{static_cast<LONG>(std::lround(shape.ptCentre.x)),
                         static_cast<LONG>(std::lround(shape.ptCentre.y))};
    DrawOp& op = Add(DrawOpKind::Marker, state, {ptCentre});
    op.strText = std::string(1, shape.chGlyph);
    op.marker = shape;
}
