#pragma once
// The graph markers. They are the characters "!" to "-", then "/" and ".", of a
// symbol font named "Veltrix" that does not exist here, so text in that face is
// drawn as vector shapes, one named shape per marker character. Every drawing
// back-end receives the same shapes from here.

#include "platform/core/Types.h"

#include <optional>
#include <vector>

// Face name of the marker font (matched without regard to case, as font names are).
inline constexpr const char MARKER_FONT_FACE[] = "Veltrix";

bool IsMarkerFontFace(const char* pszFaceName);

// In the order of the characters "!" (33) to "-" (45), then "/" (47) and "." (46).
enum class MarkerGlyph
{
    FilledBox,
    FilledDiamond,
    FilledCircle,
    FilledStar,
    FilledTriangle1, // pointing up
    FilledTriangle2, // pointing down
    HollowBox,
    HollowDiamond,
    HollowCircle,
    HollowStar,
    HollowTriangle1,
    HollowTriangle2,
    Cross, // upright, "+"
    X,     // diagonal
    Bullseye,
};

// The marker drawn for a character of the marker font; nothing for any other character.
std::optional<MarkerGlyph> MarkerGlyphOf(char ch);

struct MarkerPoint
{
    double x = 0;
    double y = 0;
};

enum class MarkerPartKind
{
    Polygon, // aPoints: the vertices
    Ellipse, // aPoints: two opposite corners of the bounding box
    Lines,   // aPoints: the two ends of each segment, in pairs
};

struct MarkerPart
{
    MarkerPartKind kind = MarkerPartKind::Polygon;
    bool bFilled = false;
    std::vector<MarkerPoint> aPoints;
};

// One marker glyph in device pixels (y grows downwards), drawn in one colour:
// filled parts are filled and outlined, the others outlined with dStrokeWidth.
struct MarkerShape
{
    char chGlyph = 0;
    MarkerGlyph glyph = MarkerGlyph::FilledBox;
    MarkerPoint ptCentre;
    double dCellSize = 0;
    double dStrokeWidth = 1;
    COLORREF crColor = 0;
    std::vector<MarkerPart> aParts;
};

// The shape of character ch centred on ptCentre in a square character cell of
// dCellSize pixels (the font height); it spans 80 % of the cell. Nothing for a
// character without a marker.
std::optional<MarkerShape> MakeMarkerShape(char ch, MarkerPoint ptCentre, double dCellSize, COLORREF crColor);
