#include "platform/core/MarkerGlyphs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct GlyphCase
{
    char ch;
    MarkerGlyph glyph;
    MarkerPartKind firstKind;
    bool bFirstFilled;
    size_t nFirstPoints;
    size_t nParts;
};

// The marker characters run "!" to "-", then "/" before ".".
const GlyphCase GLYPH_CASES[] = {
    {'!', MarkerGlyph::FilledBox, MarkerPartKind::Polygon, true, 4, 1},
    {'"', MarkerGlyph::FilledDiamond, MarkerPartKind::Polygon, true, 4, 1},
    {'#', MarkerGlyph::FilledCircle, MarkerPartKind::Ellipse, true, 2, 1},
    {'$', MarkerGlyph::FilledStar, MarkerPartKind::Polygon, true, 10, 1},
    {'%', MarkerGlyph::FilledTriangle1, MarkerPartKind::Polygon, true, 3, 1},
    {'&', MarkerGlyph::FilledTriangle2, MarkerPartKind::Polygon, true, 3, 1},
    {'\'', MarkerGlyph::HollowBox, MarkerPartKind::Polygon, false, 4, 1},
    {'(', MarkerGlyph::HollowDiamond, MarkerPartKind::Polygon, false, 4, 1},
    {')', MarkerGlyph::HollowCircle, MarkerPartKind::Ellipse, false, 2, 1},
    {'*', MarkerGlyph::HollowStar, MarkerPartKind::Polygon, false, 10, 1},
    {'+', MarkerGlyph::HollowTriangle1, MarkerPartKind::Polygon, false, 3, 1},
    {',', MarkerGlyph::HollowTriangle2, MarkerPartKind::Polygon, false, 3, 1},
    {'-', MarkerGlyph::Cross, MarkerPartKind::Lines, false, 4, 1},
    {'/', MarkerGlyph::X, MarkerPartKind::Lines, false, 4, 1},
    {'.', MarkerGlyph::Bullseye, MarkerPartKind::Ellipse, false, 2, 2},
};
} // namespace

TEST(MarkerGlyphs, EachMarkerCharacterHasItsNamedShapeCentredInItsCell)
{
    const MarkerPoint centre{100, 50};
    const double cell = 20;
    for (const GlyphCase& c : GLYPH_CASES)
    {
        SCOPED_TRACE(c.ch);
        ASSERT_EQ(MarkerGlyphOf(c.ch), c.glyph);
        const auto shape = MakeMarkerShape(c.ch, centre, cell, RGB(1, 2, 3));
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->glyph, c.glyph);
        EXPECT_EQ(shape->chGlyph, c.ch);
        EXPECT_EQ(shape->crColor, RGB(1, 2, 3));
        ASSERT_EQ(shape->aParts.size(), c.nParts);
        EXPECT_EQ(shape->aParts[0].kind, c.firstKind);
        EXPECT_EQ(shape->aParts[0].bFilled, c.bFirstFilled);
        EXPECT_EQ(shape->aParts[0].aPoints.size(), c.nFirstPoints);

        // Every shape here is symmetric about its centre or a regular figure,
        // so the mean of its points is the centre; it stays within 80 % of the cell.
        double sumX = 0, sumY = 0;
        size_t n = 0;
        for (const MarkerPart& part : shape->aParts)
            for (const MarkerPoint& p : part.aPoints)
            {
                sumX += p.x;
                sumY += p.y;
                ++n;
                EXPECT_LE(std::abs(p.x - centre.x), 0.4 * cell + 1e-9);
                EXPECT_LE(std::abs(p.y - centre.y), 0.4 * cell + 1e-9);
            }
        EXPECT_NEAR(sumX / n, centre.x, 1e-9);
        EXPECT_NEAR(sumY / n, centre.y, 1e-9);
    }
}

TEST(MarkerGlyphs, TrianglesPointUpThenDownAndBullseyeHasAFilledCentre)
{
    const auto up = MakeMarkerShape('%', {0, 0}, 10, 0);
    const auto down = MakeMarkerShape('&', {0, 0}, 10, 0);
    ASSERT_TRUE(up && down);
    // Device y grows downwards: the apex of the first triangle has the smallest y.
    EXPECT_NEAR(up->aParts[0].aPoints[0].y, -4, 1e-9);
    EXPECT_NEAR(down->aParts[0].aPoints[0].y, 4, 1e-9);

    const auto bullseye = MakeMarkerShape('.', {0, 0}, 10, 0);
    ASSERT_TRUE(bullseye);
    EXPECT_FALSE(bullseye->aParts[0].bFilled);
    EXPECT_TRUE(bullseye->aParts[1].bFilled);
    EXPECT_LT(bullseye->aParts[1].aPoints[1].x, bullseye->aParts[0].aPoints[1].x);

    const auto cross = MakeMarkerShape('-', {0, 0}, 10, 0);
    ASSERT_TRUE(cross);
    const auto& p = cross->aParts[0].aPoints;
    EXPECT_EQ(p[0].y, p[1].y); // horizontal bar
    EXPECT_EQ(p[2].x, p[3].x); // vertical bar
}

TEST(MarkerGlyphs, OtherCharactersHaveNoMarker)
{
    for (char ch : {' ', '0', 'A', '\0', '~', ':'})
    {
        EXPECT_FALSE(MarkerGlyphOf(ch)) << int(ch);
        EXPECT_FALSE(MakeMarkerShape(ch, {0, 0}, 10, 0)) << int(ch);
    }
}

TEST(MarkerGlyphs, StrokeGrowsWithTheCellButNeverBelowOnePixel)
{
    EXPECT_EQ(MakeMarkerShape(')', {0, 0}, 5, 0)->dStrokeWidth, 1.0);
    EXPECT_DOUBLE_EQ(MakeMarkerShape(')', {0, 0}, 36, 0)->dStrokeWidth, 3.0);
}

TEST(MarkerGlyphs, FaceNameMatchesWithoutRegardToCase)
{
    EXPECT_TRUE(IsMarkerFontFace("Veltrix"));
    EXPECT_TRUE(IsMarkerFontFace("VELTRIX"));
    EXPECT_FALSE(IsMarkerFontFace("Veltrix2"));
    EXPECT_FALSE(IsMarkerFontFace("Courier New"));
    EXPECT_FALSE(IsMarkerFontFace(""));
    EXPECT_FALSE(IsMarkerFontFace(nullptr));
    const char unterminated[LF_FACESIZE] = {'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a',
                                            'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a',
                                            'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a'};
    EXPECT_FALSE(IsMarkerFontFace(unterminated));
}
