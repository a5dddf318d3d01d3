// The active scattergram on the recording back-end: where its markers, its
// one-to-one line and its regression lines go on linear and logarithmic axes,
// in which pen, font and colour, and what is left out.
#include "statistics/CorrelationSettings.h"

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/CDC.h"
#include "platform/core/RecordingBackend.h"
#include "support/TestGlobals.h"
#include "support/core/ScattergramTestProject.h"
#include "support/core/ScreeningTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr LONG kOriginX = 4000;
constexpr LONG kOriginY = 28000;
constexpr COLORREF kMarkerColour = RGB(0, 128, 0);
constexpr COLORREF kAxesColour = RGB(0, 0, 160);

// The linear view: X 0 .. 260 at 100 logical units per unit, Y 0 .. 130 at 200.
struct View
{
    double dMinX = 0.0, dMinY = 0.0, dMaxX = 260.0, dMaxY = 130.0;
    double dScaleX = 0.01, dScaleY = 0.005;
};

POINT Linear(double x, double y)
{
    return {static_cast<LONG>(std::lround(kOriginX + 100.0 * x)),
            static_cast<LONG>(std::lround(kOriginY - 200.0 * y))};
}

// Distance from the origin of a value on a logarithmic axis over lo .. hi.
double LogPosition(double dValue, double lo, double hi)
{
    return (std::log10(dValue) - std::log10(lo)) * 26000.0 / (std::log10(hi) - std::log10(lo));
}

// A composite of two assays marked for scattergram k in the variants given.
void AddMarkedComposite(double x, double y, INT_PTR k, std::initializer_list<int> variants)
{
    Composite& composite = AddTestComposite(g_compositeSet, "P", 0.0, 0.0, 0.0, {x, y});
    for (CArray<int, int>& marks : composite.m_aScatFlags)
        marks.SetSize(k + 1);
    for (int v : variants)
        composite.m_aScatFlags[v][k] = 1;
}

void ShowItem(int nActiveItem)
{
    g_projectSettings.m_nActiveItem = nActiveItem;
    g_correlationSettings.m_nMarkerSize = 60; // 8 pixels at 96 dpi
    g_correlationSettings.m_crMarker = kMarkerColour;
    g_correlationSettings.m_crAxes = kAxesColour;
}

void Draw(RecordingBackend& rec, const View& view = View())
{
    CDC dc(rec);
    g_correlationSettings.DrawActiveCorrelation(&dc, view.dMinX, view.dMinY, view.dMaxX, view.dMaxY,
                                                view.dScaleX, view.dScaleY, kOriginX, kOriginY,
                                                g_projectSettings, g_compositeSet);
}

std::vector<POINT> MarkerCentres(const RecordingBackend& rec)
{
    std::vector<POINT> centres;
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Marker))
        centres.push_back(op.aPoints[0]);
    return centres;
}

std::vector<std::vector<POINT>> Segments(const RecordingBackend& rec)
{
    std::vector<std::vector<POINT>> segments;
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Line))
        segments.push_back(op.aPoints);
    return segments;
}

void ExpectNearPoint(const POINT& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1.0);
    EXPECT_NEAR(actual.y, y, 1.0);
}
} // namespace

TEST(CorrelationDrawPoints, MarksTheCompositesOfTheVariantInsideTheViewOrOnItsEdges)
{
    AddScattergram(0, 1);
    ShowItem(0);
    AddMarkedComposite(10.0, 20.0, 0, {0});
    AddMarkedComposite(0.0, 30.0, 0, {0});     // on the view's left edge
    AddMarkedComposite(50.0, 130.0, 0, {0});   // on its top edge
    AddMarkedComposite(50.0, 50.0, 0, {1});    // not marked for X-Y
    AddMarkedComposite(100.0, 140.0, 0, {0});  // above the view
    AddMarkedComposite(-5.0, -2.0, 0, {0});    // below it
    AddMarkedComposite(260.0, 0.0, 0, {0});    // on its lower right corner
    AddMarkedComposite(260.001, 60.0, 0, {0}); // just right of it
    AddMarkedComposite(255.5, 0.25, 0, {0});
    RecordingBackend rec;
    Draw(rec);
    EXPECT_EQ(MarkerCentres(rec),
              (std::vector<POINT>{Linear(10.0, 20.0), Linear(0.0, 30.0), Linear(50.0, 130.0),
                                  Linear(260.0, 0.0), Linear(255.5, 0.25)}));
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Marker))
    {
        EXPECT_EQ(op.strText, "!");
        EXPECT_EQ(op.state.crText, kMarkerColour);
        EXPECT_EQ(std::abs(op.state.font.lfHeight), 8);
    }
    // No switch set: no line.
    EXPECT_TRUE(rec.OpsOfKind(DrawOpKind::Line).empty());
}

TEST(CorrelationDrawPoints, ALogarithmicAxisPlacesOnlyValuesAboveZeroOverTheZoomWindow)
{
    AddScattergram(0, 1);
    ShowItem(kScatXLogY);
    g_projectSettings.m_dZoomMinY = 1.0;
    g_projectSettings.m_dZoomMaxY = 1000.0;
    AddMarkedComposite(10.0, 10.0, 0, {0, 1});
    AddMarkedComposite(20.0, 0.0, 0, {0, 1}); // marked, but without a logarithm
    AddMarkedComposite(30.0, -4.0, 0, {0, 1});
    AddMarkedComposite(40.0, 1.0, 0, {0, 1});    // on the axis' start
    AddMarkedComposite(50.0, 1000.0, 0, {0, 1}); // on the plot's top, 26000 up
    AddMarkedComposite(55.0, 1000.5, 0, {0, 1}); // above it
    AddMarkedComposite(60.0, 500.0, 0, {0});     // not marked for X-LogY
    RecordingBackend rec;
    Draw(rec);
    EXPECT_EQ(
        MarkerCentres(rec),
        (std::vector<POINT>{{5000, static_cast<LONG>(std::lround(kOriginY - LogPosition(10.0, 1.0, 1000.0)))},
                            {8000, kOriginY},
                            {9000, kOriginY - 26000}}));
}

// The samples with the extreme values of a scattergram lie on the edges of its
// window, which the assays' limits give: each variant draws them.
TEST(CorrelationDrawPoints, EveryVariantDrawsThePointsOnTheEdgesOfItsWindow)
{
    const int variants[] = {kScatXY, kScatXLogY, kScatLogXY, kScatLogXLogY};
    for (int nVariant : variants)
    {
        SCOPED_TRACE(nVariant);
        ResetTestGlobals();
        AddScattergram(0, 1);
        ShowItem(nVariant);
        // The linear window X 0.5 .. 260, Y 2 .. 130; the logarithmic one the same.
        View view;
        view.dMinX = 0.5;
        view.dMinY = 2.0;
        view.dScaleX = (view.dMaxX - view.dMinX) / 26000.0;
        view.dScaleY = (view.dMaxY - view.dMinY) / 26000.0;
        g_projectSettings.m_dZoomMinX = view.dMinX;
        g_projectSettings.m_dZoomMaxX = view.dMaxX;
        g_projectSettings.m_dZoomMinY = view.dMinY;
        g_projectSettings.m_dZoomMaxY = view.dMaxY;
        const int nMarks = ShownScatterMarks(nVariant);
        AddMarkedComposite(0.5, 2.0, 0, {nMarks});
        AddMarkedComposite(260.0, 130.0, 0, {nMarks});
        AddMarkedComposite(0.5, 130.0, 0, {nMarks});
        AddMarkedComposite(260.0, 2.0, 0, {nMarks});
        AddMarkedComposite(0.499, 50.0, 0, {nMarks});
        AddMarkedComposite(50.0, 130.01, 0, {nMarks});
        RecordingBackend rec;
        Draw(rec, view);
        const std::vector<POINT> corners = {{kOriginX, kOriginY},
                                            {kOriginX + 26000, kOriginY - 26000},
                                            {kOriginX, kOriginY - 26000},
                                            {kOriginX + 26000, kOriginY}};
        EXPECT_EQ(MarkerCentres(rec), corners);
    }
}

TEST(CorrelationDrawPoints, ActiveItemSixIsTheSecondScattergramInItsLogXYVariant)
{
    AddTestAssays(g_projectSettings, 3);
    AddScattergram(0, 1);
    AddScattergram(2, 1);
    ShowItem(6);
    g_correlationSettings.m_nMarkerType = 13;
    g_projectSettings.m_dZoomMinX = 1.0;
    g_projectSettings.m_dZoomMaxX = 100.0;
    for (double x : {5.0, 50.0})
    {
        Composite& composite = AddTestComposite(g_compositeSet, "P", 0.0, 0.0, 0.0, {999.0, 40.0, x});
        for (CArray<int, int>& marks : composite.m_aScatFlags)
            marks.SetSize(2);
        composite.m_aScatFlags[kScatLogXY][1] = 1;
    }
    RecordingBackend rec;
    Draw(rec);
    const std::vector<POINT> centres = MarkerCentres(rec);
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_EQ(centres[0], (POINT{static_cast<LONG>(std::lround(kOriginX + LogPosition(5.0, 1.0, 100.0))),
                                 Linear(0.0, 40.0).y}));
    EXPECT_EQ(centres[1].x, static_cast<LONG>(std::lround(kOriginX + LogPosition(50.0, 1.0, 100.0))));
    EXPECT_EQ(rec.OpsOfKind(DrawOpKind::Marker)[0].strText, "/"); // type 13, "X"
}

TEST(CorrelationDrawPoints, ALogarithmicWindowIsAtLeastAThousandthToAHundredth)
{
    AddScattergram(0, 1);
    ShowItem(kScatXLogY);
    g_projectSettings.m_dZoomMinY = 0.0;
    g_projectSettings.m_dZoomMaxY = 0.005;
    AddMarkedComposite(10.0, 0.005, 0, {1});
    RecordingBackend rec;
    Draw(rec);
    // 0.005 lies log10(5) of the two decades 0.001 .. 0.01 up the axis.
    EXPECT_EQ(
        MarkerCentres(rec),
        (std::vector<POINT>{{5000, static_cast<LONG>(std::lround(kOriginY - std::log10(5.0) * 26000.0))}}));
}

TEST(CorrelationDrawOneToOneLine, RunsFromTheSmallerMinimumToTheLargerMaximumCutToThePlot)
{
    AddScattergram(0, 1);
    ShowItem(0);
    g_correlationSettings.m_bOneToOneLine = 1;
    RecordingBackend rec;
    Draw(rec);
    // (0, 0) to (260, 260), cut at the top of the view where y = 130.
    EXPECT_EQ(Segments(rec), (std::vector<std::vector<POINT>>{{Linear(0, 0), Linear(130, 130)}}));
    EXPECT_EQ(rec.Ops()[0].state.pen.nStyle, PS_DASH);
    EXPECT_EQ(rec.Ops()[0].state.pen.crColor, kAxesColour);

    for (int nVariant : {kScatXLogY, kScatLogXY})
    {
        ShowItem(nVariant);
        rec.Clear();
        Draw(rec);
        EXPECT_TRUE(rec.Ops().empty()) << nVariant;
    }
}

TEST(CorrelationDrawOneToOneLine, OnTwoLogarithmicAxesGoesThroughThePlotPositionsOfItsEnds)
{
    AddScattergram(0, 1);
    ShowItem(kScatLogXLogY);
    g_correlationSettings.m_bOneToOneLine = 1;
    g_projectSettings.m_dZoomMinX = 1.0;
    g_projectSettings.m_dZoomMaxX = 1000.0;
    g_projectSettings.m_dZoomMinY = 1.0;
    g_projectSettings.m_dZoomMaxY = 100.0;
    View view{1.0, 1.0, 1000.0, 100.0, 1.0, 1.0};
    RecordingBackend rec;
    Draw(rec, view);
    // From the origin towards (26000, 39000), cut at the plot's top: 26000 up, 2/3 across.
    const std::vector<std::vector<POINT>> expected = {{{kOriginX, kOriginY}, {kOriginX + 17333, 2000}}};
    EXPECT_EQ(Segments(rec), expected);

    // A window minimum without a logarithm: the line still enters at the corner.
    view.dMinX = view.dMinY = 0.0;
    rec.Clear();
    Draw(rec, view);
    EXPECT_EQ(Segments(rec), expected);
}

TEST(CorrelationDrawRegression, DrawsTheLineSolidAndOneStandardErrorAboveAndBelowDotted)
{
    Correlation& scattergram = AddScattergram(0, 1);
    scattergram.m_dRegression[kScatXY][Correlation::kSlope] = 2.0;
    scattergram.m_dRegression[kScatXY][Correlation::kIntercept] = 1.0;
    scattergram.m_dRegression[kScatXY][Correlation::kCorrelation] = 0.8;
    scattergram.m_dStats[Correlation::kStatsY + 2] = 5.0;
    ShowItem(0);
    g_correlationSettings.m_bRegressionLines = 1;
    RecordingBackend rec;
    Draw(rec);
    // y = 2x + 1 across 0 .. 260, cut at y = 130; s = sqrt(1 - 0.64) x 5 = 3.
    const std::vector<std::vector<POINT>> expected = {
        {Linear(0, 1), Linear(64.5, 130)}, {Linear(0, 4), Linear(63, 130)}, {Linear(1, 0), Linear(66, 130)}};
    EXPECT_EQ(Segments(rec), expected);
    const std::vector<DrawOp> lines = rec.OpsOfKind(DrawOpKind::Line);
    EXPECT_EQ(lines[0].state.pen.nStyle, PS_SOLID);
    EXPECT_EQ(lines[1].state.pen.nStyle, PS_DOT);
    EXPECT_EQ(lines[2].state.pen.nStyle, PS_DOT);
    for (const DrawOp& op : lines)
        EXPECT_EQ(op.state.pen.crColor, kAxesColour);

    // A perfect correlation puts all three on one line.
    scattergram.m_dRegression[kScatXY][Correlation::kCorrelation] = -1.0;
    rec.Clear();
    Draw(rec);
    const std::vector<std::vector<POINT>> segments = Segments(rec);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[1], segments[0]);
    EXPECT_EQ(segments[2], segments[0]);
}

TEST(CorrelationDrawRegression, OnALogarithmicXAxisRunsFromDecadeToDecadeBeforeItIsCut)
{
    Correlation& scattergram = AddScattergram(0, 1);
    scattergram.m_dRegression[kScatLogXY][Correlation::kSlope] = 10.0;
    scattergram.m_dRegression[kScatLogXY][Correlation::kIntercept] = 5.0;
    scattergram.m_dRegression[kScatLogXY][Correlation::kCorrelation] = 1.0;
    ShowItem(kScatLogXY);
    g_correlationSettings.m_bRegressionLines = 1;
    g_projectSettings.m_dZoomMinX = 3.0;
    g_projectSettings.m_dZoomMaxX = 250.0;
    RecordingBackend rec;
    Draw(rec);
    // Y = 10 ln X + 5 from X = 1 to X = 1000, cut to the window 3 .. 250 at the plot's sides.
    const std::vector<std::vector<POINT>> segments = Segments(rec);
    ASSERT_EQ(segments.size(), 3u);
    ExpectNearPoint(segments[0][0], kOriginX, kOriginY - 200.0 * (10.0 * std::log(3.0) + 5.0));
    ExpectNearPoint(segments[0][1], kOriginX + 26000, kOriginY - 200.0 * (10.0 * std::log(250.0) + 5.0));
}

TEST(CorrelationDrawRegression, ALineWhollyOutsideThePlotDrawsNothingInEveryVariant)
{
    Correlation& scattergram = AddScattergram(0, 1);
    for (int v = 0; v < kScatVariants; ++v)
    {
        scattergram.m_dRegression[v][Correlation::kSlope] = 0.0;
        scattergram.m_dRegression[v][Correlation::kIntercept] = 1000.0; // far above every window
        scattergram.m_dRegression[v][Correlation::kCorrelation] = 1.0;
    }
    g_correlationSettings.m_bRegressionLines = 1;
    g_projectSettings.m_dZoomMinX = g_projectSettings.m_dZoomMinY = 1.0;
    g_projectSettings.m_dZoomMaxX = g_projectSettings.m_dZoomMaxY = 100.0;
    for (int v = 0; v < kScatVariants; ++v)
    {
        ShowItem(v);
        RecordingBackend rec;
        Draw(rec);
        EXPECT_TRUE(rec.Ops().empty()) << v;
    }
}

TEST(CorrelationDrawing, DrawsNothingForAScattergramTheListDoesNotHold)
{
    AddScattergram(0, 1);
    AddMarkedComposite(10.0, 20.0, 0, {0});
    g_correlationSettings.m_bOneToOneLine = 1;
    g_correlationSettings.m_bRegressionLines = 1;
    for (int nActiveItem : {4, 9, -1, -4})
    {
        ShowItem(nActiveItem);
        RecordingBackend rec;
        Draw(rec);
        EXPECT_TRUE(rec.Ops().empty()) << nActiveItem;
    }
}

TEST(CorrelationDrawing, AMarkerTypeBeyondTheListDrawsNoMarkerButTheLines)
{
    AddScattergram(0, 1);
    AddMarkedComposite(10.0, 20.0, 0, {0});
    ShowItem(0);
    g_correlationSettings.m_nMarkerType = 15;
    g_correlationSettings.m_bOneToOneLine = 1;
    RecordingBackend rec;
    Draw(rec);
    EXPECT_TRUE(rec.OpsOfKind(DrawOpKind::Marker).empty());
    EXPECT_EQ(rec.OpsOfKind(DrawOpKind::Line).size(), 1u);
}

TEST(CorrelationDrawing, GivesThePenAndFontBackAndLeavesTheMarkerTextSettings)
{
    AddScattergram(0, 1);
    ShowItem(0);
    g_correlationSettings.m_bRegressionLines = 1;
    RecordingBackend rec;
    CDC dc(rec);
    CPen* pPen = dc.GetCurrentPen();
    CFont* pFont = dc.GetCurrentFont();
    g_correlationSettings.DrawActiveCorrelation(&dc, 0.0, 0.0, 260.0, 130.0, 0.01, 0.005, kOriginX, kOriginY,
                                                g_projectSettings, g_compositeSet);
    EXPECT_EQ(dc.GetCurrentPen(), pPen);
    EXPECT_EQ(dc.GetCurrentFont(), pFont);
    EXPECT_EQ(dc.GetTextColor(), kMarkerColour);
    EXPECT_EQ(dc.GetTextAlign(), TA_CENTER | TA_TOP);
}
