#pragma once
// The device context: the framework's drawing calls over a DrawBackend. Drawing
// members work in logical coordinates; the context maps every point, pen width
// and font height to device pixels (MM_TEXT: identity plus the origins;
// MM_ANISOTROPIC: window to viewport by the extents) and hands the back-end one
// call per primitive with the attributes in force. Text in the marker font
// ("Veltrix") becomes marker shapes here, so every back-end draws the same.

#include "platform/core/CBrush.h"
#include "platform/core/CFont.h"
#include "platform/core/CPen.h"
#include "platform/core/CString.h"
#include "platform/core/DrawBackend.h"
#include "platform/core/GdiTypes.h"

#include <cstddef>
#include <vector>

class CDC
{
public:
    // The back-end must outlive the context.
    explicit CDC(DrawBackend& backend);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Set by whoever draws a printed page.
    BOOL m_bPrinting = FALSE;
    BOOL IsPrinting() const { return m_bPrinting; }
    int GetDeviceCaps(int nIndex) const;

    // Mapping. Zero extents are refused: the previous extent stays and is returned.
    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_state.nMapMode; }
    POINT SetWindowOrg(int x, int y);
    POINT GetWindowOrg() const { return m_state.ptWindowOrg; }
    CSize SetWindowExt(int cx, int cy);
    CSize GetWindowExt() const { return m_state.sizeWindowExt; }
    POINT SetViewportOrg(int x, int y);
    POINT GetViewportOrg() const { return m_state.ptViewportOrg; }
    CSize SetViewportExt(int cx, int cy);
    CSize GetViewportExt() const { return m_state.sizeViewportExt; }

    // Conversions, rounded to the nearest unit. Sizes are distances: they stay
    // positive whatever the direction of the axes.
    void LPtoDP(POINT* pPoints, int nCount = 1) const;
    void LPtoDP(RECT* pRect) const;
    void LPtoDP(SIZE* pSize) const;
    void DPtoLP(POINT* pPoints, int nCount = 1) const;
    void DPtoLP(RECT* pRect) const;
    void DPtoLP(SIZE* pSize) const;

    // SaveDC returns the new state's number (from 1); RestoreDC takes that number,
    // or -1 for the last one saved, and drops every state saved after it.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // Each returns the object selected before; an uncreated object or a null
    // pointer changes nothing and returns nullptr.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CPen* GetCurrentPen() const { return m_state.pPen; }
    CBrush* GetCurrentBrush() const { return m_state.pBrush; }
    CFont* GetCurrentFont() const { return m_state.pFont; }

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const { return m_state.crText; }
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const { return m_state.crBk; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_state.nBkMode; }
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const { return m_state.nTextAlign; }

    // In logical units, in the selected font.
    CSize GetTextExtent(const char* pszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;

    POINT MoveTo(int x, int y);
    POINT MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    POINT GetCurrentPosition() const { return m_state.ptCurrent; }
    BOOL Polyline(const POINT* pPoints, int nCount);
    BOOL Polygon(const POINT* pPoints, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const RECT* pRect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const RECT* pRect);
    // Like the framework's, leaves the background colour set to crColor.
    void FillSolidRect(const RECT* pRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    // A hollow brush fills nothing.
    void FillRect(const RECT* pRect, CBrush* pBrush);
    BOOL TextOut(int x, int y, const char* pszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);

    // Clipping: the clip shrinks to its intersection with the rectangle;
    // SelectClipRgn(nullptr) removes it. Both return NULLREGION or SIMPLEREGION.
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(const RECT* pRect);
    int SelectClipRgn(std::nullptr_t);

private:
    struct State
    {
        int nMapMode = MM_TEXT;
        POINT ptWindowOrg;
        POINT ptViewportOrg;
        CSize sizeWindowExt{1, 1};
        CSize sizeViewportExt{1, 1};
        CPen* pPen = nullptr;
        LOGPEN logPen;
        CBrush* pBrush = nullptr;
        LOGBRUSH logBrush;
        CFont* pFont = nullptr;
        LOGFONT logFont;
        COLORREF crText = RGB(0, 0, 0);
        COLORREF crBk = RGB(255, 255, 255);
        int nBkMode = OPAQUE;
        UINT nTextAlign = TA_LEFT | TA_TOP;
        bool bClip = false;
        RECT rcClip; // device pixels
        POINT ptCurrent;
    };

    CSize SetExtent(CSize& extent, int cx, int cy) const;
    double ScaleX() const;
    double ScaleY() const;
    POINT ToDevice(POINT point) const;
    std::vector<POINT> ToDevicePoints(const POINT* pPoints, int nCount) const;
    RECT ToDeviceRect(int x1, int y1, int x2, int y2) const;
    DrawState MakeDrawState() const;
    int DeviceFontHeight() const;
    bool IsMarkerFontSelected() const;
    void DrawMarkerText(POINT ptRef, const char* pszString, int nCount);

    DrawBackend& m_backend;
    CPen m_stockPen;
    CBrush m_stockBrush;
    CFont m_stockFont;
    State m_state;
    std::vector<State> m_aSavedStates;
};
