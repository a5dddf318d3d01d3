// The header box below the variogram graph: the variable, the variogram kind,
// the file, the model and a legend column per direction shown.
#include "app/CVeltrixDoc.h"
#include "app/DateText.h"
#include "data/ProjectSettings.h"
#include "data/VariogramFormula.h"
#include "platform/core/CDC.h"
#include "platform/core/ScopedSelection.h"
#include "platform/core/TraceScope.h"
#include "statistics/GraphMarkers.h"
#include "view/CVeltrixView.h"
#include "view/FittedFont.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kRowGap = 50;
constexpr INT_PTR kMaxModelTerms = 6;
constexpr INT_PTR kTermsPerLine = 3;
// The bottom of the view's logical window, and the box's sides.
constexpr int kWindowBottom = 32000;
constexpr int kBoxLeft = 1000;
constexpr int kBoxRight = 31000;

// The bottom of the header's last text line, for the legend's text height F.
int HeaderTextBottom(int nOriginY, int F, INT_PTR nComponents)
{
    if (nComponents > kTermsPerLine)
        return nOriginY + 11 * F + 8 * kRowGap + 1700;
    if (nComponents > 0)
        return nOriginY + 10 * F + 7 * kRowGap + 1700;
    return nOriginY + 8 * F + 6 * kRowGap + 1700;
}

// The bottom of the box, which reaches below its last line of text.
int HeaderBoxBottom(int nOriginY, int F, INT_PTR nComponents)
{
    return std::max(std::min(nOriginY + 10950,
                             nOriginY + static_cast<int>(nComponents / 3 + 10) * F + 9 * kRowGap + 1700),
                    HeaderTextBottom(nOriginY, F, nComponents) + kRowGap / 2);
}

// The model's terms, three to a line, at most six; none without components.
std::pair<CString, CString> ModelLines(const Variogram* pModel, INT_PTR nComponents)
{
    if (nComponents <= 0)
        return {};
    CString strFirst = "Gamma = ";
    CString strSecond = "      ";
    for (INT_PTR i = 0; i < std::min(nComponents, kMaxModelTerms); ++i)
    {
        CString& strModelLine = i < kTermsPerLine ? strFirst : strSecond;
        if (i != 0 && i != kTermsPerLine)
            strModelLine += "+ ";
        strModelLine += VariogramTermText(pModel->m_aComponents[i], VariogramTermNames::Letters) + " ";
    }
    return {strFirst, strSecond};
}

// Each direction shown has a legend column this wide, in the legend font selected.
int LegendColumnWidth(const CDC& dc)
{
    return dc.GetTextExtent(CString("Direction :  ")).cx;
}

// The width of a legend column's texts, in the legend font selected.
int LegendValueWidth(const CDC& dc)
{
    return dc.GetTextExtent(CString("XXXXXXXX ")).cx;
}

bool ShowsDirection(const Direction& direction, int nAssay)
{
    return nAssay >= 0 && nAssay < direction.m_aVisible.GetSize() && direction.m_aVisible[nAssay];
}

// Whether a line at that logical height lands on the device: the window's
// last logical units may round to the row below the device's last one.
bool ShowsOnDevice(const CDC& dc, int nLogicalY)
{
    POINT pt{0, nLogicalY};
    dc.LPtoDP(&pt);
    return pt.y < dc.GetViewportOrg().y + dc.GetViewportExt().cy;
}
} // namespace

void CVeltrixView::DrawVariogramHeader(CDC* pDC, const Variogram* pModel, int nXLabelsBottom)
{
    const ProjectSettings& s = g_projectSettings;
    const INT_PTR nComponents = pModel ? pModel->m_aComponents.GetSize() : 0;
    CPen pen(PS_SOLID, 0, s.m_crLegend);
    const ScopedSelection selection(*pDC);
    const int nAssay = s.m_nActiveItem;
    const CString strAssay =
        nAssay >= 0 && nAssay < s.m_aAssays.GetSize() ? s.m_aAssays[nAssay].m_strName : "";
    const int x = m_nOriginX - 2000;
    CString strLine;
    strLine.Format("Variable  : %-24.24s", strAssay.GetString());
    const CString strVariableLine = strLine + "     Date     : " + TodayText();
    const char* const kKinds[] = {"Absolute", "Logarithmic", "Relative", "Normalized"};
    const int nType = s.m_nVariogramType;
    const CVeltrixDoc* pDocument = GetDocument();
    strLine.Format("Variogram : %-24.24s     File     : %s", nType >= 0 && nType < 4 ? kKinds[nType] : "",
                   pDocument ? pDocument->GetPathName().GetString() : "");
    const CString strFileLine = strLine;
    // Named one by one: a lambda below takes them, which a structured binding
    // cannot be for every compiler the checks use.
    const auto modelLines = ModelLines(pModel, nComponents);
    const CString& strFirst = modelLines.first;
    const CString& strSecond = modelLines.second;
    const auto nColumns =
        std::count_if(s.m_aDirections.begin(), s.m_aDirections.end(),
                      [nAssay](const Direction& direction) { return ShowsDirection(direction, nAssay); });
    // On a small window or a narrow page the stored font is made smaller until
    // every line fits: down the window, and across the box. The header hangs
    // from the origin, or lower where the X axis's labels reach further down
    // than the room the header leaves them.
    CFont legendFont;
    int F = 0;
    int nY = m_nOriginY;
    const auto fitsAcross = [&](const CString& strText)
    { return x + pDC->GetTextExtent(strText).cx + kRowGap <= kBoxRight; };
    SelectFittedFont(*pDC, s.m_lfLegend, legendFont,
                     [&]
                     {
                         F = pDC->GetTextExtent(CString("180.0  ")).cy;
                         nY = std::max(m_nOriginY, nXLabelsBottom + kRowGap - F - 1000);
                         const int nColumnsRight = m_nOriginX +
                                                   static_cast<int>(nColumns) * LegendColumnWidth(*pDC) -
                                                   2000 + LegendValueWidth(*pDC);
                         return HeaderTextBottom(nY, F, nComponents) + kRowGap <= kWindowBottom &&
                                ShowsOnDevice(*pDC, HeaderBoxBottom(nY, F, nComponents)) &&
                                fitsAcross(strVariableLine) && fitsAcross(strFileLine) &&
                                fitsAcross(strFirst) && fitsAcross(strSecond) &&
                                (nColumns == 0 || nColumnsRight + kRowGap <= kBoxRight);
                     });
    pDC->SelectObject(&pen);
    pDC->SetTextColor(s.m_crLegend);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    const int nTop = nY + F + 1000;
    const int nBottom = HeaderBoxBottom(nY, F, nComponents);
    const POINT box[] = {
        {kBoxLeft, nTop}, {kBoxRight, nTop}, {kBoxRight, nBottom}, {kBoxLeft, nBottom}, {kBoxLeft, nTop}};
    pDC->Polyline(box, 5);

    pDC->TextOut(x, nY + F + 1200, strVariableLine);
    pDC->TextOut(x, static_cast<int>(nY + 1200 + 2.1 * F), strFileLine);
    const char* const kRows[] = {"Direction :", "Azimuth   :", "Dip       :", "Tolerance :", "Lag Dist  :"};
    const auto rowY = [nY, F](int r) { return nY + (r + 3) * F + (r + 2) * kRowGap + 1700; };
    for (int r = 0; r < 5; ++r)
        pDC->TextOut(x, rowY(r), CString(kRows[r]));

    if (nComponents > 0)
    {
        pDC->TextOut(x, nY + 9 * F + 7 * kRowGap + 1700, strFirst);
        pDC->TextOut(x, nY + 10 * F + 8 * kRowGap + 1700, strSecond);
    }

    const int C = LegendColumnWidth(*pDC);
    const int D = LegendValueWidth(*pDC);
    int c = 0;
    for (const Direction& direction : s.m_aDirections)
    {
        if (!ShowsDirection(direction, nAssay))
            continue;
        ++c;
        const int nLeft = m_nOriginX + c * C;
        {
            CPen linePen(direction.m_aLineType[nAssay], 0, direction.m_aColour[nAssay]);
            const ScopedSelection lineSelection(*pDC);
            pDC->SelectObject(&linePen);
            pDC->MoveTo(nLeft - 1899, nY + 3 * F + 1600);
            pDC->LineTo(nLeft - 1899 + static_cast<int>(0.8 * D), nY + 3 * F + 1600);
        }
        if (const std::optional<char> chMarker = MarkerCharacter(direction.m_aMarkerType[nAssay] - 1))
        {
            MarkerFont markers(*pDC, direction.m_aMarkerSize[nAssay]);
            const ScopedSelection markerSelection(*pDC);
            markers.Select(direction.m_aColour[nAssay]);
            markers.Write(nLeft - 1900 + static_cast<int>(0.4 * D), nY + 3 * F + 1600, *chMarker);
        }
        pDC->SetTextColor(s.m_crLegend);
        pDC->SetTextAlign(TA_LEFT | TA_TOP);
        const double adValues[] = {direction.m_dAzimuth, direction.m_dDip, direction.m_dTolerance,
                                   direction.m_dLag};
        strLine.Format("%8.8s", direction.m_strName.GetString());
        pDC->TextOut(nLeft - 2000, rowY(0), strLine);
        for (int r = 1; r < 5; ++r)
        {
            strLine.Format("%8.2f", adValues[r - 1]);
            pDC->TextOut(nLeft - 2000, rowY(r), strLine);
        }
    }
}
