#include "data/EnvelopeSet.h"

#include "data/BlockModel.h"
#include "data/InputDataType.h"
#include "platform/core/CArchive.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"
#include "support/core/ProgressTexts.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
CString Fixture(const char* pszName)
{
    return CString(std::string(VELTRIX_FIXTURES) + "/envelopes/" + pszName);
}

// The layout of the kriging settings: X, Y, Z at columns 2, 12, 22, width 10.
ColumnLayout DigLayout()
{
    ColumnLayout layout;
    for (LONG position : {2, 12, 22})
        layout.Add("", position, 10, 0);
    return layout;
}

using Block2D = std::pair<LONG, LONG>;        // (column, row)
using Block3D = std::tuple<LONG, LONG, LONG>; // (column, row, bench)

std::set<Block3D> BlocksOf(const Envelope& envelope, const VelBlocksGrid& grid)
{
    std::set<Block3D> blocks;
    for (INT_PTR bench = 0; bench < envelope.m_aBlockRuns.GetSize(); ++bench)
        for (INT_PTR row = 0; row < envelope.m_aBlockRuns[bench].GetSize(); ++row)
        {
            const RowRuns& runs = envelope.m_aBlockRuns[bench][row];
            EXPECT_EQ(runs.GetSize() % 2, 0);
            for (INT_PTR i = 0; i + 1 < runs.GetSize(); i += 2)
                for (LONG column = runs[i]; column <= runs[i + 1]; ++column)
                    blocks.emplace(column, static_cast<LONG>(row + grid.m_nMinIndexY),
                                   static_cast<LONG>(bench + grid.m_nMinIndexZ));
        }
    return blocks;
}

std::set<Block2D> BlocksOnBench(const Envelope& envelope, const VelBlocksGrid& grid, LONG bench)
{
    std::set<Block2D> blocks;
    for (const auto& [column, row, blockBench] : BlocksOf(envelope, grid))
        if (blockBench == bench)
            blocks.emplace(column, row);
    return blocks;
}

std::vector<int> RunsOf(const RowRuns& runs)
{
    return std::vector<int>(runs.begin(), runs.end());
}

CArray<DPoint3D> ClosedContour(const std::vector<std::pair<double, double>>& vertices, double z = 0.0)
{
    CArray<DPoint3D> contour;
    for (const auto& [x, y] : vertices)
        contour.Add(DPoint3D(x, y, z));
    contour.Add(contour[0]);
    return contour;
}

// Crossing-number test written independently of the program's, for points
// that lie on no edge.
bool Inside(const std::vector<std::pair<double, double>>& polygon, double x, double y)
{
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    {
        const auto [xi, yi] = polygon[i];
        const auto [xj, yj] = polygon[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Whether the polygon, crossed by the line y = dScanY, has a pair of
// crossings (taken in order along X) whose second lies between dOriginX - dSize
// and dOriginX, for points that lie on no edge.
bool LastCrossingWithinABlockLeftOf(const std::vector<std::pair<double, double>>& polygon, double dScanY,
                                    double dOriginX, double dSize)
{
    std::vector<double> crossings;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    {
        const auto [xi, yi] = polygon[i];
        const auto [xj, yj] = polygon[j];
        if ((yi > dScanY) != (yj > dScanY))
            crossings.push_back(xi + (xj - xi) * (dScanY - yi) / (yj - yi));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t c = 1; c < crossings.size(); c += 2)
        if (crossings[c] < dOriginX && crossings[c] > dOriginX - dSize)
            return true;
    return false;
}

// Unit blocks, origin 0, 7 x 7 x 1.
void SetUnitGrid(BlockModel& model, LONG nBlocks = 7)
{
    model.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, nBlocks, nBlocks, 1);
}

Envelope EnvelopeOf(const std::vector<CArray<DPoint3D>>& contours)
{
    Envelope envelope;
    for (const CArray<DPoint3D>& contour : contours)
        envelope.m_aContours.Add(contour);
    envelope.m_nContours = static_cast<int>(contours.size());
    return envelope;
}

std::set<Block2D> Rasterise(const std::vector<std::pair<double, double>>& polygon)
{
    SetUnitGrid(g_blockModel);
    g_envelopeSet.ResetToDefault();
    g_envelopeSet.m_aEnvelopes.Add(EnvelopeOf({ClosedContour(polygon)}));
    EXPECT_TRUE(g_envelopeSet.CalculateL3D(&g_blockModel));
    return BlocksOnBench(g_envelopeSet.m_aEnvelopes[0], g_blockModel, 0);
}

std::set<Block2D> Rectangle(LONG firstColumn, LONG lastColumn, LONG firstRow, LONG lastRow)
{
    std::set<Block2D> blocks;
    for (LONG row = firstRow; row <= lastRow; ++row)
        for (LONG column = firstColumn; column <= lastColumn; ++column)
            blocks.emplace(column, row);
    return blocks;
}
} // namespace

TEST(EnvelopeDig, SquareContourCoversTheBlocksWhoseCentresLieInside)
{
    SetUnitGrid(g_blockModel);
    const ColumnLayout layout = DigLayout();
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("square.dig"), layout));
    ASSERT_TRUE(g_envelopeSet.CalculateL3D(&g_blockModel));
    EXPECT_EQ(BlocksOf(g_envelopeSet.m_aEnvelopes[0], g_blockModel).size(), 9u);
    EXPECT_EQ(BlocksOnBench(g_envelopeSet.m_aEnvelopes[0], g_blockModel, 0), Rectangle(1, 3, 1, 3));
    EXPECT_EQ(g_envelopeSet.m_aEnvelopes[0].GetNumberOfBlocksInEnvelope(), 9);
}

TEST(EnvelopeDig, ContoursCloseAtStartRecordsAndAtTheEnd)
{
    const ColumnLayout layout = DigLayout();
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("vertices-only.dig"), layout));
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("contours.dig"), layout));
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("no-vertices.dig"), layout));
    EXPECT_FALSE(g_envelopeSet.LoadEnvelopeDIG(Fixture("missing.dig"), layout));
    ASSERT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 3);

    const Envelope& single = g_envelopeSet.m_aEnvelopes[0];
    EXPECT_EQ(single.m_nContours, 1);
    ASSERT_EQ(single.m_aContours.GetSize(), 1);
    const CArray<DPoint3D>& contour = single.m_aContours[0];
    ASSERT_EQ(contour.GetSize(), 4);
    EXPECT_EQ(contour[0], DPoint3D(1.0, 2.0, 3.0));
    EXPECT_EQ(contour[2], DPoint3D(7.0, 8.0, 9.0));
    EXPECT_EQ(contour[3], contour[0]);

    const Envelope& two = g_envelopeSet.m_aEnvelopes[1];
    EXPECT_EQ(two.m_nContours, 2);
    ASSERT_EQ(two.m_aContours.GetSize(), 2);
    EXPECT_EQ(two.m_aContours[0].GetSize(), 4);
    EXPECT_EQ(two.m_aContours[1].GetSize(), 4);
    EXPECT_EQ(two.m_aContours[1][1], DPoint3D(6.0, 5.0, 0.0));

    EXPECT_EQ(g_envelopeSet.m_aEnvelopes[2].m_nContours, 0);
    EXPECT_TRUE(g_envelopeSet.m_aEnvelopes[2].m_aContours.IsEmpty());
}

TEST(EnvelopeDig, ContoursWithAVertexThatIsNotANumberAreLeftOutWholeAndToldOnce)
{
    // In each file the square with blank Z fields covers blocks 1-2 of rows
    // 1-2; the other contours, each with a nan, an infinity or a 1e400, or
    // with a blank X or Y, are left out rather than drawn through 0.
    struct Case
    {
        const char* pszFile;
        const char* pszLeftOut;
    };
    const Case cases[] = {
        {"non-finite-vertices.dig", "Contours left out: 3."},
        {"blank-vertices.dig", "Contours left out: 2."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszFile);
        SetUnitGrid(g_blockModel);
        g_envelopeSet.ResetToDefault();
        const ScriptedInteraction& scripted = ScriptedInteraction::Install();
        const CString strFile = Fixture(c.pszFile);
        ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(strFile, DigLayout()));
        ASSERT_TRUE(g_envelopeSet.CalculateL3D(&g_blockModel));
        const Envelope& envelope = g_envelopeSet.m_aEnvelopes[0];
        EXPECT_EQ(envelope.m_nContours, 1);
        EXPECT_EQ(BlocksOf(envelope, g_blockModel),
                  (std::set<Block3D>{{1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {2, 2, 0}}));

        ASSERT_EQ(scripted.Messages().size(), 1u);
        EXPECT_EQ(scripted.Messages()[0].strText, "Line 8 of \"" + strFile +
                                                      "\" holds a vertex that is not a finite number.\n" +
                                                      c.pszLeftOut);
        EXPECT_EQ(scripted.Messages()[0].nType, UINT(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_FALSE(scripted.ProgressWindowRecord(0).bOpen);
    }
}

TEST(EnvelopeDig, AVertexThatARotationOverflowsIsLeftOutWithItsContour)
{
    // Turned by 45 degrees, a vertex at 1.5e308 on both axes lies beyond the
    // largest double on one of them.
    const TempDir dir;
    const CString strFile = dir.Write("overflow.dig", "1\n"
                                                      "2     0.000     0.000     0.000\n"
                                                      "2   1.5e308   1.5e308     0.000\n"
                                                      "2     0.000     1.000     0.000\n"
                                                      "1\n"
                                                      "2     1.000     2.000     0.000\n"
                                                      "2     2.000     2.000     0.000\n"
                                                      "2     2.000     3.000     0.000\n");
    g_envelopeSet.m_digRotation.SetAngles(45.0, 0.0, 0.0);
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(strFile, DigLayout()));
    const Envelope& envelope = g_envelopeSet.m_aEnvelopes[0];
    ASSERT_EQ(envelope.m_aContours.GetSize(), 1);
    for (const DPoint3D& vertex : envelope.m_aContours[0])
        EXPECT_TRUE(std::isfinite(vertex.m_dX) && std::isfinite(vertex.m_dY) && std::isfinite(vertex.m_dZ));
    ASSERT_EQ(ScriptedInteraction::Installed().Messages().size(), 1u);
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages()[0].strText.Find("Line 3 of") == 0);
}

TEST(EnvelopeLoaders, ShowTheirProgressWindowsAndAWaitCursor)
{
    const ColumnLayout layout = DigLayout();
    SetUnitGrid(g_blockModel);
    const ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    // Each loader shows a wait cursor and takes it back.
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("contours.dig"), layout));
    EXPECT_EQ(scripted.WaitCursorCount(), 1);
    EXPECT_EQ(scripted.WaitCursorDepth(), 0);
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeL3D(Fixture("limits.L3D"), &g_blockModel));
    EXPECT_EQ(scripted.WaitCursorCount(), 2);
    EXPECT_EQ(scripted.WaitCursorDepth(), 0);
    ASSERT_EQ(scripted.ProgressWindowCount(), 2u);
    const auto& dig = scripted.ProgressWindowRecord(0);
    EXPECT_EQ(dig.strTitle, "Loading Envelope");
    // Each start record shows the contours closed so far plus one.
    EXPECT_EQ(ProgressTexts(dig),
              (std::vector<CString>{"1 Contours Loaded", "2 Contours Loaded", "3 Contours Loaded"}));
    EXPECT_EQ(scripted.ProgressWindowRecord(1).strTitle, "Loading Block Limits File");
    EXPECT_FALSE(dig.bOpen);
    EXPECT_FALSE(scripted.ProgressWindowRecord(1).bOpen);
}

TEST(EnvelopeDig, VerticesAreRotatedUnlessTheRotationIsNegligible)
{
    const ColumnLayout layout = DigLayout();
    g_envelopeSet.m_digRotation.SetAngles(5e-7, -5e-7, 0.0);
    g_envelopeSet.m_digRotation.SetCentre(DPoint3D(9e-7, 0.0, 0.0));
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("vertices-only.dig"), layout));
    EXPECT_EQ(g_envelopeSet.m_aEnvelopes[0].m_aContours[0][1], DPoint3D(4.0, 5.0, 6.0));

    g_envelopeSet.m_digRotation.SetAngles(30.0, 0.0, 0.0);
    CParamsRotation rotation = g_envelopeSet.m_digRotation;
    DPoint3D expected(4.0, 5.0, 6.0);
    rotation.RotatePoint(expected, expected);
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("vertices-only.dig"), layout));
    EXPECT_EQ(g_envelopeSet.m_aEnvelopes[1].m_aContours[0][1], expected);
    EXPECT_NE(expected, DPoint3D(4.0, 5.0, 6.0));
}

TEST(EnvelopeScan, ApexExactlyOnABlockCentreIsTakenIn)
{
    SetUnitGrid(g_blockModel);
    const ColumnLayout layout = DigLayout();
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("apex-on-centre.dig"), layout));
    ASSERT_TRUE(g_envelopeSet.CalculateL3D(&g_blockModel));
    std::set<Block2D> expected = Rectangle(1, 4, 1, 1);
    expected.merge(Rectangle(2, 3, 2, 2));
    expected.emplace(2, 3);
    EXPECT_EQ(BlocksOnBench(g_envelopeSet.m_aEnvelopes[0], g_blockModel, 0), expected);
}

TEST(EnvelopeScan, VerticesExactlyOnAScanLineGrowTheContour)
{
    struct Case
    {
        const char* pszName;
        std::vector<std::pair<double, double>> polygon;
        std::set<Block2D> expected;
    };
    std::set<Block2D> apexBetween = Rectangle(1, 4, 1, 1);
    apexBetween.merge(Rectangle(2, 3, 2, 2));
    std::set<Block2D> diamond = Rectangle(1, 3, 2, 2);
    diamond.emplace(2, 1);
    diamond.emplace(2, 3);
    const Case cases[] = {
        {"apex between two centres", {{0.3, 0.4}, {4.7, 0.4}, {2.5, 3.0}}, apexBetween},
        // The first vertex and the opposite one lie on the scan line y = 2.
        {"side vertices on a scan line", {{0.3, 2.0}, {2.0, 0.5}, {3.7, 2.0}, {2.0, 3.5}}, diamond},
        // Edges along scan lines: the centres on them are taken in.
        {"edges on scan lines", {{0.5, 1.0}, {3.5, 1.0}, {3.5, 3.0}, {0.5, 3.0}}, Rectangle(1, 3, 1, 3)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Rasterise(c.polygon), c.expected);
    }
}

TEST(EnvelopeScan, LastColumnOfARunIsTruncatedTowardZero)
{
    // The crossings at -0.3 end their runs at trunc(-0.3) = 0, so column 0
    // is taken in although its centre lies outside; at -1.3 they end at -1,
    // outside the grid.
    EXPECT_EQ(Rasterise({{-3.7, 0.5}, {-0.3, 0.5}, {-0.3, 2.5}, {-3.7, 2.5}}), Rectangle(0, 0, 1, 2));
    EXPECT_TRUE(Rasterise({{-3.7, 0.5}, {-1.3, 0.5}, {-1.3, 2.5}, {-3.7, 2.5}}).empty());
    // Rows below the grid are not scanned.
    EXPECT_TRUE(Rasterise({{0.5, -3.7}, {2.5, -3.7}, {2.5, -0.3}, {0.5, -0.3}}).empty());
    EXPECT_EQ(Rasterise({{-3.7, -3.7}, {1.5, -3.7}, {1.5, 1.5}, {-3.7, 1.5}}), Rectangle(0, 1, 0, 1));
    // A grid whose origin lies right of the crossings: relative to the origin
    // the contour spans -2.6 .. -0.4 and -0.4 truncates to column 0 of the grid.
    BlockModel grid;
    grid.setGridA(1.0, 1.0, 1.0, 10.0, 0.0, 0.0, 1, 1, 1, 7, 7, 1);
    BenchRuns rows = MakeEmptyBench(grid);
    g_envelopeSet.Scan1Polygon(ClosedContour({{7.4, 0.5}, {9.6, 0.5}, {9.6, 1.5}, {7.4, 1.5}}), rows, &grid);
    EXPECT_EQ(RunsOf(rows[1]), (std::vector<int>{0, 0}));
}

TEST(EnvelopeScan, MatchesTheCentresInsideRandomPolygons)
{
    // Blocks of 2.5 x 1.5 from an origin away from 0, so that origin and block
    // sizes both count; star-shaped polygons partly outside the grid.
    BlockModel grid;
    grid.setGridA(2.5, 1.5, 1.0, 100.25, -50.5, 0.0, 1, 1, 1, 16, 20, 1);
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 200; ++trial)
    {
        const double cx = 100.25 + unit(random) * 45.0 - 3.0;
        const double cy = -50.5 + unit(random) * 33.0 - 3.0;
        const int nVertices = 3 + static_cast<int>(unit(random) * 12);
        std::vector<double> angles;
        for (int v = 0; v < nVertices; ++v)
            angles.push_back(unit(random) * 2.0 * M_PI);
        std::sort(angles.begin(), angles.end());
        std::vector<std::pair<double, double>> polygon;
        for (double angle : angles)
        {
            const double radius = 1.0 + unit(random) * 12.0;
            polygon.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        }
        std::set<Block2D> expected;
        for (LONG row = 0; row <= 19; ++row)
        {
            const double scanY = -50.5 + row * 1.5;
            for (LONG column = 0; column <= 15; ++column)
                if (Inside(polygon, 100.25 + column * 2.5, scanY))
                    expected.emplace(column, row);
            // A run whose last crossing lies less than a block left of the
            // origin ends, truncated toward zero, on column 0.
            if (LastCrossingWithinABlockLeftOf(polygon, scanY, 100.25, 2.5))
                expected.emplace(0, row);
        }

        EnvelopeSet set;
        set.m_aEnvelopes.Add(EnvelopeOf({ClosedContour(polygon)}));
        ASSERT_TRUE(set.CalculateL3D(&grid));
        ASSERT_EQ(BlocksOnBench(set.m_aEnvelopes[0], grid, 0), expected) << "trial " << trial;
    }
}

TEST(EnvelopeScan, RunsThatTouchAreJoined)
{
    // One row crossed as [1.6, 4.4] and [4.6, 8.4]: blocks 2-4 and 5-8 touch.
    SetUnitGrid(g_blockModel, 10);
    BenchRuns rows = MakeEmptyBench(g_blockModel);
    g_envelopeSet.Scan1Polygon(
        ClosedContour(
            {{1.6, 0.5}, {8.4, 0.5}, {8.4, 1.5}, {4.6, 1.5}, {4.6, 0.7}, {4.4, 0.7}, {4.4, 1.5}, {1.6, 1.5}}),
        rows, &g_blockModel);
    EXPECT_EQ(RunsOf(rows[1]), (std::vector<int>{2, 8}));

    // With the notch from 4.4 to 5.6 block 5 is outside: two runs.
    rows = MakeEmptyBench(g_blockModel);
    g_envelopeSet.Scan1Polygon(
        ClosedContour(
            {{1.6, 0.5}, {8.4, 0.5}, {8.4, 1.5}, {5.6, 1.5}, {5.6, 0.7}, {4.4, 0.7}, {4.4, 1.5}, {1.6, 1.5}}),
        rows, &g_blockModel);
    EXPECT_EQ(RunsOf(rows[1]), (std::vector<int>{2, 4, 6, 8}));
}

TEST(EnvelopeScan, DegenerateGridsCoverNothingAndStop)
{
    BlockModel grid;
    grid.setGridA(0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 5, 5, 1);
    BenchRuns rows = MakeEmptyBench(grid);
    g_envelopeSet.Scan1Polygon(ClosedContour({{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}}), rows, &grid);
    grid.m_dBlockSizeX = 1.0;
    grid.m_dBlockSizeY = 0.0;
    g_envelopeSet.Scan1Polygon(ClosedContour({{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}}), rows, &grid);
    for (const RowRuns& row : rows)
        EXPECT_TRUE(row.IsEmpty());
}

TEST(EnvelopeSetL3D, FirstEnvelopeInOrderOwnsEachBlock)
{
    // As a screening builds them: envelope 0 from the blocks of a block file,
    // envelope 1 from two overlapping squares and one apart, envelope 2 from
    // the upper square again.
    SetUnitGrid(g_blockModel);
    EXPECT_EQ(g_blockModel.LoadBlocks(CString(std::string(VELTRIX_FIXTURES) + "/blocks/two-blocks.blk"), true,
                                      1, g_envelopeSet),
              0);
    const ColumnLayout layout = DigLayout();
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("two-overlapping-and-one-apart.dig"), layout));
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeDIG(Fixture("upper-square.dig"), layout));
    ASSERT_TRUE(g_envelopeSet.CalculateL3D(&g_blockModel));

    EXPECT_EQ(BlocksOnBench(g_envelopeSet.m_aEnvelopes[0], g_blockModel, 0), Rectangle(3, 4, 3, 3));
    std::set<Block2D> second = Rectangle(1, 3, 1, 3);
    second.merge(Rectangle(3, 5, 3, 5));
    second.merge(Rectangle(5, 5, 1, 1));
    second.erase({3, 3});
    second.erase({4, 3});
    EXPECT_EQ(BlocksOnBench(g_envelopeSet.m_aEnvelopes[1], g_blockModel, 0), second);
    EXPECT_TRUE(BlocksOf(g_envelopeSet.m_aEnvelopes[2], g_blockModel).empty());

    EXPECT_EQ(g_envelopeSet.CalculateCompositeEnvelopeNumber(3.2, 2.9, 0.0, &g_blockModel), 0);
    EXPECT_EQ(g_envelopeSet.CalculateCompositeEnvelopeNumber(4.6, 4.6, 0.2, &g_blockModel), 1);
    EXPECT_EQ(g_envelopeSet.CalculateCompositeEnvelopeNumber(6.0, 0.0, 0.0, &g_blockModel), -1);
}

TEST(EnvelopeSetL3D, ContoursTakeTheBenchAtOrAboveTheirHeight)
{
    // Benches of 10 m with centres at 100, 110, 120.
    g_blockModel.setGridA(1.0, 1.0, 10.0, 0.0, 0.0, 100.0, 1, 1, 1, 5, 5, 3);
    const std::vector<std::pair<double, double>> square = {{0.5, 0.5}, {2.5, 0.5}, {2.5, 2.5}, {0.5, 2.5}};
    for (double z : {99.0, 100.0, 104.0, 110.0, 119.9, 121.0})
        g_envelopeSet.m_aEnvelopes.Add(EnvelopeOf({ClosedContour(square, z)}));
    ASSERT_TRUE(g_envelopeSet.CalculateL3D(&g_blockModel));
    const LONG expectedBench[] = {-1, 0, 1, 1, 2, -1};
    for (INT_PTR d = 0; d < 6; ++d)
    {
        std::set<LONG> benches;
        for (const auto& block : BlocksOf(g_envelopeSet.m_aEnvelopes[d], g_blockModel))
            benches.insert(std::get<2>(block));
        // An earlier envelope on the same bench owns the blocks first.
        if (d == 3 || expectedBench[d] < 0)
            EXPECT_TRUE(benches.empty()) << d;
        else
            EXPECT_EQ(benches, (std::set<LONG>{expectedBench[d]})) << d;
    }
}

TEST(EnvelopeSetL3D, ReadsRunsOfBenchAndRowClippedToTheGrid)
{
    g_blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 10, 4, 3);
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeL3D(Fixture("limits.L3D"), &g_blockModel));
    EXPECT_FALSE(g_envelopeSet.LoadEnvelopeL3D(Fixture("missing.L3D"), &g_blockModel));
    ASSERT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 1);
    const GridRuns& runs = g_envelopeSet.m_aEnvelopes[0].m_aBlockRuns;
    std::map<std::pair<int, int>, std::vector<int>> expected = {
        {{1, 2}, {0, 4, 7, 8}}, // bench 2, row 3, pairs 1-5 and 8-9
        {{0, 0}, {7, 9}},       // last column 15 lowered to the grid's 10
        {{0, 1}, {3, 5, 4, 6}}, // beyond-grid and reversed pairs dropped, overlaps kept as read
        {{2, 3}, {0, 1}},       // a first column of 0 ends the line
        {{1, 0}, {1, 2}},       // columns 1 and 2 are not read; a carriage return ends the line
        {{2, 0}, {4, 4}},       // last line without a line feed
    };
    ASSERT_EQ(runs.GetSize(), 3);
    for (int bench = 0; bench < 3; ++bench)
    {
        ASSERT_EQ(runs[bench].GetSize(), 4);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(RunsOf(runs[bench][row]), expected[std::make_pair(bench, row)]) << bench << "/" << row;
    }
}

TEST(EnvelopeSetDefault, CoversTheWholeGridAndAnEmptySetHoldsEverything)
{
    g_blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 4, 3, 2);
    EXPECT_EQ(g_envelopeSet.CalculateCompositeEnvelopeNumber(-50.0, 0.0, 0.0, &g_blockModel), 0);
    ASSERT_TRUE(g_envelopeSet.CreateDefaultL3D(&g_blockModel));
    EXPECT_EQ(g_envelopeSet.m_aEnvelopes[0].GetNumberOfBlocksInEnvelope(), 24);
    struct Case
    {
        double x, y, z;
        LONG nEnvelope;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0, 0},   {3.49, 2.49, 1.49, 0}, {-0.49, -0.49, -0.49, 0},
        {-0.7, 1.0, 1.0, -1}, // below the first block: outside, not folded onto block 0
        {1.0, -0.7, 1.0, -1}, {1.0, 1.0, -0.7, -1},  {3.5, 1.0, 1.0, -1},
        {1.0, 2.5, 1.0, -1},  {1.0, 1.0, 1.5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_envelopeSet.CalculateCompositeEnvelopeNumber(c.x, c.y, c.z, &g_blockModel), c.nEnvelope)
            << c.x << ", " << c.y << ", " << c.z;
    g_envelopeSet.ResetToDefault();
    EXPECT_TRUE(g_envelopeSet.m_aEnvelopes.IsEmpty());
    EXPECT_EQ(g_envelopeSet.m_nNbEnvelopes, 0);
}

TEST(EnvelopeSetArchive, StoresOnlyTheContourLayout)
{
    EnvelopeSet set;
    set.m_aEnvelopes.SetSize(2);
    set.m_digLayout.m_anPositions[1] = 12;
    std::vector<BYTE> buffer;
    CArchive store(buffer);
    set.Serialize(store);
    const ExpectedBytes expected = ExpectedBytes()
                                       .Int32(3)
                                       .ShortString("X Coordinate")
                                       .Int32(0)
                                       .Int32(0)
                                       .Int32(2)
                                       .ShortString("Y Coordinate")
                                       .Int32(12)
                                       .Int32(0)
                                       .Int32(2)
                                       .ShortString("Z Coordinate")
                                       .Int32(0)
                                       .Int32(0)
                                       .Int32(2);
    EXPECT_EQ(buffer, expected.Bytes());

    EnvelopeSet loaded;
    CArchive load(buffer.data(), buffer.size());
    loaded.Serialize(load);
    EXPECT_EQ(loaded.m_digLayout.m_anPositions, set.m_digLayout.m_anPositions);
    EXPECT_EQ(loaded.m_digLayout.m_astrNames, set.m_digLayout.m_astrNames);

    ExpectEveryTruncationThrows(buffer,
                                [](CArchive& ar)
                                {
                                    EnvelopeSet damaged;
                                    try
                                    {
                                        damaged.Serialize(ar);
                                    }
                                    catch (const CArchiveException&)
                                    {
                                        EXPECT_EQ(damaged.m_digLayout.m_anPositions[1], 0);
                                        throw;
                                    }
                                });
}

TEST(Envelope, AddContourPointGrowsTheContourList)
{
    Envelope envelope;
    EXPECT_EQ(envelope.m_dParameter, static_cast<double>(2.8f));
    EXPECT_EQ(envelope.AddContourPoint(2, DPoint3D(1.0, 2.0, 3.0)), 0);
    EXPECT_EQ(envelope.AddContourPoint(2, DPoint3D(4.0, 5.0, 6.0)), 1);
    EXPECT_EQ(envelope.AddContourPoint(0, DPoint3D()), 0);
    EXPECT_EQ(envelope.m_nContours, 3);
    EXPECT_EQ(envelope.m_aContours.GetSize(), 3);
    EXPECT_THROW(envelope.AddContourPoint(-1, DPoint3D()), CInvalidArgException);
}

namespace
{
// A set of one envelope holding columns nFirst to nLast of every row of bench
// nBench (0-based from the grid's first) of grid.
EnvelopeSet EnvelopeOfColumnsOnBench(const BlockModel& grid, INT_PTR nBench, LONG nFirst, LONG nLast)
{
    EnvelopeSet envelopes;
    Envelope envelope;
    envelope.m_aBlockRuns = MakeEmptyRuns(grid);
    for (RowRuns& row : envelope.m_aBlockRuns[nBench])
    {
        row.Add(nFirst);
        row.Add(nLast);
    }
    envelopes.m_aEnvelopes.Add(envelope);
    return envelopes;
}
} // namespace

// A 3-D composite lies in the block of its X, Y and Z. A 2-D composite (Z 0)
// or a grade-times-thickness one (the thickness kept as Z) has no elevation:
// its place is the column of its X and Y, whatever the grid's benches.
TEST(EnvelopeOfComposite, OnlyA3DProjectReadsTheCompositeZAsAnElevation)
{
    // Two benches at Z 2 and 3 of 5 x 5 unit blocks; the envelope holds
    // columns 1 to 3 of every row of the upper bench only.
    BlockModel grid;
    grid.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 2.0, 1, 1, 1, 5, 5, 2);
    const EnvelopeSet envelopes = EnvelopeOfColumnsOnBench(grid, 1, 1, 3);
    const struct
    {
        int nInputDataType;
        double x, z;
        LONG nExpected;
    } cases[] = {
        {kInputData3D, 2.0, 3.0, 0},
        {kInputData3D, 2.0, 2.0, -1},
        {kInputData3D, 2.0, 1.0, -1},
        {kInputData3D, 0.0, 3.0, -1},
        {kInputDataGradeThickness, 2.0, 1.0, 0},
        {kInputDataGradeThickness, 2.0, 2.0, 0},
        {kInputDataGradeThickness, 3.0, 12.5, 0},
        {kInputDataGradeThickness, 0.0, 3.0, -1},
        {kInputDataGradeThickness, 4.0, 3.0, -1},
        {kInputData2D, 1.0, 0.0, 0},
        {kInputData2D, 4.0, 0.0, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.nInputDataType << " x " << c.x << " z " << c.z);
        EXPECT_EQ(envelopes.EnvelopeOfComposite(DPoint3D(c.x, 2.0, c.z), c.nInputDataType, &grid),
                  c.nExpected);
    }
    // No envelopes: every composite in envelope 0, whatever its kind.
    EXPECT_EQ(EnvelopeSet().EnvelopeOfComposite(DPoint3D(9.0, 9.0, 9.0), kInputDataGradeThickness, &grid), 0);
}

// A column is looked up on the benches that hold envelopes, not on every bench
// of the grid: a grid as tall as the block indices reach, even one whose last
// bench is the largest index, answers at once.
TEST(EnvelopeOfComposite, ColumnLookupStopsAtTheBenchesHoldingEnvelopes)
{
    const LONG nLargest = std::numeric_limits<LONG>::max();
    const struct
    {
        LONG nMinIndexZ;
        LONG nMaxIndexZ;
    } grids[] = {{0, nLargest}, {nLargest - 1, nLargest}, {nLargest, nLargest}};
    for (const auto& g : grids)
    {
        SCOPED_TRACE(testing::Message() << "benches " << g.nMinIndexZ << " to " << g.nMaxIndexZ);
        // 5 x 5 unit blocks; the envelope holds columns 1 to 3 of the grid's first bench.
        BlockModel grid;
        grid.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 5, 5, 1);
        const EnvelopeSet envelopes = EnvelopeOfColumnsOnBench(grid, 0, 1, 3);
        grid.m_nMinIndexZ = g.nMinIndexZ;
        grid.m_nMaxIndexZ = g.nMaxIndexZ;
        for (int nKind : {kInputData2D, kInputDataGradeThickness})
        {
            EXPECT_EQ(envelopes.EnvelopeOfComposite(DPoint3D(2.0, 2.0, 1.5), nKind, &grid), 0) << nKind;
            EXPECT_EQ(envelopes.EnvelopeOfComposite(DPoint3D(4.0, 2.0, 1.5), nKind, &grid), -1) << nKind;
        }
    }
}
