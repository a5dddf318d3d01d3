#pragma once
// What a device context draws on: the screen, a printer, an image, a recording.
// CDC turns every call into device pixels before it gets here, so a back-end
// knows nothing of mapping modes: points, rectangles, pen widths and font heights
// are in device pixels (y downwards), and each call carries the attributes in force.

#include "platform/core/GdiTypes.h"
#include "platform/core/MarkerGlyphs.h"

#include <span>
#include <string_view>

struct DevicePen
{
    int nStyle = PS_SOLID;
    int nWidth = 0; // pixels; 0 draws one pixel wide
    COLORREF crColor = RGB(0, 0, 0);
};

struct DeviceBrush
{
    UINT nStyle = BS_SOLID; // BS_NULL fills nothing
    COLORREF crColor = RGB(255, 255, 255);
};

struct DrawState
{
    DevicePen pen;
    DeviceBrush brush;
    LOGFONT font; // lfHeight (never 0) and lfWidth in pixels
    COLORREF crText = RGB(0, 0, 0);
    COLORREF crBk = RGB(255, 255, 255);
    int nBkMode = OPAQUE;
    UINT nTextAlign = TA_LEFT | TA_TOP;
    bool bClip = false;
    RECT rcClip; // when bClip: nothing outside it is drawn (right and bottom excluded)
};

class DrawBackend
{
public:
    virtual ~DrawBackend() = default;

    // LOGPIXELSX, LOGPIXELSY, HORZRES, VERTRES, HORZSIZE or VERTSIZE; 0 for any other index.
    virtual int GetDeviceCaps(int nIndex) const = 0;
    // Advance width and line height of the text in the font, in pixels.
    virtual SIZE GetTextExtent(const LOGFONT& font, std::string_view text) const = 0;

    // Lines use the pen; nothing is drawn with PS_NULL.
    virtual void DrawLine(const DrawState& state, POINT ptFrom, POINT ptTo) = 0;
    virtual void DrawPolyline(const DrawState& state, std::span<const POINT> aPoints) = 0;
    // Closed figures: outlined with the pen and filled with the brush. Rectangles
    // and ellipses are normalised (left <= right, top <= bottom) and, as the
    // framework's, cover left..right-1 and top..bottom-1.
    virtual void DrawPolygon(const DrawState& state, std::span<const POINT> aPoints) = 0;
    virtual void DrawRectangle(const DrawState& state, const RECT& rect) = 0;
    virtual void DrawEllipse(const DrawState& state, const RECT& rect) = 0;
    // Fills the normalised rectangle with one colour, without pen or brush.
    virtual void FillRect(const DrawState& state, const RECT& rect, COLORREF crColor) = 0;
    // Text in state.font and state.crText, placed by state.nTextAlign at ptRef and
    // turned by lfEscapement (tenths of a degree, counter-clockwise); with OPAQUE,
    // its cell is filled with state.crBk first.
    virtual void DrawText(const DrawState& state, POINT ptRef, std::string_view text) = 0;
    // One glyph of the marker font, already placed and sized; text in that font
    // never reaches DrawText.
    virtual void DrawMarker(const DrawState& state, const MarkerShape& shape) = 0;
};
