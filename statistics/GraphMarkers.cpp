#include "statistics/GraphMarkers.h"

#include "platform/core/CDC.h"
#include "platform/core/MarkerGlyphs.h"
#include "statistics/GraphMapping.h"

namespace
{
// "/" (the X) comes before "." (the bullseye).
constexpr char kMarkerCharacters[kMarkerTypeCount + 1] = "!\"#$%&'()*+,-/.";
} // namespace

std::optional<char> MarkerCharacter(int nType)
{
    if (nType < 0 || nType >= kMarkerTypeCount)
        return std::nullopt;
    return kMarkerCharacters[nType];
}

MarkerFont::MarkerFont(CDC& dc, int nSizeTenths) : m_dc(dc)
{
    m_font.CreatePointFont(nSizeTenths, MARKER_FONT_FACE, &dc);
}

void MarkerFont::Select(COLORREF crMarker)
{
    m_dc.SelectObject(&m_font);
    m_dc.SetTextColor(crMarker);
    m_dc.SetTextAlign(TA_CENTER | TA_TOP);
    m_nHalfHeight = m_dc.GetTextExtent("!", 1).cy / 2;
}

void MarkerFont::Write(LONG x, double dY, char chMarker)
{
    m_dc.TextOut(x, TruncatedCoordinate(dY - m_nHalfHeight + 0.5), &chMarker, 1);
}
