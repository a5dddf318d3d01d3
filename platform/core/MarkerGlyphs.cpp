#include "platform/core/MarkerGlyphs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numbers>

namespace
{
// The marker characters in MarkerGlyph order: "/" comes before ".".
constexpr const char MARKER_CHARACTERS[] = "!\"#$%&'()*+,-/.";

// Parts in units of the shape's radius r (40 % of the cell), y downwards.
struct UnitPoint
{
    double x;
    double y;
};

std::vector<UnitPoint> RegularPolygon(int nVertices, double dRadius, double dFirstAngle)
{
    std::vector<UnitPoint> points;
    for (int i = 0; i < nVertices; ++i)
    {
        const double angle = dFirstAngle + 2 * std::numbers::pi * i / nVertices;
        points.push_back({dRadius * std::cos(angle), dRadius * std::sin(angle)});
    }
    return points;
}

std::vector<UnitPoint> Star()
{
    std::vector<UnitPoint> points;
    for (int i = 0; i < 10; ++i)
    {
        const double radius = i % 2 == 0 ? 1.0 : 0.4;
        const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

struct UnitPart
{
    MarkerPartKind kind;
    bool bFilled;
    std::vector<UnitPoint> aPoints;
};

UnitPart Polygon(bool bFilled, std::vector<UnitPoint> points)
{
    return {MarkerPartKind::Polygon, bFilled, std::move(points)};
}

UnitPart Circle(bool bFilled, double dRadius)
{
    return {MarkerPartKind::Ellipse, bFilled, {{-dRadius, -dRadius}, {dRadius, dRadius}}};
}

std::vector<UnitPart> UnitParts(MarkerGlyph glyph)
{
    const double up = -std::numbers::pi / 2;
    const std::vector<UnitPoint> box{{-0.8, -0.8}, {0.8, -0.8}, {0.8, 0.8}, {-0.8, 0.8}};
    const std::vector<UnitPoint> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    switch (glyph)
    {
    case MarkerGlyph::FilledBox:
        return {Polygon(true, box)};
    case MarkerGlyph::FilledDiamond:
        return {Polygon(true, diamond)};
    case MarkerGlyph::FilledCircle:
        return {Circle(true, 0.9)};
    case MarkerGlyph::FilledStar:
        return {Polygon(true, Star())};
    case MarkerGlyph::FilledTriangle1:
        return {Polygon(true, RegularPolygon(3, 1.0, up))};
    case MarkerGlyph::FilledTriangle2:
        return {Polygon(true, RegularPolygon(3, 1.0, -up))};
    case MarkerGlyph::HollowBox:
        return {Polygon(false, box)};
    case MarkerGlyph::HollowDiamond:
        return {Polygon(false, diamond)};
    case MarkerGlyph::HollowCircle:
        return {Circle(false, 0.9)};
    case MarkerGlyph::HollowStar:
        return {Polygon(false, Star())};
    case MarkerGlyph::HollowTriangle1:
        return {Polygon(false, RegularPolygon(3, 1.0, up))};
    case MarkerGlyph::HollowTriangle2:
        return {Polygon(false, RegularPolygon(3, 1.0, -up))};
    case MarkerGlyph::Cross:
        return {{MarkerPartKind::Lines, false, {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}};
    case MarkerGlyph::X:
        return {{MarkerPartKind::Lines, false, {{-0.8, -0.8}, {0.8, 0.8}, {-0.8, 0.8}, {0.8, -0.8}}}};
    case MarkerGlyph::Bullseye:
        return {Circle(false, 0.9), Circle(true, 0.35)};
    }
    return {};
}
} // namespace

bool IsMarkerFontFace(const char* pszFaceName)
{
    if (!pszFaceName)
        return false;
    const size_t length = strnlen(pszFaceName, LF_FACESIZE);
    if (length != std::strlen(MARKER_FONT_FACE))
        return false;
    return std::equal(pszFaceName, pszFaceName + length, MARKER_FONT_FACE,
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

std::optional<MarkerGlyph> MarkerGlyphOf(char ch)
{
    if (ch == '\0')
        return std::nullopt;
    const char* pFound = std::strchr(MARKER_CHARACTERS, ch);
    if (!pFound)
        return std::nullopt;
    return static_cast<MarkerGlyph>(pFound - MARKER_CHARACTERS);
}

std::optional<MarkerShape> MakeMarkerShape(char ch, MarkerPoint ptCentre, double dCellSize, COLORREF crColor)
{
    const auto glyph = MarkerGlyphOf(ch);
    if (!glyph)
        return std::nullopt;
    MarkerShape shape;
    shape.chGlyph = ch;
    shape.glyph = *glyph;
    shape.ptCentre = ptCentre;
    shape.dCellSize = dCellSize;
    shape.dStrokeWidth = std::max(1.0, dCellSize / 12);
    shape.crColor = crColor;
    const double radius = 0.4 * dCellSize;
    for (const UnitPart& unitPart : UnitParts(*glyph))
    {
        MarkerPart part{unitPart.kind, unitPart.bFilled, {}};
        for (const UnitPoint& p : unitPart.aPoints)
            part.aPoints.push_back({ptCentre.x + radius * p.x, ptCentre.y + radius * p.y});
        shape.aParts.push_back(std::move(part));
    }
    return shape;
}
