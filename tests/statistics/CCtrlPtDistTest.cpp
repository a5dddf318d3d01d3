#include "statistics/CCtrlPtDist.h"

#include "data/NumericHelpers.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/ExceptionHandler.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace
{
// A table of the given values whose weight and location record each point's
// original index, so that a point torn apart by a sort shows.
CCtrlPtDist TaggedTable(const std::vector<double>& values)
{
    CCtrlPtDist table(static_cast<LONG>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
    {
        CControlPt* point = table.GetAt(static_cast<LONG>(i));
        point->SetValue(values[i]);
        point->SetWeight(static_cast<double>(i));
        point->SetLocation(DPoint3D(10.0 * i, 20.0 * i, 30.0 * i));
    }
    return table;
}

// Each point still carries its own value and location, and every original point is there once.
void ExpectWholePointsPermuted(CCtrlPtDist& table, const std::vector<double>& values)
{
    ASSERT_EQ(table.m_aCtrlPts.GetSize(), static_cast<INT_PTR>(values.size()));
    std::vector<int> seen(values.size(), 0);
    for (const CControlPt& point : table.m_aCtrlPts)
    {
        const auto original = static_cast<size_t>(point.GetWeight());
        ASSERT_LT(original, values.size());
        ++seen[original];
        EXPECT_EQ(point.GetValue(), values[original]);
        EXPECT_EQ(point.m_ptLocation, DPoint3D(10.0 * original, 20.0 * original, 30.0 * original));
    }
    for (int count : seen)
        EXPECT_EQ(count, 1);
}

std::vector<double> RandomValues(std::mt19937& random, size_t count, int nbDistinct)
{
    std::uniform_int_distribution<int> pick(0, nbDistinct - 1);
    std::vector<double> values(count);
    for (double& value : values)
        value = 0.5 * pick(random) - 3.0;
    return values;
}

// The standard normal deviate of p by bisection on the complementary error
// function: slow, but independent of the rational approximation under test.
double NormalDeviateByBisection(double p)
{
    double lo = -40.0;
    double hi = 40.0;
    for (int i = 0; i < 200; ++i)
    {
        const double mid = 0.5 * (lo + hi);
        if (0.5 * std::erfc(-mid / std::sqrt(2.0)) < p)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

CCtrlPtDist EqualWeightTable(int n)
{
    CCtrlPtDist table(n);
    for (int i = 0; i < n; ++i)
    {
        table.GetAt(i)->SetValue(i * i + 0.5);
        table.GetAt(i)->SetWeight(1.0);
    }
    return table;
}

// The value whose score is dScore, by searching the scores and interpolating
// the values between the two points around it, as the back transform does.
double BackTransform(CCtrlPtDist& table, double dScore)
{
    const auto m = static_cast<LONG>(table.m_aCtrlPts.GetSize());
    LONG i = table.locate(dScore, false);
    i = std::clamp(i, LONG{0}, m - 2);
    const CControlPt& low = table.m_aCtrlPts[i];
    const CControlPt& high = table.m_aCtrlPts[i + 1];
    return low.GetValue() + (dScore - low.GetWeight()) / (high.GetWeight() - low.GetWeight()) *
                                (high.GetValue() - low.GetValue());
}
} // namespace

TEST(CCtrlPtDistTable, SizingKeepsExistingPointsAndZeroesNewOnes)
{
    CCtrlPtDist table(2);
    table.GetAt(1)->SetValue(4.5);
    table.GetAt(1)->SetWeight(2.0);
    table.GetAt(1)->SetLocation(DPoint3D(1.0, 2.0, 3.0));
    EXPECT_TRUE(table.InitializeCtrlPtsArray(4));

    ASSERT_EQ(table.m_aCtrlPts.GetSize(), 4);
    EXPECT_EQ(table.GetAt(1)->GetValue(), 4.5);
    EXPECT_EQ(table.GetAt(1)->GetWeight(), 2.0);
    EXPECT_EQ(table.GetAt(1)->m_ptLocation, DPoint3D(1.0, 2.0, 3.0));
    for (LONG i : {0, 2, 3})
    {
        EXPECT_EQ(table.GetAt(i)->GetValue(), 0.0);
        EXPECT_EQ(table.GetAt(i)->GetWeight(), 0.0);
        EXPECT_EQ(table.GetAt(i)->m_ptLocation, DPoint3D(0.0, 0.0, 0.0));
    }
    EXPECT_THROW(table.GetAt(4), CInvalidArgException);
    EXPECT_THROW(table.GetAt(-1), CInvalidArgException);
}

TEST(CCtrlPtDistSort, EmptyTableReturnsZeroAndOnePointReturnsOne)
{
    CCtrlPtDist empty;
    EXPECT_EQ(empty.sort(), 0);
    CArray<double, double> keys;
    EXPECT_EQ(empty.sort(&keys, true), 0);

    CCtrlPtDist single = TaggedTable({7.0});
    EXPECT_EQ(single.sort(), 1);
    ExpectWholePointsPermuted(single, {7.0});
}

TEST(CCtrlPtDistSort, RandomTablesEndAscendingWithWholePointsMoved)
{
    std::mt19937 random(20240611);
    for (size_t count = 2; count <= 70; count += 3)
    {
        const std::vector<double> values = RandomValues(random, count, static_cast<int>(count / 2 + 1));
        CCtrlPtDist table = TaggedTable(values);
        EXPECT_EQ(table.sort(), 1);
        ExpectWholePointsPermuted(table, values);
        for (LONG i = 1; i < static_cast<LONG>(count); ++i)
            EXPECT_LE(table.GetAt(i - 1)->GetValue(), table.GetAt(i)->GetValue()) << count << " at " << i;
    }
}

TEST(CCtrlPtDistSort, IncrementsThreeThenOneReorderEqualValues)
{
    // With four points the increments are 3 and 1: the first pass moves the
    // first 1.0 behind the second, and the last pass does not exchange equals.
    CCtrlPtDist table = TaggedTable({1.0, 1.0, 5.0, 0.0});
    table.sort();
    const double expectedOriginals[] = {3, 1, 0, 2};
    for (LONG i = 0; i < 4; ++i)
        EXPECT_EQ(table.GetAt(i)->GetWeight(), expectedOriginals[i]) << i;
}

TEST(CCtrlPtDistSort, KeyedSortPermutesTheKeysAndThePointsAlike)
{
    std::mt19937 random(7);
    for (size_t count : {2u, 9u, 10u, 33u})
    {
        const std::vector<double> values = RandomValues(random, count, 5);
        const std::vector<double> keyValues = RandomValues(random, count, 6);
        CCtrlPtDist table = TaggedTable(values);
        CArray<double, double> keys;
        for (double key : keyValues)
            keys.Add(key);

        EXPECT_EQ(table.sort(&keys, true), 1);
        ExpectWholePointsPermuted(table, values);
        for (LONG i = 0; i < static_cast<LONG>(count); ++i)
        {
            const auto original = static_cast<size_t>(table.GetAt(i)->GetWeight());
            EXPECT_EQ(keys[i], keyValues[original]) << count << " at " << i;
            if (i > 0)
            {
                EXPECT_LE(keys[i - 1], keys[i]);
            }
        }
    }
}

TEST(CCtrlPtDistSort, KeyedSortWithoutTheKeyFlagSortsByValueAndLeavesTheKeys)
{
    CCtrlPtDist table = TaggedTable({3.0, 1.0, 2.0});
    CArray<double, double> keys;
    keys.Add(0.0);
    keys.Add(5.0);
    EXPECT_EQ(table.sort(&keys, false), 1);
    EXPECT_EQ(table.GetAt(0)->GetValue(), 1.0);
    EXPECT_EQ(table.GetAt(2)->GetValue(), 3.0);
    EXPECT_EQ(keys[0], 0.0);
    EXPECT_EQ(keys[1], 5.0);
    EXPECT_EQ(table.sort(nullptr, false), 1);
}

TEST(CCtrlPtDistSort, KeyArrayOfAnotherLengthIsRefusedBeforeAnythingMoves)
{
    const std::vector<double> values = {3.0, 1.0, 2.0};
    for (int nbKeys : {2, 4})
    {
        CCtrlPtDist table = TaggedTable(values);
        CArray<double, double> keys;
        for (int i = 0; i < nbKeys; ++i)
            keys.Add(-i);
        EXPECT_THROW(table.sort(&keys, true), CInvalidArgException);
        for (LONG i = 0; i < 3; ++i)
            EXPECT_EQ(table.GetAt(i)->GetWeight(), i);
        EXPECT_EQ(keys[1], -1.0);
    }
    CCtrlPtDist table = TaggedTable(values);
    EXPECT_THROW(table.sort(nullptr, true), CInvalidArgException);
    EXPECT_NE(g_exceptionHandler.m_strReport.Find(
                  "CCtrlPtDist::sort(CArray<double, double> *pKeyArray, bool bUseKey)"),
              -1);
}

TEST(CCtrlPtDistScores, EqualWeightsGetTheDeviatesOfTheirPlottingPositions)
{
    for (int n : {1, 2, 10, 37})
    {
        CCtrlPtDist table = EqualWeightTable(n);
        EXPECT_EQ(table.ComputeCtrlPtsGaussianWeights(), 1);
        for (int i = 0; i < n; ++i)
        {
            const double p = (2.0 * i + 1.0) / (2.0 * n);
            bool bInRange = false;
            const double dExpected = InverseNormalCDF(p, &bInRange);
            ASSERT_TRUE(bInRange);
            EXPECT_NEAR(table.GetAt(i)->GetWeight(), dExpected, 1e-12) << n << " at " << i;
            EXPECT_NEAR(table.GetAt(i)->GetWeight(), NormalDeviateByBisection(p), 1e-7) << n << " at " << i;
        }
    }
}

TEST(CCtrlPtDistScores, TenPointsAreSymmetricAboutZero)
{
    CCtrlPtDist table = EqualWeightTable(10);
    table.ComputeCtrlPtsGaussianWeights();
    for (LONG i = 0; i < 5; ++i)
        EXPECT_NEAR(table.GetAt(i)->GetWeight(), -table.GetAt(9 - i)->GetWeight(), 1e-12) << i;
    EXPECT_LT(table.GetAt(4)->GetWeight(), 0.0);
    EXPECT_NEAR(table.GetAt(9)->GetWeight(), 1.6448536, 1e-6); // deviate of 0.95
    CCtrlPtDist single = EqualWeightTable(1);
    single.ComputeCtrlPtsGaussianWeights();
    EXPECT_EQ(single.GetAt(0)->GetWeight(), 0.0);
}

TEST(CCtrlPtDistScores, UnequalWeightsUseTheMidPointsOfTheirCumulativeSteps)
{
    CCtrlPtDist table(3);
    const double weights[] = {1.0, 3.0, 4.0};
    for (LONG i = 0; i < 3; ++i)
        table.GetAt(i)->SetWeight(weights[i]);
    table.ComputeCtrlPtsGaussianWeights();
    // Cumulative frequencies 1/8, 4/8, 8/8: mid-points 1/16, 5/16, 12/16.
    const double midPoints[] = {1.0 / 16.0, 5.0 / 16.0, 12.0 / 16.0};
    for (LONG i = 0; i < 3; ++i)
        EXPECT_NEAR(table.GetAt(i)->GetWeight(), NormalDeviateByBisection(midPoints[i]), 1e-7) << i;
}

TEST(CCtrlPtDistScores, ZeroTotalWeightGivesTheNoScoreMarker)
{
    CCtrlPtDist table(3);
    table.ComputeCtrlPtsGaussianWeights();
    for (LONG i = 0; i < 3; ++i)
        EXPECT_EQ(table.GetAt(i)->GetWeight(), CCtrlPtDist::kNoNormalScore);
}

TEST(CCtrlPtDistLocate, FindsTheLastEntryBelowTheSearchedNumber)
{
    CCtrlPtDist table = TaggedTable({1.0, 2.0, 2.0, 3.0});
    struct Case
    {
        double x;
        LONG expected;
    };
    const Case cases[] = {{1.0, 0}, {2.0, 0}, {2.5, 2}, {3.0, 4}, {7.0, 4}, {0.5, -1}, {1.5, 0}, {2.0001, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(table.locate(c.x, true), c.expected) << c.x;

    // The weights 0, 1, 2, 3 are searched when byValue is false.
    EXPECT_EQ(table.locate(2.5, false), 2);
    EXPECT_EQ(table.locate(0.0, false), 0);
    EXPECT_EQ(table.locate(-0.5, false), -1);

    CCtrlPtDist empty;
    EXPECT_EQ(empty.locate(1.0, true), -1);
}

TEST(CCtrlPtDistLocate, AgreesWithALinearScanOnRandomSortedTables)
{
    std::mt19937 random(99);
    for (size_t count = 1; count <= 40; ++count)
    {
        CCtrlPtDist table = TaggedTable(RandomValues(random, count, 8));
        table.sort();
        const auto m = static_cast<LONG>(count);
        for (double x = -4.0; x <= 1.5; x += 0.25)
        {
            // Below the table -1, at or above its end the count, else the last
            // entry below x, or 0 when x equals the first value.
            LONG expected = -1;
            if (x >= table.GetAt(m - 1)->GetValue())
            {
                expected = m;
            }
            else if (x >= table.GetAt(0)->GetValue())
            {
                expected = 0;
                for (LONG i = 0; i < m; ++i)
                    if (table.GetAt(i)->GetValue() < x)
                        expected = i;
            }
            EXPECT_EQ(table.locate(x, true), expected) << count << " x " << x;
        }
    }
}

TEST(CCtrlPtDistNormalize, InterpolatesInsideAndExtendsTheEndIntervals)
{
    CCtrlPtDist table(4);
    const double values[] = {1.0, 2.0, 4.0, 8.0};
    const double scores[] = {-1.5, -0.5, 0.5, 2.5};
    for (LONG i = 0; i < 4; ++i)
    {
        table.GetAt(i)->SetValue(values[i]);
        table.GetAt(i)->SetWeight(scores[i]);
    }
    struct Case
    {
        double x;
        double expected;
    };
    const Case cases[] = {
        {1.0, -1.5}, {2.0, -0.5},  {4.0, 0.5}, {8.0, 2.5}, // the table's own points
        {1.5, -1.0}, {3.0, 0.0},   {6.0, 1.5},             // between points
        {0.0, -2.5}, {-1.0, -3.5},                         // below: the slope of the first interval
        {10.0, 3.5}, {12.0, 4.5},                          // above: the slope of the last interval
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(table.Normalize(c.x), c.expected) << c.x;
}

TEST(CCtrlPtDistNormalize, RepeatedValueGivesTheScoreOfTheUpperPoint)
{
    CCtrlPtDist table(3);
    const double values[] = {1.0, 2.0, 2.0};
    const double scores[] = {-1.0, 0.0, 1.0};
    for (LONG i = 0; i < 3; ++i)
    {
        table.GetAt(i)->SetValue(values[i]);
        table.GetAt(i)->SetWeight(scores[i]);
    }
    // Above the last value the last interval, which has no width, gives its upper score.
    EXPECT_EQ(table.Normalize(5.0), 1.0);
    EXPECT_DOUBLE_EQ(table.Normalize(1.5), -0.5);
}

TEST(CCtrlPtDistNormalize, BackTransformOfTheScoreReturnsTheValue)
{
    CCtrlPtDist table = EqualWeightTable(12);
    table.ComputeCtrlPtsGaussianWeights();
    for (LONG i = 0; i < 12; ++i)
    {
        const double dValue = table.GetAt(i)->GetValue();
        EXPECT_NEAR(BackTransform(table, table.Normalize(dValue)), dValue, 1e-9) << i;
    }
    for (double dValue : {0.75, 3.0, 40.0, 110.0})
        EXPECT_NEAR(BackTransform(table, table.Normalize(dValue)), dValue, 1e-9) << dValue;
}

TEST(CCtrlPtDistNormalize, TableOfFewerThanTwoPointsIsRefused)
{
    CCtrlPtDist empty;
    EXPECT_THROW(empty.Normalize(1.0), CInvalidArgException);
    CCtrlPtDist single = EqualWeightTable(1);
    EXPECT_THROW(single.Normalize(1.0), CInvalidArgException);
}

TEST(CCtrlPtDistExport, WritesOneValueAndScoreLinePerPointToTheChosenFile)
{
    TempDir dir;
    const CString strPath = dir.File("table.csv");
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueFileName(strPath);
    CCtrlPtDist table(3);
    const double values[] = {0.5, 2.25, 1234.5};
    const double scores[] = {-0.9674216, 0.0, 1.5};
    for (LONG i = 0; i < 3; ++i)
    {
        table.GetAt(i)->SetValue(values[i]);
        table.GetAt(i)->SetWeight(scores[i]);
    }

    EXPECT_EQ(table.DebugExportCtrlPts(), 1);

    std::ifstream file(strPath.GetString(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "0.500000,-0.967422\n2.250000,0.000000\n1234.500000,1.500000\n");
    ASSERT_EQ(scripted.FileDialogs().size(), 1u);
    const FileDialogRequest& request = scripted.FileDialogs()[0].request;
    EXPECT_FALSE(request.bOpenFileDialog);
    EXPECT_EQ(request.strTitle, "Open Control Point Distribution Datafile");
    EXPECT_EQ(request.strDefExt, "txt");
    EXPECT_EQ(request.strFilter, "CtrlPtDist Files (*.csv)|*.csv|All Files (*.*)|*.*||");
    EXPECT_NE(request.dwFlags & OFN_OVERWRITEPROMPT, 0u);
}

TEST(CCtrlPtDistExport, CancelOrAFileThatDoesNotOpenReturnsZero)
{
    TempDir dir;
    CCtrlPtDist table = EqualWeightTable(2);
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();

    scripted.QueueFileCancel();
    EXPECT_EQ(table.DebugExportCtrlPts(), 0);

    scripted.QueueFileName(dir.File("missing-folder/table.csv"));
    EXPECT_EQ(table.DebugExportCtrlPts(), 0);

    scripted.QueueFileName(CString(dir.Path().string()));
    EXPECT_EQ(table.DebugExportCtrlPts(), 0);
    EXPECT_EQ(scripted.UnscriptedCount(), 0);
}
