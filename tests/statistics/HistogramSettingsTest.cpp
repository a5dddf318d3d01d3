#include "statistics/HistogramSettings.h"

#include "data/AssayInfo.h"
#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"
#include "platform/core/CDC.h"
#include "platform/core/RecordingBackend.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"
#include "support/core/SettingsArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
std::vector<BYTE> Stored(HistogramSettings& settings)
{
    return StoredBytes([&](CArchive& ar) { settings.Serialize(ar); });
}

// Every field set away from its default and from every other field.
HistogramSettings EditedSettings()
{
    HistogramSettings settings;
    settings.m_bSettingsDefined = 1;
    settings.m_dMinX = -1.5;
    settings.m_dMinY = -2.5;
    settings.m_dMinZ = -3.5;
    settings.m_dMaxX = 1.25;
    settings.m_dMaxY = 2.25;
    settings.m_dMaxZ = 3.25;
    settings.m_strTitle = "Copper grades";
    settings.m_bGridLines = 1;
    settings.m_lfAxis = Font(90, 700, "Arial");
    settings.m_lfAxis.lfItalic = 1;
    settings.m_lfTitle = Font(240, 400, "Times New Roman");
    settings.m_lfFont3 = Font(110, 300, "Third");
    settings.m_lfFont4 = Font(120, 500, "Fourth");
    settings.m_nFlag1 = 7;
    settings.m_nFlag2 = 8;
    settings.m_nFlag3 = 9;
    settings.m_nMarkerType = 13;
    settings.m_nMarkerSize = 200;
    settings.m_crBar = RGB(1, 2, 3);
    settings.m_crTitle = RGB(4, 5, 6);
    settings.m_crAxisText = RGB(7, 8, 9);
    settings.m_crColour4 = RGB(10, 11, 12);
    settings.m_crBackground = RGB(13, 14, 15);
    settings.m_crAxes = RGB(16, 17, 18);
    settings.m_crMarker = RGB(19, 20, 21);
    settings.m_nScreeningMethod = 3;
    settings.m_strBlockFile = "zone.blk";
    settings.m_strEnvelopeFile = "zone.dig";
    settings.m_strL3DFile = "zone.L3D";
    settings.m_blockColumnLayout.m_anPositions[2] = 8;
    settings.m_digColumnLayout.Add("Grade", 32, 8, 2);
    return settings;
}

void ExpectDefaultsApartFromLayouts(const HistogramSettings& settings)
{
    EXPECT_EQ(settings.m_bSettingsDefined, 0);
    EXPECT_EQ(settings.m_dMinX, -1e38);
    EXPECT_EQ(settings.m_dMinY, -1e38);
    EXPECT_EQ(settings.m_dMinZ, -1e38);
    EXPECT_EQ(settings.m_dMaxX, 1e38);
    EXPECT_EQ(settings.m_dMaxY, 1e38);
    EXPECT_EQ(settings.m_dMaxZ, 1e38);
    EXPECT_TRUE(settings.m_strTitle.IsEmpty());
    EXPECT_EQ(settings.m_bGridLines, 0);
    EXPECT_TRUE(SameBytes(settings.m_lfAxis, Font(100, 400, "Courier New")));
    EXPECT_TRUE(SameBytes(settings.m_lfTitle, Font(200, 400, "Courier New")));
    EXPECT_TRUE(SameBytes(settings.m_lfFont3, Font(100, 400, "Courier New")));
    EXPECT_TRUE(SameBytes(settings.m_lfFont4, Font(100, 400, "Courier New")));
    EXPECT_EQ(settings.m_nFlag1, 0);
    EXPECT_EQ(settings.m_nFlag2, 1);
    EXPECT_EQ(settings.m_nFlag3, 0);
    EXPECT_EQ(settings.m_nMarkerType, 1);
    EXPECT_EQ(settings.m_nMarkerSize, 40);
    EXPECT_EQ(settings.m_crBar, 0u);
    EXPECT_EQ(settings.m_crTitle, 0u);
    EXPECT_EQ(settings.m_crAxisText, 0u);
    EXPECT_EQ(settings.m_crColour4, 0u);
    EXPECT_EQ(settings.m_crBackground, 0xFFFFFFu);
    EXPECT_EQ(settings.m_crAxes, 0u);
    EXPECT_EQ(settings.m_crMarker, 0u);
    EXPECT_EQ(settings.m_nScreeningMethod, 0);
    EXPECT_TRUE(settings.m_strBlockFile.IsEmpty());
    EXPECT_TRUE(settings.m_strEnvelopeFile.IsEmpty());
    EXPECT_TRUE(settings.m_strL3DFile.IsEmpty());
}

void ExpectDefaultLayouts(const HistogramSettings& settings)
{
    ExpectLayout(settings.m_blockColumnLayout, kDefaultBlockLayout);
    ExpectLayout(settings.m_digColumnLayout, kDefaultDigLayout);
}
} // namespace

TEST(HistogramSettingsRecord, NewRecordHasEveryDefault)
{
    const HistogramSettings settings;
    ExpectDefaultsApartFromLayouts(settings);
    ExpectDefaultLayouts(settings);
}

TEST(HistogramSettingsArchive, StoresEveryFieldInDocumentOrderWithTheFourthFontBeforeTheThird)
{
    HistogramSettings settings = EditedSettings();

    ExpectedBytes expected;
    expected.Double(-1.5).Double(-2.5).Double(-3.5).Double(1.25).Double(2.25).Double(3.25);
    expected.Int32(1);
    expected.Int32(7).Int32(8).Int32(9);
    expected.Dword(0x030201).Dword(0x060504).Dword(0x090807).Dword(0x0C0B0A).Dword(0x0F0E0D);
    expected.Dword(0x121110).Dword(0x151413);
    expected.ShortString("Copper grades").Int32(1);
    expected.Int32(13).Int32(200);
    AppendFont(expected, 90, 0, 700, 1, "Arial");
    AppendFont(expected, 240, 0, 400, 0, "Times New Roman");
    AppendFont(expected, 120, 0, 500, 0, "Fourth");
    AppendFont(expected, 110, 0, 300, 0, "Third");
    expected.Int32(3).ShortString("zone.blk").ShortString("zone.dig").ShortString("zone.L3D");
    AppendLayout(expected, {{"IX (Column)", 1, 3, 0}, {"IY (Row)", 4, 3, 0}, {"IZ (Bench)", 8, 3, 0}});
    std::vector<LayoutRow> digLayout = kDefaultDigLayout;
    digLayout.push_back({"Grade", 32, 8, 2});
    AppendLayout(expected, digLayout);

    EXPECT_EQ(Stored(settings), expected.Bytes());

    // Loading the hand-built bytes gives back every field, which stores the same bytes again.
    HistogramSettings loaded;
    LoadAll(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Stored(loaded), expected.Bytes());
    EXPECT_EQ(loaded.m_nFlag2, 8);
    EXPECT_EQ(loaded.m_crColour4, RGB(10, 11, 12));
    EXPECT_TRUE(SameBytes(loaded.m_lfFont3, Font(110, 300, "Third")));
    EXPECT_TRUE(SameBytes(loaded.m_lfFont4, Font(120, 500, "Fourth")));
    EXPECT_EQ(loaded.m_digColumnLayout.m_anDecimals.GetSize(), 4);
}

TEST(HistogramSettingsArchive, LoadingANewRecordBringsBackEveryDefault)
{
    HistogramSettings settings;
    const std::vector<BYTE> bytes = Stored(settings);

    HistogramSettings loaded = EditedSettings();
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectDefaultsApartFromLayouts(loaded);
    ExpectDefaultLayouts(loaded);
    EXPECT_EQ(Stored(loaded), bytes);
}

TEST(HistogramSettingsArchive, TruncatedArchiveThrowsAndLeavesTheRecordAsItWas)
{
    HistogramSettings source = EditedSettings();
    const std::vector<BYTE> bytes = Stored(source);
    HistogramSettings kept;
    kept.m_strTitle = "kept";
    kept.m_nFlag3 = 5;
    const std::vector<BYTE> keptBytes = Stored(kept);

    for (size_t size = 0; size < bytes.size(); ++size)
    {
        HistogramSettings target = kept;
        CArchive ar(bytes.data(), size);
        EXPECT_THROW(target.Serialize(ar), CArchiveException) << size;
        EXPECT_EQ(Stored(target), keptBytes) << size;
    }
}

TEST(HistogramSettingsRecord, CopyAndAssignmentCopyEveryFieldWithFontsAndLayouts)
{
    HistogramSettings source = EditedSettings();
    const std::vector<BYTE> sourceBytes = Stored(source);

    HistogramSettings copied(source);
    EXPECT_EQ(Stored(copied), sourceBytes);

    HistogramSettings assigned;
    assigned.m_lfTitle.lfFaceName[31] = 'x';
    assigned.m_blockColumnLayout.m_astrNames.SetSize(7);
    assigned = source;
    EXPECT_EQ(Stored(assigned), sourceBytes);
}

TEST(HistogramSettingsRecord, ResetToDefaultRestoresEveryDefaultButKeepsTheEditedLayouts)
{
    HistogramSettings settings = EditedSettings();
    settings.ResetToDefault();

    ExpectDefaultsApartFromLayouts(settings);
    std::vector<LayoutRow> blockLayout = kDefaultBlockLayout;
    blockLayout[2].position = 8;
    ExpectLayout(settings.m_blockColumnLayout, blockLayout);
    std::vector<LayoutRow> digLayout = kDefaultDigLayout;
    digLayout.push_back({"Grade", 32, 8, 2});
    ExpectLayout(settings.m_digColumnLayout, digLayout);
}

TEST(HistogramSettingsRecord, ClearHistogramsChangesNothing)
{
    HistogramSettings settings = EditedSettings();
    const std::vector<BYTE> before = Stored(settings);
    settings.ClearHistograms();
    EXPECT_EQ(Stored(settings), before);
}

TEST(HistogramSettingsGlobal, EachTestStartsFromANewRecord)
{
    // Another test may have edited the global; the reset between tests undoes it.
    ExpectDefaultsApartFromLayouts(g_histogramSettings);
    ExpectDefaultLayouts(g_histogramSettings);
    g_histogramSettings = EditedSettings();
}

// --- Drawing ---

namespace
{
constexpr LONG kOriginX = 4000;
constexpr LONG kOriginY = 28000;

// The assay the graph shows: the second of three, item 2 (histogram) or 3
// (cumulative frequency).
AssayInfo& ShowSecondAssay(bool bCumulative, int nScale)
{
    g_projectSettings.m_aAssays.SetSize(3);
    g_projectSettings.m_nActiveItem = bCumulative ? 3 : 2;
    g_projectSettings.m_nHistogramScale = nScale;
    return g_projectSettings.m_aAssays[1];
}

CArray<double, double> Values(std::initializer_list<double> values)
{
    CArray<double, double> array;
    for (double value : values)
        array.Add(value);
    return array;
}

RECT RectOf(const DrawOp& op)
{
    return RECT{op.aPoints[0].x, op.aPoints[0].y, op.aPoints[1].x, op.aPoints[1].y};
}

std::vector<RECT> RectanglesDrawn(const RecordingBackend& rec)
{
    std::vector<RECT> rects;
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Rectangle))
        rects.push_back(RectOf(op));
    return rects;
}

// Logical X of probability p on an axis zoomed from dZoomMinX to dZoomMaxX
// deviates over 26000 units, through the program's normal deviate.
LONG ProbabilityX(double p, double dZoomMinX, double dZoomMaxX)
{
    double z = 0.0;
    EXPECT_EQ(ProbabilityToNormalDeviate(p, &z), 1) << p;
    const double dUnitsPerDeviate = 26000.0 / (dZoomMaxX - dZoomMinX);
    return static_cast<LONG>(kOriginX + (z - dZoomMinX) * dUnitsPerDeviate + 0.5);
}

std::vector<POINT> MarkerCentres(const RecordingBackend& rec)
{
    std::vector<POINT> centres;
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Marker))
        centres.push_back(op.aPoints[0]);
    return centres;
}

// A histogram of five classes of width 20 from 0 to 100, drawn at 8 logical
// units per data unit on both axes over X 0 .. 80 and Y up to 50.
struct HistogramCase
{
    const char* pszName;
    double dMinViewX;
    double dMinViewY;
    std::vector<RECT> bars;
    LONG nMeanX;
    LONG nMeanTopY;
};

const HistogramCase kHistogramCases[] = {
    // Class 1 is empty, class 3 (60 %) is cut to 50 and class 4 ends beyond the view.
    {"AxisFromZero",
     0.0,
     0.0,
     {{4000, 27920, 4160, 28000}, {4320, 27720, 4480, 28000}, {4480, 27600, 4640, 28000}},
     4300,
     27600},
    // Bars are measured from the window's smallest Y: 35 % stands 15 units above
    // the origin line, and a class below the window lies flat on it.
    {"AxisFromTwenty",
     0.0,
     20.0,
     {{4000, 28000, 4160, 28000}, {4320, 27880, 4480, 28000}, {4480, 27760, 4640, 28000}},
     4300,
     27760},
    // Below zero the bars stand on the frequency 0, 10 units above the origin.
    {"AxisFromMinusTen",
     0.0,
     -10.0,
     {{4000, 27840, 4160, 27920}, {4320, 27640, 4480, 27920}, {4480, 27520, 4640, 27920}},
     4300,
     27520},
    // Class 0 begins before the view: left out whole, not clipped.
    {"ViewFromTen", 10.0, 0.0, {{4240, 27720, 4400, 28000}, {4400, 27600, 4560, 28000}}, 4220, 27600},
};

class HistogramBars : public testing::TestWithParam<HistogramCase>
{
};
} // namespace

TEST_P(HistogramBars, LinearBarsAndMeanLineLieWhereWorkedOutByHand)
{
    const HistogramCase& c = GetParam();
    AssayInfo& assay = ShowSecondAssay(false, 0);
    assay.m_dHistMinValue = 0.0;
    assay.m_dHistMaxValue = 100.0;
    assay.m_nNbClasses = 5;
    assay.m_aClassFrequencies = Values({10.0, 0.0, 35.0, 60.0, 5.0});
    assay.m_dHistMean = 37.5;
    g_histogramSettings.m_crBar = RGB(200, 0, 0);
    g_histogramSettings.m_crAxes = RGB(0, 0, 90);

    RecordingBackend rec;
    CDC dc(rec);
    CPen* pFormerPen = dc.GetCurrentPen();
    CBrush* pFormerBrush = dc.GetCurrentBrush();
    g_histogramSettings.DrawActiveHistogram(&dc, c.dMinViewX, c.dMinViewY, 80.0, 50.0, 0.125, 0.125, kOriginX,
                                            kOriginY, g_projectSettings);

    EXPECT_EQ(RectanglesDrawn(rec), c.bars);
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Rectangle))
    {
        EXPECT_EQ(op.state.brush.nStyle, BS_SOLID);
        EXPECT_EQ(op.state.brush.crColor, RGB(200, 0, 0));
        EXPECT_EQ(op.state.pen.nStyle, PS_SOLID);
        EXPECT_EQ(op.state.pen.crColor, RGB(0, 0, 90));
    }
    const std::vector<DrawOp> lines = rec.OpsOfKind(DrawOpKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].aPoints[0], (POINT{c.nMeanX, kOriginY}));
    EXPECT_EQ(lines[0].aPoints[1], (POINT{c.nMeanX, c.nMeanTopY}));
    EXPECT_EQ(lines[0].state.pen.nStyle, PS_DASH);
    EXPECT_EQ(lines[0].state.pen.crColor, RGB(0, 0, 90));
    EXPECT_EQ(dc.GetCurrentPen(), pFormerPen);
    EXPECT_EQ(dc.GetCurrentBrush(), pFormerBrush);
}

INSTANTIATE_TEST_SUITE_P(HistogramSettingsDrawing, HistogramBars, testing::ValuesIn(kHistogramCases),
                         [](const testing::TestParamInfo<HistogramCase>& caseInfo)
                         { return caseInfo.param.pszName; });

TEST(HistogramSettingsDrawing, LogarithmicBarsStartAtTheLogOfAThousandthAndDrawEmptyClassesFlat)
{
    AssayInfo& assay = ShowSecondAssay(false, 1);
    // Limits 0 .. 1000 in three classes: ln 0.001 .. ln 0.1 .. ln 10 .. ln 1000.
    assay.m_dHistMinValue = 0.0;
    assay.m_dHistMaxValue = 1000.0;
    assay.m_nNbClasses = 3;
    assay.m_aLogClassFrequencies = Values({0.0, 40.0, 60.0});
    assay.m_aClassFrequencies = Values({90.0, 90.0, 90.0});
    assay.m_dHistLogAverage = 1.0;
    assay.m_dHistMean = 500.0;

    RecordingBackend rec;
    CDC dc(rec);
    // 1000 logical units per natural-log unit from -7; 8 per percent.
    g_histogramSettings.DrawActiveHistogram(&dc, -7.0, 0.0, 7.0, 100.0, 0.001, 0.125, kOriginX, kOriginY,
                                            g_projectSettings);

    // ln 0.001 = -6.9078, ln 0.1 = -2.3026, ln 10 = 2.3026, ln 1000 = 6.9078: 4000 +
    // 1000 (edge + 7) rounded.
    const std::vector<RECT> expected = {
        {4092, 28000, 8697, 28000}, {8697, 27680, 13303, 28000}, {13303, 27520, 17908, 28000}};
    EXPECT_EQ(RectanglesDrawn(rec), expected);
    const std::vector<DrawOp> lines = rec.OpsOfKind(DrawOpKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].aPoints[0], (POINT{12000, kOriginY}));
    EXPECT_EQ(lines[0].aPoints[1], (POINT{12000, 27200}));
}

namespace
{
// Histogram limits split into classes, with a view whose window is exactly
// the range (in natural logarithms on the logarithmic scale).
struct ClassRangeCase
{
    const char* pszName;
    int nScale;
    double dMin;
    double dMax;
    int nClasses;
};

// Where min + (classes - 1) x width + width comes out above the maximum, the
// last class's right edge would lie outside the window.
const ClassRangeCase kClassRangeCases[] = {
    {"WidthOfAFifth", 0, 0.0, 3.0, 15},         // 2.8 + 0.2 = 3.0000000000000004
    {"WidthOfATenth", 0, 0.9, 2.1, 12},         // 2.0 + 0.1 = 2.1000000000000005
    {"WidthShortOfTheEnd", 0, 0.0, 2.1, 7},     // 1.8 + 0.3 = 2.0999999999999996
    {"WidthOfTwenty", 0, 0.0, 100.0, 5},        // exact in binary
    {"WidthOfAnEighth", 0, 0.0, 1.0, 8},        // exact in binary
    {"LogarithmicPastTheEnd", 1, 1.0, 2.1, 11}, // 10 widths + one above ln 2.1
    {"LogarithmicDecades", 1, 1.0, 1000.0, 3},
};

class HistogramClassEdges : public testing::TestWithParam<ClassRangeCase>
{
};
} // namespace

TEST_P(HistogramClassEdges, EveryClassIsDrawnAndTheLastEndsAtTheRangesMaximum)
{
    const ClassRangeCase& c = GetParam();
    AssayInfo& assay = ShowSecondAssay(false, c.nScale);
    assay.m_dHistMinValue = c.dMin;
    assay.m_dHistMaxValue = c.dMax;
    assay.m_nNbClasses = c.nClasses;
    CArray<double, double>& frequencies =
        c.nScale == 0 ? assay.m_aClassFrequencies : assay.m_aLogClassFrequencies;
    frequencies.SetSize(c.nClasses);
    for (int i = 0; i < c.nClasses; ++i)
        frequencies[i] = 100.0 / c.nClasses;
    const double dLow = c.nScale == 0 ? c.dMin : std::log(c.dMin);
    const double dHigh = c.nScale == 0 ? c.dMax : std::log(c.dMax);

    RecordingBackend rec;
    CDC dc(rec);
    // The window spans the frame's 26000 units; 100 % stands 26000 units high.
    g_histogramSettings.DrawActiveHistogram(&dc, dLow, 0.0, dHigh, 100.0, (dHigh - dLow) / 26000,
                                            100.0 / 26000, kOriginX, kOriginY, g_projectSettings);

    const std::vector<RECT> bars = RectanglesDrawn(rec);
    ASSERT_EQ(bars.size(), static_cast<size_t>(c.nClasses));
    EXPECT_EQ(bars.front().left, kOriginX);
    EXPECT_EQ(bars.back().right, kOriginX + 26000);
    for (size_t i = 0; i < bars.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Class i's left edge lies i / classes of the frame along, rounded.
        EXPECT_NEAR(bars[i].left, kOriginX + 26000.0 * static_cast<double>(i) / c.nClasses, 1.0);
        if (i + 1 < bars.size())
        {
            EXPECT_EQ(bars[i].right, bars[i + 1].left);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HistogramSettingsDrawing, HistogramClassEdges, testing::ValuesIn(kClassRangeCases),
                         [](const testing::TestParamInfo<ClassRangeCase>& caseInfo)
                         { return caseInfo.param.pszName; });

TEST(HistogramSettingsDrawing, CumulativePointsOfTheThreeListsSitAtTheirProbabilities)
{
    AssayInfo& assay = ShowSecondAssay(true, 0);
    // 100 values kept as two at each tail and four in the middle, each middle
    // entry standing for (100 - 4) / 4 = 24 values.
    assay.m_nHistSamples = 100;
    assay.m_aSortedLow = Values({1.0, 2.0});
    assay.m_aSortedMiddle = Values({3.0, 4.0, 5.0, 6.0});
    assay.m_aSortedHigh = Values({7.0, 8.0});
    assay.m_dPercentile16 = 2.0;
    assay.m_dPercentile50 = 4.5;
    assay.m_dPercentile84 = 0.0; // on the window's smallest Y: no mark
    g_projectSettings.m_dZoomMinX = -3.0;
    g_projectSettings.m_dZoomMaxX = 3.0;
    g_histogramSettings.m_nMarkerSize = 60; // 8 pixels at 96 dpi
    g_histogramSettings.m_crMarker = RGB(0, 120, 0);
    g_histogramSettings.m_crAxes = RGB(0, 0, 90);

    RecordingBackend rec;
    CDC dc(rec);
    CPen* pFormerPen = dc.GetCurrentPen();
    CFont* pFormerFont = dc.GetCurrentFont();
    // 128 logical units per data unit from 0 to 10.
    g_histogramSettings.DrawActiveFrequencyDiagram(&dc, 0.0, 10.0, 1.0 / 128, kOriginX, kOriginY,
                                                   g_projectSettings);

    // The last upper value has probability 1 and no point; a marker is
    // centred on its point, 128 units up per unit of value.
    const double probabilities[] = {0.01, 0.02, 0.14, 0.38, 0.62, 0.86, 0.99};
    std::vector<POINT> expected;
    for (int i = 0; i < 7; ++i)
        expected.push_back({ProbabilityX(probabilities[i], -3.0, 3.0), kOriginY - 128 * (i + 1)});
    EXPECT_EQ(MarkerCentres(rec), expected);
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Marker))
    {
        EXPECT_EQ(op.strText, "\"");
        EXPECT_EQ(op.state.crText, RGB(0, 120, 0));
        EXPECT_EQ(std::abs(op.state.font.lfHeight), 8);
    }

    const std::vector<DrawOp> marks = rec.OpsOfKind(DrawOpKind::Polyline);
    ASSERT_EQ(marks.size(), 2u);
    const LONG x16 = ProbabilityX(0.16, -3.0, 3.0);
    const LONG x50 = ProbabilityX(0.50, -3.0, 3.0);
    EXPECT_EQ(marks[0].aPoints, (std::vector<POINT>{{kOriginX, 27744}, {x16, 27744}, {x16, kOriginY}}));
    EXPECT_EQ(marks[1].aPoints, (std::vector<POINT>{{kOriginX, 27424}, {x50, 27424}, {x50, kOriginY}}));
    EXPECT_EQ(marks[0].state.pen.nStyle, PS_DOT);
    EXPECT_EQ(marks[0].state.pen.crColor, RGB(0, 0, 90));

    EXPECT_EQ(dc.GetCurrentPen(), pFormerPen);
    EXPECT_EQ(dc.GetCurrentFont(), pFormerFont);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 120, 0));
    EXPECT_EQ(dc.GetTextAlign(), TA_CENTER | TA_TOP);
}

TEST(HistogramSettingsDrawing, CumulativePointsOnTheValueWindowsEdgesAreLeftOut)
{
    AssayInfo& assay = ShowSecondAssay(true, 0);
    // Nine values, all in the middle list, one value each.
    assay.m_nHistSamples = 9;
    assay.m_aSortedMiddle = Values({1, 2, 3, 4, 5, 6, 7, 8, 9});
    g_projectSettings.m_dZoomMinX = -2.5;
    g_projectSettings.m_dZoomMaxX = 2.5;
    g_histogramSettings.m_nMarkerSize = 60;

    RecordingBackend rec;
    CDC dc(rec);
    g_histogramSettings.DrawActiveFrequencyDiagram(&dc, 2.0, 9.0, 1.0 / 128, kOriginX, kOriginY,
                                                   g_projectSettings);

    std::vector<POINT> expected;
    for (int v = 3; v <= 8; ++v)
        expected.push_back({ProbabilityX((v - 0.5) / 9, -2.5, 2.5), kOriginY - 128 * (v - 2)});
    EXPECT_EQ(MarkerCentres(rec), expected);
}

TEST(HistogramSettingsDrawing, LogarithmicCumulativeScaleUsesTheZoomRangeAndNotTheViewArguments)
{
    AssayInfo& assay = ShowSecondAssay(true, 1);
    assay.m_nHistLogSamples = 4;
    assay.m_aLogSortedMiddle = Values({std::log(0.01), std::log(1.0), std::log(100.0), std::log(1e4)});
    assay.m_dLogPercentile16 = std::log(0.01);
    assay.m_dLogPercentile50 = 0.0;
    assay.m_dLogPercentile84 = std::log(1e4);
    // Regular values that would be drawn if the regular lists were read.
    assay.m_nHistSamples = 2;
    assay.m_aSortedMiddle = Values({550.0, 560.0});
    assay.m_dPercentile50 = 550.0;
    g_projectSettings.m_dZoomMinX = -3.0;
    g_projectSettings.m_dZoomMaxX = 3.0;
    // A smallest value below 0.001 is taken as 0.001: the axis spans 10^-3 .. 10^3,
    // 26000 / 6 logical units per decade.
    g_projectSettings.m_dZoomMinY = 0.0;
    g_projectSettings.m_dZoomMaxY = 1000.0;
    g_histogramSettings.m_nMarkerSize = 60;

    RecordingBackend rec;
    CDC dc(rec);
    g_histogramSettings.DrawActiveFrequencyDiagram(&dc, 500.0, 600.0, 1.0, kOriginX, kOriginY,
                                                   g_projectSettings);

    // 0.01 is one decade above the bottom (4333.3 units), 1 three (13000), 100
    // five (21666.7); 10^4 lies above the frame's top, 26000 units up. Each
    // marker's top is placed 4 units above the point and truncated.
    const std::vector<POINT> expected = {{ProbabilityX(0.125, -3.0, 3.0), 23663 + 4},
                                         {ProbabilityX(0.375, -3.0, 3.0), 14996 + 4},
                                         {ProbabilityX(0.625, -3.0, 3.0), 6329 + 4}};
    EXPECT_EQ(MarkerCentres(rec), expected);
    const std::vector<DrawOp> marks = rec.OpsOfKind(DrawOpKind::Polyline);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].aPoints[0], (POINT{kOriginX, 23667}));
    EXPECT_EQ(marks[1].aPoints[0], (POINT{kOriginX, 15000}));
}

TEST(HistogramSettingsDrawing, MarkerTypeChoosesTheMarkerFontCharacter)
{
    struct
    {
        int nType;
        const char* pszCharacter;
    } const cases[] = {{0, "!"}, {12, "-"}, {13, "/"}, {14, "."}, {15, "\""}, {-1, "\""}};
    AssayInfo& assay = ShowSecondAssay(true, 0);
    assay.m_nHistSamples = 1;
    assay.m_aSortedMiddle = Values({5.0});
    g_projectSettings.m_dZoomMinX = -3.0;
    g_projectSettings.m_dZoomMaxX = 3.0;
    for (const auto& c : cases)
    {
        g_histogramSettings.m_nMarkerType = c.nType;
        RecordingBackend rec;
        CDC dc(rec);
        g_histogramSettings.DrawActiveFrequencyDiagram(&dc, 0.0, 10.0, 0.01, kOriginX, kOriginY,
                                                       g_projectSettings);
        const std::vector<DrawOp> markers = rec.OpsOfKind(DrawOpKind::Marker);
        ASSERT_EQ(markers.size(), 1u) << c.nType;
        EXPECT_EQ(markers[0].strText, c.pszCharacter) << c.nType;
    }
}

TEST(HistogramSettingsDrawing, NoAssayOrDegenerateScalesDrawNothingAndDoNotFail)
{
    // The active item names an assay that does not exist.
    g_projectSettings.m_aAssays.SetSize(1);
    g_projectSettings.m_nActiveItem = 4;
    RecordingBackend rec;
    CDC dc(rec);
    g_histogramSettings.DrawActiveHistogram(&dc, 0.0, 0.0, 100.0, 100.0, 0.1, 0.1, kOriginX, kOriginY,
                                            g_projectSettings);
    g_histogramSettings.DrawActiveFrequencyDiagram(&dc, 0.0, 100.0, 0.1, kOriginX, kOriginY,
                                                   g_projectSettings);
    EXPECT_TRUE(rec.Ops().empty());

    // Equal histogram limits give classes of width 0: no bars, only the mean line.
    AssayInfo& assay = ShowSecondAssay(false, 0);
    assay.m_dHistMinValue = assay.m_dHistMaxValue = 5.0;
    assay.m_aClassFrequencies = Values({100.0});
    assay.m_nNbClasses = 1;
    assay.m_dHistMean = 1e300; // far beyond the window: the line stays within integers
    g_histogramSettings.DrawActiveHistogram(&dc, 0.0, 0.0, 100.0, 100.0, 0.1, 0.1, kOriginX, kOriginY,
                                            g_projectSettings);
    EXPECT_TRUE(rec.OpsOfKind(DrawOpKind::Rectangle).empty());
    EXPECT_EQ(rec.OpsOfKind(DrawOpKind::Line).size(), 1u);

    // A reversed zoom range of the logarithmic value axis places no point, not
    // even one whose height would come out within the frame (50 here).
    AssayInfo& cumulative = ShowSecondAssay(true, 1);
    cumulative.m_nHistLogSamples = 1;
    cumulative.m_aLogSortedMiddle = Values({std::log(50.0)});
    cumulative.m_dLogPercentile50 = std::log(50.0);
    g_projectSettings.m_dZoomMinX = -3.0;
    g_projectSettings.m_dZoomMaxX = 3.0;
    g_projectSettings.m_dZoomMinY = 100.0;
    g_projectSettings.m_dZoomMaxY = 1.0;
    rec.Clear();
    g_histogramSettings.DrawActiveFrequencyDiagram(&dc, 0.0, 100.0, 0.1, kOriginX, kOriginY,
                                                   g_projectSettings);
    EXPECT_TRUE(rec.Ops().empty());
}
