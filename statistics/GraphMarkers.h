#pragma once
// The markers of the graphs: characters of the "Veltrix" symbol font, written
// centred on their points. The histogram and scattergram graphs number their
// marker types from 0, the variogram graph from 1 (its type 0 draws none).

#include "platform/core/CFont.h"
#include "platform/core/Types.h"

#include <optional>

class CDC;

// Marker types 0 to 14: "Filled Box" ... "Bullseye".
inline constexpr int kMarkerTypeCount = 15;

// The marker font's character of marker type nType (0 to 14); none for any other type.
std::optional<char> MarkerCharacter(int nType);

// The marker font of one drawing, at a size in tenths of a point for the device context.
class MarkerFont
{
public:
    MarkerFont(CDC& dc, int nSizeTenths);
    MarkerFont(const MarkerFont&) = delete;
    MarkerFont& operator=(const MarkerFont&) = delete;

    // Selects the font, sets the text colour to the markers' and the alignment
    // the glyphs are placed by (centred, top), and measures the glyph height.
    // Declare the context's ScopedSelection after this object and call this after it.
    void Select(COLORREF crMarker);
    // Writes the glyph centred on logical x and on the logical y dY, which is
    // rounded only once the glyph's top is worked out from it.
    void Write(LONG x, double dY, char chMarker);

private:
    CDC& m_dc;
    CFont m_font;
    int m_nHalfHeight = 0;
};
