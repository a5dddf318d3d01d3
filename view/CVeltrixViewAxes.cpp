// The axes of every graph kind: frame, ticks, grid, tick labels and titles.
#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "data/VariogramSill.h"
#include "platform/core/CDC.h"
#include "platform/core/ScopedSelection.h"
#include "platform/core/TraceScope.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "view/CVeltrixView.h"
#include "view/FittedFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
constexpr int kFrameRight = 30000;
constexpr int kFrameTop = 2000;
constexpr int kFrameWidth = 26000;
// The linear X labels hang this far below the origin.
constexpr int kXLabelGap = 500;
// The ordinate's caption stands above the frame, clear of the data, which may
// reach the frame's top edge, and of the sill label: its bottom this far above.
constexpr int kCaptionGap = 100;
constexpr int kCaptionBottom = kFrameTop - kCaptionGap;
// The main title's line: its bottom, and the width of the logical window.
constexpr int kTitleBottom = 1950;
constexpr int kWindowWidth = 32000;
// Room that a centred title keeps from the caption, and the window's sides.
constexpr int kTitleGap = 100;

// Appearance of one painter, its pens and fonts made for one painting.
struct AxisStyle
{
    AxisStyle(CDC& painter, COLORREF crAxes, COLORREF crLabels, const LOGFONT& lfAxis, const LOGFONT& lfTitle)
        : dc(painter), solid(PS_SOLID, 0, crAxes), dashed(PS_DASH, 0, crAxes), crText(crLabels),
          lfAxisStored(lfAxis), lfTitleStored(lfTitle)
    {
        axisFont.CreatePointFontIndirect(&lfAxis, &dc);
        pOldPen = dc.SelectObject(&solid);
        pOldFont = dc.SelectObject(&axisFont);
        dc.SetTextColor(crText);
    }
    ~AxisStyle()
    {
        dc.SelectObject(pOldPen);
        dc.SelectObject(pOldFont);
    }
    void Line(int x1, int y1, int x2, int y2)
    {
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    }
    void Text(int x, int y, UINT nAlign, const CString& str)
    {
        dc.SetTextAlign(nAlign);
        dc.TextOut(x, y, str);
    }
    int TextHeight() const { return dc.GetTextExtent(CString("test")).cy; }

    CDC& dc;
    CPen solid;
    CPen dashed;
    CFont axisFont;
    CFont titleFont;
    COLORREF crText;
    LOGFONT lfAxisStored;
    LOGFONT lfTitleStored;
    CPen* pOldPen = nullptr;
    CFont* pOldFont = nullptr;
};

int LabelCount(int nPixels, int nFirst, int nSecond, int nThird)
{
    if (nPixels < nFirst)
        return 0;
    if (nPixels < nSecond)
        return 3;
    if (nPixels < nThird)
        return 6;
    return 11;
}

CString Formatted(const char* pszFormat, double dValue)
{
    CString str;
    str.Format(pszFormat, dValue);
    return str;
}

void DrawFrame(AxisStyle& style, int nOriginX, int nOriginY)
{
    style.dc.SelectObject(&style.solid);
    style.Line(nOriginX, kFrameTop, kFrameRight, kFrameTop);
    style.Line(kFrameRight, kFrameTop, kFrameRight, nOriginY);
    style.Line(kFrameRight, nOriginY, nOriginX, nOriginY);
    style.Line(nOriginX, nOriginY, nOriginX, kFrameTop);
    style.Line(nOriginX, kFrameTop, nOriginX - 400, kFrameTop);
    style.Line(kFrameRight, nOriginY, kFrameRight, nOriginY + 400);
    style.Line(nOriginX, nOriginY + 400, nOriginX, nOriginY);
    style.Line(nOriginX, nOriginY, nOriginX - 400, nOriginY);
}

void DrawInnerTicks(AxisStyle& style, int nOriginX, int nOriginY, bool bGrid)
{
    for (int k = 1; k <= 9; ++k)
    {
        const int x = 4000 + k * 2600;
        const int y = nOriginY - k * ((nOriginY - kFrameTop) / 10);
        style.Line(nOriginX - 400, y, nOriginX, y);
        style.Line(x, nOriginY, x, nOriginY + 400);
        if (bGrid)
        {
            style.Line(nOriginX, y, kFrameRight, y);
            style.Line(x, nOriginY, x, kFrameTop);
        }
    }
}

// The ordinate's caption, above the frame's left corner, in the stored font
// or, where the room above the frame is too low for it, a smaller one; gives
// its right end.
int DrawCaption(CDC& dc, int x, const LOGFONT& lfStored, const CString& strCaption)
{
    CFont font;
    const ScopedSelection selection(dc);
    CSize caption;
    SelectFittedFont(dc, lfStored, font,
                     [&]
                     {
                         caption = dc.GetTextExtent(strCaption);
                         return caption.cy <= kCaptionBottom;
                     });
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc.TextOut(x, kCaptionBottom, strCaption);
    return x + caption.cx;
}

// The main title stands centred over the window on the caption's line. Where
// it would cover the caption (on a narrow page or window the title is wider
// in the window's units) it moves right, a blank of its font away from the
// caption; a title wider than the room beside the caption, or taller than the
// room above the frame, is written smaller.
void DrawTitle(AxisStyle& style, COLORREF crTitle, const CString& strTitle, int nCaptionRight)
{
    const int nRight = kWindowWidth - kTitleGap;
    CSize title;
    int nBlank = 0;
    SelectFittedFont(style.dc, style.lfTitleStored, style.titleFont,
                     [&]
                     {
                         title = style.dc.GetTextExtent(strTitle);
                         nBlank = style.dc.GetTextExtent(CString(" ")).cx;
                         return title.cx <= nRight - nCaptionRight - nBlank && title.cy <= kTitleBottom;
                     });
    const bool bCentredClears = kWindowWidth / 2 - title.cx / 2 >= nCaptionRight + kTitleGap;
    const int x = bCentredClears ? kWindowWidth / 2 : nCaptionRight + nBlank + title.cx / 2;
    style.dc.SetBkMode(OPAQUE);
    style.dc.SetTextColor(crTitle);
    style.Text(x, kTitleBottom, TA_CENTER | TA_BOTTOM, strTitle);
    style.dc.SetBkMode(TRANSPARENT);
    style.dc.SetTextColor(style.crText);
    style.dc.SelectObject(&style.axisFont);
}

// Linear labels along X, evenly from the window's minimum to its maximum.
void DrawLinearXLabels(AxisStyle& style, int nCount, int nOriginX, int nOriginY, double dMin, double dMax,
                       const char* pszFormat, bool bExponential = false)
{
    if (nCount < 2)
        return;
    const double dStep = (dMax - dMin) / (nCount - 1);
    const int nSpacing = kFrameWidth / (nCount - 1);
    for (int i = 0; i < nCount; ++i)
    {
        const double dValue = dMin + i * dStep;
        style.Text(nOriginX + i * nSpacing, nOriginY + kXLabelGap, TA_CENTER | TA_TOP,
                   Formatted(pszFormat, bExponential ? std::exp(dValue) : dValue));
    }
}

// Selects the axis font, or a smaller one where the widest of the labels,
// right-aligned at nRight, would run off the window's left edge (large values
// on a narrow window or page).
void SelectYLabelFont(AxisStyle& style, CFont& font, const std::vector<CString>& aLabels, int nRight)
{
    SelectFittedFont(style.dc, style.lfAxisStored, font,
                     [&]
                     {
                         return std::all_of(aLabels.begin(), aLabels.end(),
                                            [&](const CString& str)
                                            { return style.dc.GetTextExtent(str).cx <= nRight; });
                     });
}

void DrawLinearYLabels(AxisStyle& style, int nCount, int nOriginX, int nOriginY, double dMin, double dMax,
                       const char* pszFormat)
{
    if (nCount < 2)
        return;
    const double dStep = (dMax - dMin) / (nCount - 1);
    std::vector<CString> aLabels;
    aLabels.reserve(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        aLabels.push_back(Formatted(pszFormat, dMin + i * dStep));
    CFont font;
    const ScopedSelection selection(style.dc);
    SelectYLabelFont(style, font, aLabels, nOriginX - 500);
    const int h = style.TextHeight();
    const int nSpacing = (nOriginY - kFrameTop) / (nCount - 1);
    for (int i = 0; i < nCount; ++i)
        style.Text(nOriginX - 500, nOriginY - i * nSpacing - h / 2, TA_RIGHT | TA_TOP, aLabels[i]);
}

// The smallest window of a logarithmic axis: no logarithm of 0 or less is taken.
constexpr double kSmallestLogAxisLow = 0.001;
constexpr double kSmallestLogAxisHigh = 0.01;

// The decade ticks of a logarithmic axis whose window dMin .. dMax spans
// nLength units: gives each tick's offset along the axis, its value and its
// place k in the decade (1 to 10), from the decade that holds dMin to the one
// that holds dMax. A window without a positive, finite width has no ticks.
template <class Tick> void ForEachDecadeTick(double dMin, double dMax, int nLength, Tick&& tick)
{
    const double dLog10Min = std::log10(dMin);
    const double dLog10Max = std::log10(dMax);
    if (!std::isfinite(dLog10Min) || !std::isfinite(dLog10Max) || !(dLog10Max > dLog10Min))
        return;
    const int e1 = static_cast<int>(std::floor(dLog10Min));
    const int e2 = static_cast<int>(std::floor(dLog10Max));
    const double dFactor = nLength / (dLog10Max - dLog10Min);
    for (int d = 0; d <= e2 - e1; ++d)
        for (int k = 1; k <= 10; ++k)
        {
            const double dValue = std::pow(10.0, e1 + d) * k;
            tick(static_cast<int>((std::log10(dValue) - dLog10Min) * dFactor), dValue, k);
        }
}

// A logarithmic value axis over dMin .. dMax: a tick at every step of each
// decade within the frame, with its grid line, and the decades themselves
// labelled beside a longer tick.
void DrawLogarithmicYAxis(AxisStyle& style, int nOriginX, int nOriginY, double dMin, double dMax, bool bGrid)
{
    const int h = style.TextHeight();
    ForEachDecadeTick(dMin, dMax, nOriginY - kFrameTop,
                      [&](int nOffset, double dValue, int k)
                      {
                          const int y = nOriginY - nOffset;
                          if (y < kFrameTop || y > nOriginY)
                              return;
                          style.Line(nOriginX - 400, y, nOriginX, y);
                          if (bGrid)
                              style.Line(nOriginX, y, kFrameRight, y);
                          if (k == 1)
                          {
                              style.Line(nOriginX - 400, y, nOriginX - 700, y);
                              style.Text(nOriginX - 800, y - h / 2, TA_RIGHT | TA_TOP,
                                         Formatted("%.4g", dValue));
                          }
                      });
}

// Linear value labels up the Y axis, each with its tick and grid line.
void DrawLinearYAxis(AxisStyle& style, int nCount, int nOriginX, int nOriginY, double dMin, double dMax,
                     int nSpacing, const char* pszFormat, bool bGrid)
{
    if (nCount < 2)
        return;
    std::vector<CString> aLabels;
    aLabels.reserve(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        aLabels.push_back(Formatted(pszFormat, dMin + i * (dMax - dMin) / (nCount - 1)));
    CFont font;
    const ScopedSelection selection(style.dc);
    SelectYLabelFont(style, font, aLabels, nOriginX - 400);
    const int h = style.TextHeight();
    for (int i = 0; i < nCount; ++i)
    {
        const int y = nOriginY - h / 2 - i * nSpacing;
        style.Line(nOriginX, y + h / 2, nOriginX - 400, y + h / 2);
        if (bGrid)
            style.Line(nOriginX, y + h / 2, kFrameRight, y + h / 2);
        style.Text(nOriginX - 400, y, TA_RIGHT | TA_TOP, aLabels[i]);
    }
}

// "SILL" stands on the sill line; where it would reach above the frame, over
// the ordinate's caption, it hangs below the line. With room for neither it
// is left out.
void DrawSillLabel(AxisStyle& style, int nOriginX, int nOriginY, int nLineY)
{
    constexpr int kLabelOffset = 100;
    const int nHeight = std::abs(style.TextHeight());
    const int nReference = nLineY + kLabelOffset;
    if (nReference - nHeight >= kFrameTop)
        style.Text(nOriginX + 200, nReference, TA_LEFT | TA_BOTTOM, CString("SILL"));
    else if (nReference + nHeight <= nOriginY)
        style.Text(nOriginX + 200, nReference, TA_LEFT | TA_TOP, CString("SILL"));
}

const AssayInfo* AssayAt(int nIndex)
{
    const ProjectSettings& s = g_projectSettings;
    return nIndex >= 0 && nIndex < s.m_aAssays.GetSize() ? &s.m_aAssays[nIndex] : nullptr;
}

CString AssayName(int nIndex)
{
    const AssayInfo* pAssay = AssayAt(nIndex);
    return pAssay ? pAssay->m_strName : CString();
}
} // namespace

void CVeltrixView::DrawVariogramGraphAxes(CDC* pDC)
{
    TraceScope trace("CVeltrixView::DrawVariogramGraphAxes(CDC *pDC)");
    const ProjectSettings& s = g_projectSettings;
    AxisStyle style(*pDC, s.m_crAxes, s.m_crAxisText, s.m_lfAxis, s.m_lfTitle);
    DrawFrame(style, m_nOriginX, m_nOriginY);
    DrawInnerTicks(style, m_nOriginX, m_nOriginY, s.m_bGridLines == 1);
    if (const AssayInfo* pAssay = AssayAt(s.m_nActiveItem))
    {
        const double dSill = VariogramKindSill(*pAssay, s.m_nVariogramType);
        double x1 = m_dMinViewX, y1 = dSill, x2 = m_dMaxViewX, y2 = dSill;
        int nStatus = 0;
        ClipLine(x1, y1, x2, y2, m_dMinViewX, m_dMaxViewX, m_dMinViewY, m_dMaxViewY, &nStatus);
        // -1: the sill lies above or below the window, where the line would
        // cross the title or the header box.
        if (nStatus >= 0)
        {
            const int y = static_cast<int>(m_nOriginY - (dSill - m_dMinViewY) / m_dScaleY);
            pDC->SelectObject(&style.dashed);
            style.Line(m_nOriginX, y, kFrameRight, y);
            pDC->SelectObject(&style.solid);
            DrawSillLabel(style, m_nOriginX, m_nOriginY, y);
        }
    }
    DrawLinearXLabels(style, LabelCount(m_nClientWidth, 100, 300, 600), m_nOriginX, m_nOriginY, m_dMinViewX,
                      m_dMaxViewX, "%.1f");
    DrawLinearYLabels(style, LabelCount(m_nClientHeight, 50, 200, 400), m_nOriginX, m_nOriginY, m_dMinViewY,
                      m_dMaxViewY, "%.3f");
    LOGFONT lfGamma = s.m_lfAxis;
    lfGamma.lfHeight = std::abs(lfGamma.lfHeight) + 50;
    std::snprintf(lfGamma.lfFaceName, sizeof lfGamma.lfFaceName, "%s", "Symbol");
    const int nGammaRight = DrawCaption(*pDC, m_nOriginX, lfGamma, CString("g"));
    const char* const kKinds[] = {"ABS,", "LOG,", "REL,", "NOR,"};
    const int nType = s.m_nVariogramType;
    const CString strKind = nType >= 0 && nType < 4 ? kKinds[nType] : "";
    const int nCaptionRight =
        DrawCaption(*pDC, nGammaRight + 50, s.m_lfAxis, strKind + AssayName(s.m_nActiveItem));
    style.Text(29800, m_nOriginY - 80, TA_RIGHT | TA_BOTTOM, s.m_strXAxisTitle);
    DrawTitle(style, s.m_crTitle, s.m_strGraphTitle, nCaptionRight);
    if (s.m_bLegend == 1)
        DrawVariogramHeader(pDC, ActiveModel(), m_nOriginY + kXLabelGap + style.TextHeight());
}

void CVeltrixView::DrawHistogramGraphAxes(CDC* pDC)
{
    TraceScope trace("CVeltrixView::DrawHistogramGraphAxes(CDC *pDC)");
    const HistogramSettings& h = g_histogramSettings;
    AxisStyle style(*pDC, h.m_crAxes, h.m_crAxisText, h.m_lfAxis, h.m_lfTitle);
    DrawFrame(style, m_nOriginX, m_nOriginY);
    DrawInnerTicks(style, m_nOriginX, m_nOriginY, h.m_bGridLines == 1);
    DrawLinearXLabels(style, LabelCount(m_nClientWidth, 100, 300, 600), m_nOriginX, m_nOriginY, m_dMinViewX,
                      m_dMaxViewX, "%#03.3f", g_projectSettings.m_nHistogramScale != 0);
    DrawLinearYLabels(style, LabelCount(m_nClientHeight, 50, 200, 400), m_nOriginX, m_nOriginY, m_dMinViewY,
                      m_dMaxViewY, "%.2f");
    const int nCaptionRight = DrawCaption(*pDC, m_nOriginX, h.m_lfAxis, CString("Relative Freq"));
    style.Text(29800, m_nOriginY - 80, TA_RIGHT | TA_BOTTOM, AssayName(g_projectSettings.m_nActiveItem / 2));
    DrawTitle(style, h.m_crTitle, h.m_strTitle, nCaptionRight);
}

void CVeltrixView::DrawFrequencyGraphAxes(CDC* pDC)
{
    TraceScope trace("CVeltrixView::DrawFrequencyGraphAxes(CDC *pDC)");
    const HistogramSettings& h = g_histogramSettings;
    const ProjectSettings& s = g_projectSettings;
    AxisStyle style(*pDC, h.m_crAxes, h.m_crAxisText, h.m_lfAxis, h.m_lfTitle);
    DrawFrame(style, m_nOriginX, m_nOriginY);
    const double dPercentages[] = {0.01, 0.2, 1, 2, 5, 10, 20, 30, 50};
    const auto placeProbability = [&](double p)
    {
        double dOffset = 0.0;
        if (!HistogramSettings::ProbabilityAxisOffset(p, s.m_dZoomMinX, s.m_dZoomMaxX, dOffset) ||
            dOffset < 0 || dOffset > kFrameWidth)
            return;
        const int x = m_nOriginX + static_cast<int>(dOffset);
        style.Line(x, m_nOriginY + 400, x, m_nOriginY);
        if (h.m_bGridLines)
            style.Line(x, kFrameTop, x, m_nOriginY);
        style.Text(x, m_nOriginY + 500, TA_CENTER | TA_TOP, Formatted("%.4g", 100.0 * p));
    };
    for (const double dPercent : dPercentages)
        placeProbability(dPercent / 100.0);
    if (s.m_dZoomMaxX > 0)
        for (const double dPercent : dPercentages)
            placeProbability(1.0 - dPercent / 100.0);
    // The logarithmic scale draws its points over the view's vertical window
    // in decades, as the scattergram's logarithmic axes do.
    if (s.m_nHistogramScale != 0)
        DrawLogarithmicYAxis(style, m_nOriginX, m_nOriginY, std::max(m_dMinViewY, kSmallestLogAxisLow),
                             m_dMaxViewY, h.m_bGridLines != 0);
    else if (const int nCount = LabelCount(m_nClientHeight, 50, 200, 400); nCount >= 2)
        DrawLinearYAxis(style, nCount, m_nOriginX, m_nOriginY, m_dMinViewY, m_dMaxViewY,
                        kFrameWidth / (nCount - 1), "%.2f", h.m_bGridLines != 0);
    const int nCaptionRight = DrawCaption(*pDC, m_nOriginX, h.m_lfAxis, AssayName(s.m_nActiveItem / 2));
    style.Text(29800, m_nOriginY - 80, TA_RIGHT | TA_BOTTOM, CString("Cumulative Freq [%]"));
    DrawTitle(style, h.m_crTitle, h.m_strTitle, nCaptionRight);
}

void CVeltrixView::DrawCorrelogramGraphAxes(CDC* pDC)
{
    TraceScope trace("CVeltrixView::DrawCorrelogramGraphAxes(CDC *pDC)");
    const CorrelationSettings& c = g_correlationSettings;
    const ProjectSettings& s = g_projectSettings;
    AxisStyle style(*pDC, c.m_crAxes, c.m_crAxisText, c.m_lfAxis, c.m_lfTitle);
    DrawFrame(style, m_nOriginX, m_nOriginY);
    const int v = s.m_nActiveItem % 4;
    if (v < 2)
    {
        const int nCount = LabelCount(m_nClientWidth, 100, 300, 600);
        for (int i = 0; nCount >= 2 && i < nCount; ++i)
        {
            const int x = m_nOriginX + i * (kFrameWidth / (nCount - 1));
            style.Line(x, m_nOriginY + 400, x, m_nOriginY);
            if (c.m_bGridLines)
                style.Line(x, m_nOriginY + 500, x, kFrameTop);
            style.Text(x, m_nOriginY + 500, TA_CENTER | TA_TOP,
                       Formatted("%#03.3g", m_dMinViewX + i * (m_dMaxViewX - m_dMinViewX) / (nCount - 1)));
        }
    }
    else
        ForEachDecadeTick(std::max(s.m_dZoomMinX, kSmallestLogAxisLow),
                          std::max(s.m_dZoomMaxX, kSmallestLogAxisHigh), kFrameWidth,
                          [&](int nOffset, double dValue, int k)
                          {
                              const int x = m_nOriginX + nOffset;
                              if (x < m_nOriginX || x > kFrameRight)
                                  return;
                              style.Line(x, m_nOriginY + 400, x, m_nOriginY);
                              if (c.m_bGridLines)
                                  style.Line(x, kFrameTop, x, m_nOriginY);
                              if (k == 1)
                              {
                                  style.Line(x, m_nOriginY + 400, x, m_nOriginY + 700);
                                  style.Text(x, m_nOriginY + 800, TA_CENTER | TA_TOP,
                                             Formatted("%.4g", dValue));
                              }
                          });
    const int nCount = LabelCount(m_nClientHeight, 50, 200, 400);
    if (v % 2 == 0)
    {
        if (nCount >= 2)
            DrawLinearYAxis(style, nCount, m_nOriginX, m_nOriginY, m_dMinViewY, m_dMaxViewY,
                            (m_nOriginY - kFrameTop) / (nCount - 1), "%#03.3g", c.m_bGridLines != 0);
    }
    else
        DrawLogarithmicYAxis(style, m_nOriginX, m_nOriginY, std::max(s.m_dZoomMinY, kSmallestLogAxisLow),
                             std::max(s.m_dZoomMaxY, kSmallestLogAxisHigh), c.m_bGridLines != 0);
    const INT_PTR n = s.m_nActiveItem / 4;
    int nCaptionRight = m_nOriginX;
    if (n >= 0 && n < c.m_aCorrelations.GetSize())
    {
        nCaptionRight = DrawCaption(*pDC, m_nOriginX, c.m_lfAxis, AssayName(c.m_aCorrelations[n].m_nAssayY));
        style.Text(29800, m_nOriginY - 80, TA_RIGHT | TA_BOTTOM, AssayName(c.m_aCorrelations[n].m_nAssayX));
    }
    DrawTitle(style, c.m_crTitle, c.m_strTitle, nCaptionRight);
}
