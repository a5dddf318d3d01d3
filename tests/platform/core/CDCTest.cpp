#include "platform/core/CDC.h"
#include "platform/core/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class CDCTest : public testing::Test
{
protected:
    // The graph view's mapping: a 32000 x 32000 window over an 800 x 600 client area.
    void SetViewMapping()
    {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowOrg(0, 0);
        dc.SetWindowExt(32000, 32000);
        dc.SetViewportOrg(0, 0);
        dc.SetViewportExt(800, 600);
    }

    RecordingBackend backend;
    CDC dc{backend};
};

struct MappingCase
{
    const char* name;
    int nMapMode;
    POINT ptWindowOrg;
    SIZE sizeWindowExt;
    POINT ptViewportOrg;
    SIZE sizeViewportExt;
    POINT ptLogical;
    POINT ptDevice; // worked out by hand: (L - window org) * viewport ext / window ext + viewport org
};

const MappingCase MAPPING_CASES[] = {
    {"TextModeAddsOrigins", MM_TEXT, {10, 20}, {1, 1}, {100, 200}, {1, 1}, {5, 5}, {95, 185}},
    {"TextModeIgnoresExtents", MM_TEXT, {0, 0}, {3, 3}, {0, 0}, {5, 5}, {7, -8}, {7, -8}},
    {"ViewFrameCorner",
     MM_ANISOTROPIC,
     {0, 0},
     {32000, 32000},
     {0, 0},
     {800, 600},
     {4000, 28000},
     {100, 525}},
    // 1950 * 600 / 32000 = 36.5625
    {"ViewTitleRoundsToNearest",
     MM_ANISOTROPIC,
     {0, 0},
     {32000, 32000},
     {0, 0},
     {800, 600},
     {16000, 1950},
     {400, 37}},
    {"FlippedYOrigin", MM_ANISOTROPIC, {0, 0}, {1000, 1000}, {0, 500}, {500, -500}, {0, 0}, {0, 500}},
    {"FlippedYInside", MM_ANISOTROPIC, {0, 0}, {1000, 1000}, {0, 500}, {500, -500}, {200, 300}, {100, 350}},
    {"FlippedYFarCorner",
     MM_ANISOTROPIC,
     {0, 0},
     {1000, 1000},
     {0, 500},
     {500, -500},
     {1000, 1000},
     {500, 0}},
    // (150 - 100) * 400 / 200 + 50 = 150; (120 - 100) * -100 / 100 + 50 = 30
    {"BothOriginsAndFlip",
     MM_ANISOTROPIC,
     {100, 100},
     {200, 100},
     {50, 50},
     {400, -100},
     {150, 120},
     {150, 30}},
    // 1 / 3 = 0.33 and 2 / 3 = 0.67
    {"ShrinkingRounds", MM_ANISOTROPIC, {0, 0}, {3, 3}, {0, 0}, {1, 1}, {1, 2}, {0, 1}},
    {"NegativeLogical", MM_ANISOTROPIC, {0, 0}, {10, 10}, {0, 0}, {20, -20}, {-3, -4}, {-6, 8}},
};

class CDCMapping : public testing::TestWithParam<MappingCase>
{
};
} // namespace

TEST_P(CDCMapping, LogicalPointsMapAsTheGraphicsInterfaceDoes)
{
    const MappingCase& c = GetParam();
    RecordingBackend backend;
    CDC dc(backend);
    dc.SetMapMode(c.nMapMode);
    dc.SetWindowOrg(c.ptWindowOrg.x, c.ptWindowOrg.y);
    dc.SetWindowExt(c.sizeWindowExt.cx, c.sizeWindowExt.cy);
    dc.SetViewportOrg(c.ptViewportOrg.x, c.ptViewportOrg.y);
    dc.SetViewportExt(c.sizeViewportExt.cx, c.sizeViewportExt.cy);

    POINT point = c.ptLogical;
    dc.LPtoDP(&point);
    EXPECT_EQ(point.x, c.ptDevice.x);
    EXPECT_EQ(point.y, c.ptDevice.y);

    // Drawing goes through the same mapping.
    dc.MoveTo(c.ptLogical);
    dc.LineTo(c.ptLogical);
    ASSERT_EQ(backend.Ops().size(), 1u);
    EXPECT_TRUE(backend.Ops()[0].aPoints[1] == c.ptDevice);
}

INSTANTIATE_TEST_SUITE_P(Cases, CDCMapping, testing::ValuesIn(MAPPING_CASES),
                         [](const testing::TestParamInfo<MappingCase>& caseInfo)
                         { return caseInfo.param.name; });

TEST_F(CDCTest, DeviceToLogicalInvertsTheFlippedMapping)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportOrg(0, 500);
    dc.SetViewportExt(500, -500);
    POINT points[2] = {{100, 350}, {500, 0}};
    dc.DPtoLP(points, 2);
    EXPECT_TRUE(points[0] == (POINT{200, 300}));
    EXPECT_TRUE(points[1] == (POINT{1000, 1000}));

    // Distances stay positive whatever the direction of the axis.
    SIZE size{100, 100};
    dc.LPtoDP(&size);
    EXPECT_EQ(size.cx, 50);
    EXPECT_EQ(size.cy, 50);
    dc.DPtoLP(&size);
    EXPECT_EQ(size.cx, 100);
    EXPECT_EQ(size.cy, 100);

    // A dragged rectangle comes back in logical units.
    RECT rect{0, 0, 250, 250};
    dc.DPtoLP(&rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 1000);
    EXPECT_EQ(rect.right, 500);
    EXPECT_EQ(rect.bottom, 500);
}

TEST_F(CDCTest, ZeroExtentsAreRefusedAndModesReportTheirPrevious)
{
    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    dc.SetWindowExt(100, 200);
    const CSize previous = dc.SetWindowExt(0, 50);
    EXPECT_EQ(previous, CSize(100, 200));
    EXPECT_EQ(dc.GetWindowExt(), CSize(100, 200));
    dc.SetViewportExt(10, 0);
    EXPECT_EQ(dc.GetViewportExt(), CSize(1, 1));
    EXPECT_EQ(dc.SetMapMode(12345), 0);
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
    // Back to MM_TEXT the extents are 1:1 again.
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
}

TEST_F(CDCTest, SelectObjectReturnsThePreviousObjectAndSelectingItBackRestores)
{
    CPen* pDefaultPen = dc.GetCurrentPen();
    ASSERT_NE(pDefaultPen, nullptr);
    CPen dashed(PS_DASH, 0, RGB(10, 20, 30));
    CPen dotted(PS_DOT, 0, RGB(40, 50, 60));
    EXPECT_EQ(dc.SelectObject(&dashed), pDefaultPen);
    EXPECT_EQ(dc.SelectObject(&dotted), &dashed);
    dc.LineTo(1, 1);
    EXPECT_EQ(dc.SelectObject(&dashed), &dotted);
    dc.SelectObject(pDefaultPen);
    dc.LineTo(2, 2);

    const auto& ops = backend.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].state.pen.nStyle, PS_DOT);
    EXPECT_EQ(ops[0].state.pen.crColor, RGB(40, 50, 60));
    EXPECT_EQ(ops[1].state.pen.nStyle, PS_SOLID);
    EXPECT_EQ(ops[1].state.pen.crColor, RGB(0, 0, 0));

    // Fonts and brushes the same way; the context's own font is readable.
    CFont font;
    font.CreatePointFont(100, "Courier New", &dc);
    CFont* pOldFont = dc.SelectObject(&font);
    ASSERT_NE(pOldFont, nullptr);
    EXPECT_STREQ(pOldFont->GetLogFont().lfFaceName, "System");
    EXPECT_EQ(dc.SelectObject(pOldFont), &font);
    CBrush brush(RGB(1, 1, 1));
    CBrush* pOldBrush = dc.SelectObject(&brush);
    EXPECT_EQ(dc.SelectObject(pOldBrush), &brush);
}

TEST_F(CDCTest, AnUncreatedOrRefusedObjectChangesNothing)
{
    CPen uncreated;
    EXPECT_EQ(dc.SelectObject(&uncreated), nullptr);
    CPen badStyle;
    EXPECT_FALSE(badStyle.CreatePen(9, 0, RGB(1, 2, 3)));
    EXPECT_EQ(dc.SelectObject(&badStyle), nullptr);
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
    dc.LineTo(5, 5);
    EXPECT_EQ(backend.Ops()[0].state.pen.nStyle, PS_SOLID);
}

TEST_F(CDCTest, AttributesReachTheRecordedOps)
{
    SetViewMapping();
    CPen pen(PS_DASHDOT, 80, RGB(200, 0, 0)); // 80 * 800 / 32000 = 2 pixels
    CBrush brush(RGB(0, 200, 0));
    LOGFONT logFont;
    logFont.lfHeight = 100;
    logFont.lfEscapement = 450;
    logFont.lfOrientation = 450;
    SetFaceName(logFont, "Courier New");
    CFont font;
    font.CreatePointFontIndirect(&logFont, &dc);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(0, 0, 200));
    dc.SetBkColor(RGB(9, 9, 9));
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetTextAlign(TA_RIGHT | TA_BOTTOM), TA_LEFT | TA_TOP);

    dc.Rectangle(4000, 2000, 30000, 28000);
    dc.TextOut(16000, 1950, CString("Title"));

    const auto& ops = backend.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOpKind::Rectangle);
    EXPECT_TRUE(ops[0].aPoints[0] == (POINT{100, 38}));
    EXPECT_TRUE(ops[0].aPoints[1] == (POINT{750, 525}));
    EXPECT_EQ(ops[0].state.pen.nStyle, PS_DASHDOT);
    EXPECT_EQ(ops[0].state.pen.nWidth, 2);
    EXPECT_EQ(ops[0].state.pen.crColor, RGB(200, 0, 0));
    EXPECT_EQ(ops[0].state.brush.nStyle, BS_SOLID);
    EXPECT_EQ(ops[0].state.brush.crColor, RGB(0, 200, 0));

    const DrawOp& text = ops[1];
    EXPECT_EQ(text.kind, DrawOpKind::Text);
    EXPECT_EQ(text.strText, "Title");
    EXPECT_TRUE(text.aPoints[0] == (POINT{400, 37}));
    EXPECT_STREQ(text.state.font.lfFaceName, "Courier New");
    // 10 points at 96 dpi: 13 pixels, whatever the mapping.
    EXPECT_EQ(text.state.font.lfHeight, -13);
    EXPECT_EQ(text.state.font.lfEscapement, 450);
    EXPECT_EQ(text.state.crText, RGB(0, 0, 200));
    EXPECT_EQ(text.state.crBk, RGB(9, 9, 9));
    EXPECT_EQ(text.state.nBkMode, TRANSPARENT);
    EXPECT_EQ(text.state.nTextAlign, TA_RIGHT | TA_BOTTOM);
}

TEST_F(CDCTest, LinesRunFromTheCurrentPosition)
{
    EXPECT_TRUE(dc.MoveTo(10, 20) == (POINT{0, 0}));
    dc.LineTo(30, 40);
    dc.LineTo(50, 20);
    EXPECT_TRUE(dc.GetCurrentPosition() == (POINT{50, 20}));
    const POINT polyline[3] = {{0, 0}, {5, 0}, {5, 5}};
    EXPECT_TRUE(dc.Polyline(polyline, 3));
    EXPECT_FALSE(dc.Polyline(polyline, 1));
    EXPECT_TRUE(dc.Polygon(polyline, 3));

    const auto& ops = backend.Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_TRUE(ops[0].aPoints[0] == (POINT{10, 20}));
    EXPECT_TRUE(ops[0].aPoints[1] == (POINT{30, 40}));
    EXPECT_TRUE(ops[1].aPoints[0] == (POINT{30, 40}));
    EXPECT_EQ(ops[2].kind, DrawOpKind::Polyline);
    EXPECT_EQ(ops[2].aPoints.size(), 3u);
    EXPECT_EQ(ops[3].kind, DrawOpKind::Polygon);
}

TEST_F(CDCTest, FiguresAreNormalisedOnAFlippedAxis)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportOrg(0, 100);
    dc.SetViewportExt(100, -100);
    dc.Ellipse(10, 10, 30, 40);
    const DrawOp& op = backend.Ops().at(0);
    EXPECT_EQ(op.kind, DrawOpKind::Ellipse);
    EXPECT_TRUE(op.aPoints[0] == (POINT{10, 60}));
    EXPECT_TRUE(op.aPoints[1] == (POINT{30, 90}));
}

TEST_F(CDCTest, FillsUseTheirOwnColourAndFillSolidRectKeepsItAsBackground)
{
    dc.FillSolidRect(0, 0, 32, 16, RGB(7, 8, 9));
    EXPECT_EQ(dc.GetBkColor(), RGB(7, 8, 9));
    CBrush white(RGB(255, 255, 255));
    const RECT rect{1, 2, 3, 4};
    dc.FillRect(&rect, &white);
    CBrush hollow;
    hollow.CreateStockObject(HOLLOW_BRUSH);
    dc.FillRect(&rect, &hollow);

    const auto fills = backend.OpsOfKind(DrawOpKind::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].crFill, RGB(7, 8, 9));
    EXPECT_TRUE(fills[0].aPoints[1] == (POINT{32, 16}));
    EXPECT_EQ(fills[1].crFill, RGB(255, 255, 255));
}

TEST_F(CDCTest, SaveAndRestoreBringBackMappingObjectsAndColours)
{
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
    dc.SelectObject(&red);
    dc.SetTextColor(RGB(1, 1, 1));
    const int nFirst = dc.SaveDC();
    EXPECT_EQ(nFirst, 1);

    SetViewMapping();
    dc.SelectObject(&blue);
    dc.SetTextColor(RGB(2, 2, 2));
    dc.IntersectClipRect(0, 0, 100, 100);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetTextColor(RGB(3, 3, 3));

    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetTextColor(), RGB(2, 2, 2));
    EXPECT_EQ(dc.GetCurrentPen(), &blue);

    EXPECT_TRUE(dc.RestoreDC(nFirst));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 1, 1));
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    dc.LineTo(10, 10);
    EXPECT_FALSE(backend.Ops().at(0).state.bClip);
    EXPECT_EQ(backend.Ops().at(0).state.pen.crColor, RGB(255, 0, 0));

    // Nothing left to restore.
    EXPECT_FALSE(dc.RestoreDC(-1));
    EXPECT_FALSE(dc.RestoreDC(0));
    EXPECT_FALSE(dc.RestoreDC(5));
}

TEST_F(CDCTest, TextExtentIsMeasuredInDevicePixelsAndGivenInLogicalUnits)
{
    SetViewMapping();
    CFont font;
    LOGFONT logFont;
    logFont.lfHeight = -375; // 375 * 600 / 32000 = 7.03 -> 7 pixels
    SetFaceName(logFont, "Courier New");
    font.CreateFontIndirect(&logFont);
    dc.SelectObject(&font);
    // The recording measures 7 / 2 per character: 4 characters 14 x 7 pixels.
    const CSize size = dc.GetTextExtent("test", 4);
    EXPECT_EQ(size.cx, 560); // 14 * 32000 / 800
    EXPECT_EQ(size.cy, 373); // 7 * 32000 / 600 = 373.3
}

TEST_F(CDCTest, ClipRectanglesIntersectAndCanBeRemoved)
{
    SetViewMapping();
    EXPECT_EQ(dc.IntersectClipRect(4000, 2000, 30000, 28000), SIMPLEREGION);
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 16000, 16000), SIMPLEREGION);
    dc.LineTo(1, 1);
    EXPECT_EQ(dc.IntersectClipRect(20000, 20000, 32000, 32000), NULLREGION);
    dc.SelectClipRgn(nullptr);
    dc.LineTo(2, 2);

    const auto& ops = backend.Ops();
    ASSERT_EQ(ops.size(), 2u);
    ASSERT_TRUE(ops[0].state.bClip);
    EXPECT_EQ(ops[0].state.rcClip.left, 100);
    EXPECT_EQ(ops[0].state.rcClip.top, 38);
    EXPECT_EQ(ops[0].state.rcClip.right, 400);
    EXPECT_EQ(ops[0].state.rcClip.bottom, 300);
    EXPECT_FALSE(ops[1].state.bClip);
}

struct MarkerAlignCase
{
    UINT nAlign;
    double xCentre;
    double yCentre;
};

TEST_F(CDCTest, MarkerTextDrawsOneShapePerCharacterPlacedByTheAlignment)
{
    CFont marker;
    marker.CreatePointFont(120, "Veltrix", &dc); // 16 pixels at 96 dpi
    dc.SelectObject(&marker);
    dc.SetTextColor(RGB(0, 128, 0));
    dc.SetBkMode(TRANSPARENT);
    EXPECT_EQ(dc.GetTextExtent("!", 1), CSize(16, 16));

    const MarkerAlignCase cases[] = {
        {TA_CENTER | TA_TOP, 100, 58},    {TA_LEFT | TA_TOP, 108, 58},        {TA_RIGHT | TA_BOTTOM, 92, 42},
        {TA_CENTER | TA_BOTTOM, 100, 42}, {TA_CENTER | TA_BASELINE, 100, 42},
    };
    for (const MarkerAlignCase& c : cases)
    {
        SCOPED_TRACE(c.nAlign);
        backend.Clear();
        dc.SetTextAlign(c.nAlign);
        dc.TextOut(100, 50, "!", 1);
        ASSERT_EQ(backend.Ops().size(), 1u);
        const DrawOp& op = backend.Ops()[0];
        EXPECT_EQ(op.kind, DrawOpKind::Marker);
        EXPECT_EQ(op.strText, "!");
        EXPECT_EQ(op.marker.glyph, MarkerGlyph::FilledBox);
        EXPECT_DOUBLE_EQ(op.marker.ptCentre.x, c.xCentre);
        EXPECT_DOUBLE_EQ(op.marker.ptCentre.y, c.yCentre);
        EXPECT_EQ(op.marker.dCellSize, 16);
        EXPECT_EQ(op.marker.crColor, RGB(0, 128, 0));
    }

    // Several characters take one cell each; one without a marker leaves its cell empty.
    backend.Clear();
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(0, 0, CString("/xY."));
    const auto& ops = backend.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].marker.glyph, MarkerGlyph::X);
    EXPECT_DOUBLE_EQ(ops[0].marker.ptCentre.x, 8);
    EXPECT_EQ(ops[1].marker.glyph, MarkerGlyph::Bullseye);
    EXPECT_DOUBLE_EQ(ops[1].marker.ptCentre.x, 56);
}

TEST_F(CDCTest, MarkerIsCentredOnTheGraphPointInTheViewMapping)
{
    // As the graph members place a marker: centre-top, half the extent of "!" higher.
    SetViewMapping();
    CFont marker;
    marker.CreatePointFont(120, "Veltrix", &dc);
    dc.SelectObject(&marker);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    const int h = dc.GetTextExtent(CString("!")).cy;
    EXPECT_EQ(h, 853); // 16 pixels * 32000 / 600 = 853.3
    dc.TextOut(16000, 16000 - h / 2, CString("!"));

    const DrawOp& op = backend.Ops().at(0);
    EXPECT_TRUE(op.aPoints[0] == (POINT{400, 300})); // 16000 * 800 / 32000, 16000 * 600 / 32000
    EXPECT_NEAR(op.marker.ptCentre.y, 300, 0.5);
}

TEST_F(CDCTest, OpaqueMarkerTextFillsItsCellsWithTheBackgroundColour)
{
    CFont marker;
    marker.CreatePointFont(120, "VELTRIX", &dc);
    dc.SelectObject(&marker);
    dc.SetBkColor(RGB(255, 255, 0));
    dc.TextOut(10, 20, "!!", 2);
    const auto& ops = backend.Ops();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, DrawOpKind::FillRect);
    EXPECT_EQ(ops[0].crFill, RGB(255, 255, 0));
    EXPECT_TRUE(ops[0].aPoints[0] == (POINT{10, 20}));
    EXPECT_TRUE(ops[0].aPoints[1] == (POINT{42, 36}));
}
