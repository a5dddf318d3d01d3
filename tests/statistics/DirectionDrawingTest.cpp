// The experimental variogram of a direction on the recording back-end: where
// its line, markers and pair labels go, in which pen, font and colour, and what
// is left out.
#include "data/Direction.h"

#include "data/ProjectSettings.h"
#include "platform/core/CDC.h"
#include "platform/core/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr LONG kOriginX = 4000;
constexpr LONG kOriginY = 28000;
// 100 logical units per unit of distance, 500 per unit of variogram value.
constexpr double kScaleX = 0.01;
constexpr double kScaleY = 0.002;
constexpr COLORREF kColour = RGB(200, 30, 0);

// Logical units of a data point, worked out by hand from the scales above.
POINT At(double x, double y, double dMinViewX = 0.0, double dMinViewY = 0.0)
{
    return {static_cast<LONG>(std::lround(kOriginX + (x - dMinViewX) * 100.0)),
            static_cast<LONG>(std::lround(kOriginY - (y - dMinViewY) * 500.0))};
}

// Two assays; the second shows its absolute variogram: lags 10, 20 (no pairs),
// 30 and 40 with 7, 0, 12 and 3 pairs. Its logarithmic kind has other counts.
Direction ShownDirection()
{
    Direction d(2);
    d.m_nNbLags = 4;
    d.m_bGraphPointsReady = 1;
    d.m_aGraphPoints.SetSize(Direction::kNbKinds);
    for (auto& kind : d.m_aGraphPoints)
        kind.SetSize(2);
    const double values[4][2] = {{10.0, 2.0}, {20.0, 0.0}, {30.0, 4.0}, {40.0, 5.0}};
    for (int k : {0, 1})
        for (const auto& p : values)
            d.m_aGraphPoints[k][1].Add(DPoint3D(p[0], p[1], 0.0));
    d.SizeTables(4, 2);
    const LONG pairs[4] = {7, 0, 12, 3};
    for (LONG i = 0; i < 4; ++i)
    {
        d.m_aNbPairs[i][1] = pairs[i];
        d.m_aNbLogPairs[i][1] = 100 + pairs[i];
    }
    d.m_aVisible[1] = 1;
    d.m_aColour[1] = kColour;
    d.m_aLineType[1] = 1; // dashed
    d.m_aMarkerType[1] = 3;
    d.m_aMarkerSize[1] = 60; // 8 pixels at 96 dpi
    d.m_aShowLabels[1] = 1;
    g_projectSettings.m_nActiveItem = 1;
    g_projectSettings.m_nVariogramType = 0;
    return d;
}

struct View
{
    double dMinX = 0.0, dMinY = 0.0, dMaxX = 50.0, dMaxY = 10.0;
};

// A drawing member on the project's settings; the labels' member may change
// them (their font's angle), the others only read them.
using DrawMember = int (*)(const Direction&, CDC*, const View&);

template <auto member> int DrawOnProject(const Direction& d, CDC* pDC, const View& view)
{
    return (d.*member)(pDC, view.dMinX, view.dMinY, view.dMaxX, view.dMaxY, kScaleX, kScaleY, kOriginX,
                       kOriginY, g_projectSettings);
}

constexpr DrawMember kDrawLine = &DrawOnProject<&Direction::DrawLine>;
constexpr DrawMember kDrawMarkers = &DrawOnProject<&Direction::DrawMarkers>;
constexpr DrawMember kDrawLabels = &DrawOnProject<&Direction::DrawLabels>;

int Draw(const Direction& d, DrawMember member, RecordingBackend& rec, const View& view = View())
{
    CDC dc(rec);
    return member(d, &dc, view);
}

std::vector<std::vector<POINT>> Segments(const RecordingBackend& rec)
{
    std::vector<std::vector<POINT>> segments;
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Line))
        segments.push_back(op.aPoints);
    return segments;
}
} // namespace

TEST(DirectionDrawLine, JoinsThePointsWithValuesInTheDirectionsPenFromTheFirstPointOn)
{
    const Direction d = ShownDirection();
    RecordingBackend rec;
    EXPECT_EQ(Draw(d, kDrawLine, rec), 1);
    // Nothing from the origin; the lag without pairs is bridged.
    const std::vector<std::vector<POINT>> expected = {{At(10, 2), At(30, 4)}, {At(30, 4), At(40, 5)}};
    EXPECT_EQ(Segments(rec), expected);
    for (const DrawOp& op : rec.Ops())
    {
        EXPECT_EQ(op.state.pen.nStyle, PS_DASH);
        EXPECT_EQ(op.state.pen.crColor, kColour);
    }
}

TEST(DirectionDrawLine, ClipsToTheViewAndReachesAPointOnItsEdge)
{
    const Direction d = ShownDirection();
    RecordingBackend rec;
    View view;
    view.dMaxX = 40.0;
    view.dMaxY = 4.5;
    Draw(d, kDrawLine, rec, view);
    // The last segment leaves the view at y = 4.5, x = 35.
    const std::vector<std::vector<POINT>> expected = {{At(10, 2), At(30, 4)}, {At(30, 4), At(35, 4.5)}};
    EXPECT_EQ(Segments(rec), expected);
}

TEST(DirectionDrawLine, AViewThatCutsOffTheFirstPointStillDrawsTheSegmentsAfterIt)
{
    const Direction d = ShownDirection();
    RecordingBackend rec;
    View view;
    view.dMinX = 15.0;
    Draw(d, kDrawLine, rec, view);
    // (10, 2) - (30, 4) enters the view at x = 15, y = 2.5.
    const std::vector<std::vector<POINT>> expected = {{At(15, 2.5, 15.0), At(30, 4, 15.0)},
                                                      {At(30, 4, 15.0), At(40, 5, 15.0)}};
    EXPECT_EQ(Segments(rec), expected);
}

TEST(DirectionDrawLine, LineTypeNoneDrawsWithAnInvisiblePen)
{
    Direction d = ShownDirection();
    d.m_aLineType[1] = 5;
    RecordingBackend rec;
    EXPECT_EQ(Draw(d, kDrawLine, rec), 1);
    for (const DrawOp& op : rec.Ops())
        EXPECT_EQ(op.state.pen.nStyle, PS_NULL);
}

TEST(DirectionDrawMarkers, CentresTheGlyphOnEachLagWithPairsInTheViewItsEdgesIncluded)
{
    const Direction d = ShownDirection();
    RecordingBackend rec;
    View view;
    view.dMaxX = 40.0; // the last point lies on the right edge
    EXPECT_EQ(Draw(d, kDrawMarkers, rec, view), 1);
    const std::vector<DrawOp> markers = rec.OpsOfKind(DrawOpKind::Marker);
    // The lag without pairs, at value 0 on the lower edge, has no value to mark.
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0].aPoints[0], At(10, 2));
    EXPECT_EQ(markers[1].aPoints[0], At(30, 4));
    EXPECT_EQ(markers[2].aPoints[0], At(40, 5));
    for (const DrawOp& op : markers)
    {
        EXPECT_EQ(op.strText, "#"); // type 3, "Filled Circle"
        EXPECT_EQ(op.state.crText, kColour);
        EXPECT_EQ(std::abs(op.state.font.lfHeight), 8);
    }
    // The labels go with the markers: the point on the top edge gets its count.
    rec.Clear();
    view.dMaxY = 5.0;
    Draw(d, kDrawLabels, rec, view);
    const std::vector<DrawOp> labels = rec.OpsOfKind(DrawOpKind::Text);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[2].strText, "3");

    // Points beyond the edges are left out: the view ends just before the last
    // point and starts just above the first.
    rec.Clear();
    view.dMaxX = 39.99;
    view.dMinX = 10.01;
    Draw(d, kDrawMarkers, rec, view);
    const std::vector<DrawOp> inside = rec.OpsOfKind(DrawOpKind::Marker);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].aPoints[0], At(30, 4, 10.01));

    // Nor does a lower extent under 0 give the lag without pairs a marker.
    rec.Clear();
    view = View();
    view.dMinY = -1.0;
    Draw(d, kDrawMarkers, rec, view);
    EXPECT_EQ(rec.OpsOfKind(DrawOpKind::Marker).size(), 3u);
}

TEST(DirectionDrawMarkers, TheVariogramGraphNumbersItsMarkersFromOne)
{
    Direction d = ShownDirection();
    const struct
    {
        LONG nType;
        const char* pszGlyph;
    } cases[] = {{1, "!"}, {13, "-"}, {14, "/"}, {15, "."}};
    for (const auto& c : cases)
    {
        d.m_aMarkerType[1] = c.nType;
        RecordingBackend rec;
        Draw(d, kDrawMarkers, rec);
        const std::vector<DrawOp> markers = rec.OpsOfKind(DrawOpKind::Marker);
        ASSERT_FALSE(markers.empty()) << c.nType;
        EXPECT_EQ(markers[0].strText, c.pszGlyph) << c.nType;
    }
}

TEST(DirectionDrawLabels, PlacesThePairCountsOfTheShownKindByTheProjectsChoice)
{
    const struct
    {
        int nPointLabels;
        LONG nEscapement;
        UINT nAlign;
        LONG dx, dy;
    } cases[] = {
        {0, 450, TA_LEFT | TA_TOP, 50, -50},  {1, 3250, TA_LEFT | TA_BOTTOM, 50, 50},
        {2, 0, TA_CENTER | TA_BOTTOM, 0, 75}, {3, 0, TA_CENTER | TA_TOP, 0, -75},
        {4, 0, TA_LEFT | TA_BOTTOM, 50, 50},  {5, 0, TA_RIGHT | TA_BOTTOM, -50, 50},
        {6, 0, TA_LEFT | TA_TOP, 50, -50},    {7, 0, TA_RIGHT | TA_TOP, -50, -50},
        {12, 0, TA_RIGHT | TA_TOP, -50, -50}, {-1, 0, TA_RIGHT | TA_TOP, -50, -50},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nPointLabels);
        const Direction d = ShownDirection();
        g_projectSettings.m_nPointLabels = c.nPointLabels;
        g_projectSettings.m_lfPointLabels.lfHeight = 90;
        RecordingBackend rec;
        EXPECT_EQ(Draw(d, kDrawLabels, rec), 1);
        const std::vector<DrawOp> texts = rec.OpsOfKind(DrawOpKind::Text);
        // The lag without pairs gets no label.
        ASSERT_EQ(texts.size(), 3u);
        const double points[3][2] = {{10.0, 2.0}, {30.0, 4.0}, {40.0, 5.0}};
        const char* labels[3] = {"7", "12", "3"};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(texts[i].strText, labels[i]);
            const POINT at = At(points[i][0], points[i][1]);
            EXPECT_EQ(texts[i].aPoints[0], (POINT{at.x + c.dx, at.y + c.dy}));
            EXPECT_EQ(texts[i].state.nTextAlign, c.nAlign);
            EXPECT_EQ(texts[i].state.font.lfEscapement, c.nEscapement);
            EXPECT_EQ(texts[i].state.crText, kColour);
            EXPECT_EQ(std::abs(texts[i].state.font.lfHeight), 12); // 9 points at 96 dpi
        }
        // The angle stays in the project's font.
        EXPECT_EQ(g_projectSettings.m_lfPointLabels.lfEscapement, c.nEscapement);
        EXPECT_EQ(g_projectSettings.m_lfPointLabels.lfOrientation, c.nEscapement);
    }
}

TEST(DirectionDrawLabels, TruncateTheirPositionWithoutRoundingAndTakeTheKindsCounts)
{
    const Direction d = ShownDirection();
    g_projectSettings.m_nVariogramType = 1;
    g_projectSettings.m_nPointLabels = 2;
    RecordingBackend rec;
    CDC dc(rec);
    // 3.07 logical units per unit of distance and 7.1 per unit of value: the
    // first label lies 30.7 right of the origin and 14.2 - 75 = -60.8 above it,
    // which rounding would make 31 and 61 below.
    d.DrawLabels(&dc, 0.0, 0.0, 50.0, 10.0, 1.0 / 3.07, 1.0 / 7.1, kOriginX, kOriginY, g_projectSettings);
    const std::vector<DrawOp> texts = rec.OpsOfKind(DrawOpKind::Text);
    // Every logarithmic lag has pairs, the one at value 0 on the lower edge too.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].strText, "100");
    EXPECT_EQ(texts[0].strText, "107");
    EXPECT_EQ(texts[0].aPoints[0], (POINT{kOriginX + 30, kOriginY + 60}));
}

TEST(DirectionDrawing, DrawsNothingForWhatTheDirectionDoesNotShowOrHave)
{
    const struct
    {
        const char* pszCase;
        void (*change)(Direction&);
    } cases[] = {
        {"hidden for the assay", [](Direction& d) { d.m_aVisible[1] = 0; }},
        {"points not ready", [](Direction& d) { d.m_bGraphPointsReady = 0; }},
        {"no points of the assay", [](Direction& d) { d.m_aGraphPoints[0][1].RemoveAll(); }},
        {"assay beyond the direction's", [](Direction&) { g_projectSettings.m_nActiveItem = 2; }},
        {"negative assay", [](Direction&) { g_projectSettings.m_nActiveItem = -1; }},
        {"kind beyond the four", [](Direction&) { g_projectSettings.m_nVariogramType = 4; }},
        {"negative kind", [](Direction&) { g_projectSettings.m_nVariogramType = -1; }},
        {"kind without points", [](Direction&) { g_projectSettings.m_nVariogramType = 2; }},
        {"fewer than three kinds", [](Direction& d) { d.m_aGraphPoints.SetSize(2); }},
        {"display arrays too short", [](Direction& d) { d.m_aShowLabels.SetSize(1); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Direction d = ShownDirection();
        c.change(d);
        RecordingBackend rec;
        EXPECT_EQ(Draw(d, kDrawLine, rec), 0);
        EXPECT_EQ(Draw(d, kDrawMarkers, rec), 0);
        EXPECT_EQ(Draw(d, kDrawLabels, rec), 0);
        EXPECT_TRUE(rec.Ops().empty());
    }
}

TEST(DirectionDrawing, EachMemberLeavesOutWhatItsOwnStyleTurnsOffOrCannotDraw)
{
    const struct
    {
        const char* pszCase;
        void (*change)(Direction&);
        DrawMember member;
    } cases[] = {
        {"marker type 0 with a size", [](Direction& d) { d.m_aMarkerType[1] = 0; }, kDrawMarkers},
        {"marker type beyond the list", [](Direction& d) { d.m_aMarkerType[1] = 16; }, kDrawMarkers},
        {"labels off", [](Direction& d) { d.m_aShowLabels[1] = 0; }, kDrawLabels},
        {"line type beyond the list", [](Direction& d) { d.m_aLineType[1] = 9; }, kDrawLine},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Direction d = ShownDirection();
        c.change(d);
        RecordingBackend rec;
        EXPECT_EQ(Draw(d, c.member, rec), 0);
        EXPECT_TRUE(rec.Ops().empty());
    }
}

TEST(DirectionDrawing, LagsBeyondThePointsOrThePairCountsAreLeftOut)
{
    Direction d = ShownDirection();
    d.m_nNbLags = 9;         // more lags than points
    d.m_aNbPairs.SetSize(3); // no count for the last lag
    RecordingBackend rec;
    EXPECT_EQ(Draw(d, kDrawLine, rec), 1);
    EXPECT_EQ(rec.OpsOfKind(DrawOpKind::Line).size(), 2u);
    // The lags with pairs: the last has no count, and neither marker nor label.
    rec.Clear();
    EXPECT_EQ(Draw(d, kDrawMarkers, rec), 1);
    EXPECT_EQ(rec.OpsOfKind(DrawOpKind::Marker).size(), 2u);
    rec.Clear();
    EXPECT_EQ(Draw(d, kDrawLabels, rec), 1);
    EXPECT_EQ(rec.OpsOfKind(DrawOpKind::Text).size(), 2u);

    // Fewer lags than points: only the first ones.
    d.m_nNbLags = 1;
    rec.Clear();
    Draw(d, kDrawMarkers, rec);
    EXPECT_EQ(rec.OpsOfKind(DrawOpKind::Marker).size(), 1u);
}

TEST(DirectionDrawing, EachMemberGivesTheContextItsPenAndFontBack)
{
    const Direction d = ShownDirection();
    RecordingBackend rec;
    CDC dc(rec);
    CPen* pPen = dc.GetCurrentPen();
    CFont* pFont = dc.GetCurrentFont();
    for (DrawMember member : {kDrawLine, kDrawMarkers, kDrawLabels})
    {
        member(d, &dc, View());
        EXPECT_EQ(dc.GetCurrentPen(), pPen);
        EXPECT_EQ(dc.GetCurrentFont(), pFont);
    }
}
