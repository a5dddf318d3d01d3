#include "platform/core/CDC.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace
{
// Device coordinates are kept within the range the graphics interface accepts,
// so that a wild logical value cannot overflow an integer on its way down.
constexpr double MAX_DEVICE_COORDINATE = 1 << 27;
constexpr double MAX_LOGICAL_COORDINATE = std::numeric_limits<LONG>::max();

// A font of height 0 is drawn at 12 points.
constexpr int DEFAULT_FONT_POINTS = 12;

LONG RoundClamped(double value, double limit)
{
    if (std::isnan(value))
        return 0;
    return static_cast<LONG>(std::lround(std::clamp(value, -limit, limit)));
}

RECT Normalised(RECT rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    return rect;
}

template <class Convert> void ConvertCorners(RECT* pRect, Convert convert)
{
    if (!pRect)
        return;
    POINT corners[2] = {{pRect->left, pRect->top}, {pRect->right, pRect->bottom}};
    convert(corners);
    *pRect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

LOGFONT DefaultFont()
{
    LOGFONT logFont;
    logFont.lfHeight = 16;
    logFont.lfWeight = FW_BOLD;
    SetFaceName(logFont, "System");
    return logFont;
}

// A distance scaled to pixels; a non-zero distance stays at least one pixel.
LONG ScaledDistance(LONG value, double scale)
{
    if (value == 0)
        return 0;
    const LONG scaled = std::max<LONG>(1, RoundClamped(std::abs(value * scale), MAX_DEVICE_COORDINATE));
    return value < 0 ? -scaled : scaled;
}
} // namespace

CDC::CDC(DrawBackend& backend) : m_backend(backend)
{
    m_stockPen.CreateStockObject(BLACK_PEN);
    m_stockBrush.CreateStockObject(WHITE_BRUSH);
    const LOGFONT defaultFont = DefaultFont();
    m_stockFont.CreateFontIndirect(&defaultFont);
    SelectObject(&m_stockPen);
    SelectObject(&m_stockBrush);
    SelectObject(&m_stockFont);
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return m_backend.GetDeviceCaps(nIndex);
}

// --- Mapping ---

int CDC::SetMapMode(int nMapMode)
{
    if (nMapMode != MM_TEXT && nMapMode != MM_ANISOTROPIC)
        return 0;
    const int nPrevious = m_state.nMapMode;
    m_state.nMapMode = nMapMode;
    if (nMapMode == MM_TEXT)
    {
        m_state.sizeWindowExt = CSize(1, 1);
        m_state.sizeViewportExt = CSize(1, 1);
    }
    return nPrevious;
}

POINT CDC::SetWindowOrg(int x, int y)
{
    return std::exchange(m_state.ptWindowOrg, POINT{x, y});
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    return SetExtent(m_state.sizeWindowExt, cx, cy);
}

POINT CDC::SetViewportOrg(int x, int y)
{
    return std::exchange(m_state.ptViewportOrg, POINT{x, y});
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    return SetExtent(m_state.sizeViewportExt, cx, cy);
}

// Extents count only in MM_ANISOTROPIC; a zero extent would divide by zero.
CSize CDC::SetExtent(CSize& extent, int cx, int cy) const
{
    const CSize sizePrevious = extent;
    if (m_state.nMapMode == MM_ANISOTROPIC && cx != 0 && cy != 0)
        extent = CSize(cx, cy);
    return sizePrevious;
}

double CDC::ScaleX() const
{
    return static_cast<double>(m_state.sizeViewportExt.cx) / m_state.sizeWindowExt.cx;
}

double CDC::ScaleY() const
{
    return static_cast<double>(m_state.sizeViewportExt.cy) / m_state.sizeWindowExt.cy;
}

void CDC::LPtoDP(POINT* pPoints, int nCount) const
{
    for (int i = 0; pPoints && i < nCount; ++i)
        pPoints[i] = ToDevice(pPoints[i]);
}

void CDC::LPtoDP(RECT* pRect) const
{
    ConvertCorners(pRect, [this](POINT* pCorners) { LPtoDP(pCorners, 2); });
}

void CDC::LPtoDP(SIZE* pSize) const
{
    if (!pSize)
        return;
    pSize->cx = RoundClamped(pSize->cx * std::abs(ScaleX()), MAX_DEVICE_COORDINATE);
    pSize->cy = RoundClamped(pSize->cy * std::abs(ScaleY()), MAX_DEVICE_COORDINATE);
}

void CDC::DPtoLP(POINT* pPoints, int nCount) const
{
    for (int i = 0; pPoints && i < nCount; ++i)
    {
        POINT& p = pPoints[i];
        p.x = RoundClamped((p.x - m_state.ptViewportOrg.x) / ScaleX() + m_state.ptWindowOrg.x,
                           MAX_LOGICAL_COORDINATE);
        p.y = RoundClamped((p.y - m_state.ptViewportOrg.y) / ScaleY() + m_state.ptWindowOrg.y,
                           MAX_LOGICAL_COORDINATE);
    }
}

void CDC::DPtoLP(RECT* pRect) const
{
    ConvertCorners(pRect, [this](POINT* pCorners) { DPtoLP(pCorners, 2); });
}

void CDC::DPtoLP(SIZE* pSize) const
{
    if (!pSize)
        return;
    pSize->cx = RoundClamped(pSize->cx / std::abs(ScaleX()), MAX_LOGICAL_COORDINATE);
    pSize->cy = RoundClamped(pSize->cy / std::abs(ScaleY()), MAX_LOGICAL_COORDINATE);
}

POINT CDC::ToDevice(POINT point) const
{
    return POINT{RoundClamped((point.x - static_cast<double>(m_state.ptWindowOrg.x)) * ScaleX() +
                                  m_state.ptViewportOrg.x,
                              MAX_DEVICE_COORDINATE),
                 RoundClamped((point.y - static_cast<double>(m_state.ptWindowOrg.y)) * ScaleY() +
                                  m_state.ptViewportOrg.y,
                              MAX_DEVICE_COORDINATE)};
}

std::vector<POINT> CDC::ToDevicePoints(const POINT* pPoints, int nCount) const
{
    std::vector<POINT> aDevice(pPoints, pPoints + nCount);
    LPtoDP(aDevice.data(), nCount);
    return aDevice;
}

RECT CDC::ToDeviceRect(int x1, int y1, int x2, int y2) const
{
    const POINT topLeft = ToDevice(POINT{x1, y1});
    const POINT bottomRight = ToDevice(POINT{x2, y2});
    return Normalised(RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
}

// --- Saved states ---

int CDC::SaveDC()
{
    m_aSavedStates.push_back(m_state);
    return static_cast<int>(m_aSavedStates.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    const int nSaved = static_cast<int>(m_aSavedStates.size());
    const int nIndex = nSavedDC < 0 ? nSaved + nSavedDC : nSavedDC - 1;
    if (nSavedDC == 0 || nIndex < 0 || nIndex >= nSaved)
        return FALSE;
    m_state = m_aSavedStates[static_cast<size_t>(nIndex)];
    m_aSavedStates.resize(static_cast<size_t>(nIndex));
    return TRUE;
}

// --- Objects and attributes ---

CPen* CDC::SelectObject(CPen* pPen)
{
    if (!pPen || !pPen->IsCreated())
        return nullptr;
    m_state.logPen = pPen->GetLogPen();
    return std::exchange(m_state.pPen, pPen);
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    if (!pBrush || !pBrush->IsCreated())
        return nullptr;
    m_state.logBrush = pBrush->GetLogBrush();
    return std::exchange(m_state.pBrush, pBrush);
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (!pFont || !pFont->IsCreated())
        return nullptr;
    m_state.logFont = pFont->GetLogFont();
    return std::exchange(m_state.pFont, pFont);
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return std::exchange(m_state.crText, crColor);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return std::exchange(m_state.crBk, crColor);
}

int CDC::SetBkMode(int nBkMode)
{
    if (nBkMode != TRANSPARENT && nBkMode != OPAQUE)
        return 0;
    return std::exchange(m_state.nBkMode, nBkMode);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return std::exchange(m_state.nTextAlign, nFlags);
}

int CDC::DeviceFontHeight() const
{
    const LONG nHeight = ScaledDistance(m_state.logFont.lfHeight, ScaleY());
    if (nHeight != 0)
        return std::abs(nHeight);
    return MulDiv(DEFAULT_FONT_POINTS, GetDeviceCaps(LOGPIXELSY), 72);
}

DrawState CDC::MakeDrawState() const
{
    DrawState state;
    state.pen.nStyle = static_cast<int>(m_state.logPen.lopnStyle);
    state.pen.nWidth = ScaledDistance(m_state.logPen.lopnWidth.x, ScaleX());
    state.pen.crColor = m_state.logPen.lopnColor;
    state.brush.nStyle = m_state.logBrush.lbStyle;
    state.brush.crColor = m_state.logBrush.lbColor;
    state.font = m_state.logFont;
    state.font.lfHeight = m_state.logFont.lfHeight > 0 ? DeviceFontHeight() : -DeviceFontHeight();
    state.font.lfWidth = ScaledDistance(m_state.logFont.lfWidth, ScaleX());
    state.crText = m_state.crText;
    state.crBk = m_state.crBk;
    state.nBkMode = m_state.nBkMode;
    state.nTextAlign = m_state.nTextAlign;
    state.bClip = m_state.bClip;
    state.rcClip = m_state.rcClip;
    return state;
}

bool CDC::IsMarkerFontSelected() const
{
    return IsMarkerFontFace(m_state.logFont.lfFaceName);
}

CSize CDC::GetTextExtent(const char* pszString, int nCount) const
{
    if (!pszString || nCount < 0)
        nCount = 0;
    CSize size;
    if (IsMarkerFontSelected())
    {
        // Marker glyphs fill square cells as wide as the font is high.
        size = CSize(nCount * DeviceFontHeight(), DeviceFontHeight());
    }
    else
    {
        const DrawState state = MakeDrawState();
        size = m_backend.GetTextExtent(state.font, std::string_view(pszString, static_cast<size_t>(nCount)));
    }
    DPtoLP(&size);
    return size;
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(str.GetString(), str.GetLength());
}

// --- Drawing ---

POINT CDC::MoveTo(int x, int y)
{
    return std::exchange(m_state.ptCurrent, POINT{x, y});
}

BOOL CDC::LineTo(int x, int y)
{
    const POINT ptFrom = ToDevice(m_state.ptCurrent);
    m_state.ptCurrent = POINT{x, y};
    m_backend.DrawLine(MakeDrawState(), ptFrom, ToDevice(m_state.ptCurrent));
    return TRUE;
}

BOOL CDC::Polyline(const POINT* pPoints, int nCount)
{
    if (!pPoints || nCount < 2)
        return FALSE;
    m_backend.DrawPolyline(MakeDrawState(), ToDevicePoints(pPoints, nCount));
    return TRUE;
}

BOOL CDC::Polygon(const POINT* pPoints, int nCount)
{
    if (!pPoints || nCount < 2)
        return FALSE;
    m_backend.DrawPolygon(MakeDrawState(), ToDevicePoints(pPoints, nCount));
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    m_backend.DrawRectangle(MakeDrawState(), ToDeviceRect(x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::Rectangle(const RECT* pRect)
{
    return pRect ? Rectangle(pRect->left, pRect->top, pRect->right, pRect->bottom) : FALSE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    m_backend.DrawEllipse(MakeDrawState(), ToDeviceRect(x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::Ellipse(const RECT* pRect)
{
    return pRect ? Ellipse(pRect->left, pRect->top, pRect->right, pRect->bottom) : FALSE;
}

void CDC::FillSolidRect(const RECT* pRect, COLORREF crColor)
{
    if (!pRect)
        return;
    m_state.crBk = crColor;
    m_backend.FillRect(MakeDrawState(), ToDeviceRect(pRect->left, pRect->top, pRect->right, pRect->bottom),
                       crColor);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    const RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, crColor);
}

void CDC::FillRect(const RECT* pRect, CBrush* pBrush)
{
    if (!pRect || !pBrush || !pBrush->IsCreated() || pBrush->GetLogBrush().lbStyle == BS_NULL)
        return;
    m_backend.FillRect(MakeDrawState(), ToDeviceRect(pRect->left, pRect->top, pRect->right, pRect->bottom),
                       pBrush->GetLogBrush().lbColor);
}

BOOL CDC::TextOut(int x, int y, const char* pszString, int nCount)
{
    if (!pszString || nCount < 0)
        return FALSE;
    const POINT ptRef = ToDevice(POINT{x, y});
    if (IsMarkerFontSelected())
        DrawMarkerText(ptRef, pszString, nCount);
    else
        m_backend.DrawText(MakeDrawState(), ptRef, std::string_view(pszString, static_cast<size_t>(nCount)));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    return TextOut(x, y, str.GetString(), str.GetLength());
}

// Each character takes a square cell of the font's height, placed by the text
// alignment as a glyph of that font would be; the cell's bottom is its baseline.
// A character without a marker leaves its cell empty. Escapement is ignored.
void CDC::DrawMarkerText(POINT ptRef, const char* pszString, int nCount)
{
    const DrawState state = MakeDrawState();
    const double dCell = DeviceFontHeight();
    const double dWidth = nCount * dCell;
    double dLeft = ptRef.x;
    if ((state.nTextAlign & TA_HORIZONTAL_MASK) == TA_CENTER)
        dLeft -= dWidth / 2;
    else if ((state.nTextAlign & TA_HORIZONTAL_MASK) == TA_RIGHT)
        dLeft -= dWidth;
    const double dTop = (state.nTextAlign & TA_VERTICAL_MASK) == TA_TOP ? ptRef.y : ptRef.y - dCell;
    if (state.nBkMode == OPAQUE)
    {
        const RECT rcCells{RoundClamped(dLeft, MAX_DEVICE_COORDINATE),
                           RoundClamped(dTop, MAX_DEVICE_COORDINATE),
                           RoundClamped(dLeft + dWidth, MAX_DEVICE_COORDINATE),
                           RoundClamped(dTop + dCell, MAX_DEVICE_COORDINATE)};
        m_backend.FillRect(state, rcCells, state.crBk);
    }
    for (int i = 0; i < nCount; ++i)
    {
        const MarkerPoint ptCentre{dLeft + (i + 0.5) * dCell, dTop + dCell / 2};
        if (const auto shape = MakeMarkerShape(pszString[i], ptCentre, dCell, state.crText))
            m_backend.DrawMarker(state, *shape);
    }
}

// --- Clipping ---

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    RECT rect = ToDeviceRect(x1, y1, x2, y2);
    if (m_state.bClip)
    {
        rect.left = std::max(rect.left, m_state.rcClip.left);
        rect.top = std::max(rect.top, m_state.rcClip.top);
        rect.right = std::max(rect.left, std::min(rect.right, m_state.rcClip.right));
        rect.bottom = std::max(rect.top, std::min(rect.bottom, m_state.rcClip.bottom));
    }
    m_state.bClip = true;
    m_state.rcClip = rect;
    return rect.left < rect.right && rect.top < rect.bottom ? SIMPLEREGION : NULLREGION;
}

int CDC::IntersectClipRect(const RECT* pRect)
{
    return pRect ? IntersectClipRect(pRect->left, pRect->top, pRect->right, pRect->bottom) : RGN_ERROR;
}

int CDC::SelectClipRgn(std::nullptr_t)
{
    m_state.bClip = false;
    return SIMPLEREGION;
}
