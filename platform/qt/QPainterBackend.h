#pragma once
// Draws a device context's calls with a QPainter: on the screen, a printer or an
// image. The painter's device answers the resolution questions, and the size
// ones unless the drawing is given an area of the device; the device's pixels
// are the context's device units.

#include "platform/core/DrawBackend.h"

class QFont;
class QPainter;
class QSize;

class QPainterBackend : public DrawBackend
{
public:
    // The painter must be active and outlive the back-end.
    explicit QPainterBackend(QPainter& painter);
    // The drawing takes an area of this size, from the painter's origin.
    QPainterBackend(QPainter& painter, const QSize& area);

    int GetDeviceCaps(int nIndex) const override;
    SIZE GetTextExtent(const LOGFONT& font, std::string_view text) const override;
    void DrawLine(const DrawState& state, POINT ptFrom, POINT ptTo) override;
    void DrawPolyline(const DrawState& state, std::span<const POINT> aPoints) override;
    void DrawPolygon(const DrawState& state, std::span<const POINT> aPoints) override;
    void DrawRectangle(const DrawState& state, const RECT& rect) override;
    void DrawEllipse(const DrawState& state, const RECT& rect) override;
    void FillRect(const DrawState& state, const RECT& rect, COLORREF crColor) override;
    void DrawText(const DrawState& state, POINT ptRef, std::string_view text) override;
    void DrawMarker(const DrawState& state, const MarkerShape& shape) override;

private:
    // Clip, pen, brush and background of the call; smooth edges only for markers.
    void Prepare(const DrawState& state, bool bAntialiased = false);
    QFont ToQFont(const LOGFONT& font) const;

    QPainter& m_painter;
    int m_nAreaWidth = -1; // -1: the device's own size
    int m_nAreaHeight = -1;
};
