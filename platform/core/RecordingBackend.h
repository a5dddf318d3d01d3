#pragma once
// A drawing back-end that draws nothing and keeps every call as a DrawOp, so that
// tests can check what a drawing member drew: where, in which pen, brush, font,
// colours and alignment. Coordinates are device pixels; a CDC left in MM_TEXT
// makes them the logical coordinates the member used.
// Text is measured without fonts: each character is half the font height wide
// (the total rounded down) and a line is as high as the font.

#include "platform/core/DrawBackend.h"

#include <string>
#include <vector>

enum class DrawOpKind
{
    Line,
    Polyline,
    Polygon,
    Rectangle,
    Ellipse,
    FillRect,
    Text,
    Marker,
};

struct DrawOp
{
    DrawOpKind kind = DrawOpKind::Line;
    // Line: from, to. Polyline, Polygon: the vertices. Rectangle, Ellipse,
    // FillRect: top left, bottom right. Text: the reference point. Marker: the
    // glyph's centre, rounded.
    std::vector<POINT> aPoints;
    std::string strText; // Text: the text; Marker: the glyph character
    COLORREF crFill = 0; // FillRect: the colour
    MarkerShape marker;  // Marker: the shape
    DrawState state;     // the attributes in force
};

class RecordingBackend : public DrawBackend
{
public:
    // A device of 96 pixels per inch, 1000 x 1000 pixels, unless told otherwise.
    explicit RecordingBackend(int nLogPixels = 96, SIZE sizeDevice = SIZE{1000, 1000});

    const std::vector<DrawOp>& Ops() const { return m_aOps; }
    std::vector<DrawOp> OpsOfKind(DrawOpKind kind) const;
    void Clear() { m_aOps.clear(); }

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
    DrawOp& Add(DrawOpKind kind, const DrawState& state, std::vector<POINT> aPoints);

    int m_nLogPixels;
    SIZE m_sizeDevice;
    std::vector<DrawOp> m_aOps;
};
