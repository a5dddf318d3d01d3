// The "Calculate Histograms" run: its results against a computation written
// apart, the screening counts and verdicts, refusals, the log against a golden
// file worked out apart, and what the run leaves in the project.
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "statistics/GraphPicking.h"
#include "statistics/HistogramSettings.h"
#include "statistics/ScreeningCriteria.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/IndependentMoments.h"
#include "support/core/ProgressTexts.h"
#include "support/core/ScreeningRefusal.h"
#include "support/core/ScreeningTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{
std::string Golden(const char* pszName)
{
    return TempDir::Read(CString(std::string(VELTRIX_FIXTURES) + "/histograms/" + pszName));
}

std::vector<double> Copy(const CArray<double, double>& array)
{
    return std::vector<double>(array.begin(), array.end());
}

// The percent of the values in each of nClasses classes from dStart, each
// value in the last class whose lower edge it reaches (the first for values
// below it).
std::vector<double> ClassPercentages(const std::vector<double>& values, double dStart, double dWidth,
                                     int nClasses)
{
    std::vector<double> percent(static_cast<size_t>(nClasses), 0.0);
    for (double v : values)
    {
        int c = 0;
        while (c + 1 < nClasses && dStart + (c + 1) * dWidth <= v)
            ++c;
        percent[static_cast<size_t>(c)] += 100.0 / static_cast<double>(values.size());
    }
    return percent;
}

void ExpectNearAll(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_PRED2(NearlyEqual, actual[i], expected[i]) << i;
}

// The order statistics and cumulative lists of one scale, from its values
// sorted here, with ranks in whole numbers.
void ExpectOrderAndLists(std::vector<double> values, const double* adOrder[7],
                         const CArray<double, double>& low, const CArray<double, double>& middle,
                         const CArray<double, double>& high)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    ASSERT_GT(n, 0u);
    EXPECT_EQ(*adOrder[0], values.front());
    const size_t percents[] = {5, 16, 50, 84, 95};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(*adOrder[k + 1], values[std::max<size_t>(1, percents[k] * n / 100) - 1]) << percents[k];
    EXPECT_EQ(*adOrder[6], values.back());

    const size_t nTail = std::min<size_t>(n / 10, 1000);
    const size_t nMiddle = std::min<size_t>(n, 10000) - 2 * nTail;
    EXPECT_EQ(Copy(low), std::vector<double>(values.begin(), values.begin() + static_cast<long>(nTail)));
    EXPECT_EQ(Copy(high), std::vector<double>(values.end() - static_cast<long>(nTail), values.end()));
    std::vector<double> expectedMiddle;
    for (size_t i = 0; i < nMiddle; ++i)
        expectedMiddle.push_back(values[nTail + (2 * i + 1) * (n - 2 * nTail) / (2 * nMiddle)]);
    EXPECT_EQ(Copy(middle), expectedMiddle);
}

void ExpectMoments(const IndependentMoments& expected, double dMean, double dVariance, double dStdDev,
                   double dSkewness, double dKurtosis)
{
    EXPECT_PRED2(NearlyEqual, dMean, expected.dMean);
    EXPECT_PRED2(NearlyEqual, dVariance, expected.dVariance);
    EXPECT_PRED2(NearlyEqual, dStdDev, expected.dStdDev);
    EXPECT_PRED2(NearlyEqual, dSkewness, expected.dSkewness);
    EXPECT_PRED2(NearlyEqual, dKurtosis, expected.dKurtosis);
}

class HistogramCalculation : public ::testing::Test
{
protected:
    void SetUp() override { AddTestAssays(g_projectSettings, 1); }
    static AssayInfo& Assay(INT_PTR a = 0) { return g_projectSettings.m_aAssays[a]; }
};

class HistogramOracle : public HistogramCalculation, public ::testing::WithParamInterface<int>
{
};
} // namespace

// Grades of a lognormal law with zeros, negatives and values above the upper
// limit mixed in; limits 0 .. 20 in 16 classes.
TEST_P(HistogramOracle, ResultsAgreeWithAComputationWrittenApart)
{
    const int nComposites = GetParam();
    std::mt19937 generator(static_cast<unsigned>(nComposites));
    std::lognormal_distribution<double> grade(1.0, 0.9);
    std::uniform_int_distribution<int> kind(0, 19);
    std::vector<double> accepted;
    for (int i = 0; i < nComposites; ++i)
    {
        const int k = kind(generator);
        const double v = k == 0 ? 0.0 : k == 1 ? -grade(generator) : grade(generator);
        AddTestComposite(g_compositeSet, "C", i, 0.0, 0.0, {v});
        if (0.0 <= v && v <= 20.0)
            accepted.push_back(v);
    }
    Assay().m_dHistMinValue = 0.0;
    Assay().m_dHistMaxValue = 20.0;
    Assay().m_nNbClasses = 16;

    ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
    const AssayInfo& a = Assay();
    std::vector<double> logs;
    for (double v : accepted)
        if (v > 0.0)
            logs.push_back(std::log(v));
    EXPECT_EQ(a.m_nHistSamples, static_cast<int>(accepted.size()));
    EXPECT_EQ(a.m_nHistLogSamples, static_cast<int>(logs.size()));
    EXPECT_EQ(a.m_nHistOutsideDataLimits, nComposites - static_cast<int>(accepted.size()));
    EXPECT_EQ(a.m_nHistOutByLog, static_cast<int>(accepted.size() - logs.size()));

    ExpectNearAll(Copy(a.m_aClassFrequencies), ClassPercentages(accepted, 0.0, 20.0 / 16, 16));
    const double dLogStart = std::log(0.001);
    ExpectNearAll(Copy(a.m_aLogClassFrequencies),
                  ClassPercentages(logs, dLogStart, (std::log(20.0) - dLogStart) / 16, 16));

    if (accepted.size() >= 2)
    {
        const IndependentMoments m = TwoPassMoments(accepted);
        ExpectMoments(m, a.m_dHistMean, a.m_dHistVariance, a.m_dHistStdDev, a.m_dHistSkewness,
                      a.m_dHistKurtosis);
        EXPECT_PRED2(NearlyEqual, a.m_dHistCoefVar, m.dCoefVar);
    }
    if (logs.size() >= 2)
    {
        const IndependentMoments m = TwoPassMoments(logs);
        ExpectMoments(m, a.m_dHistLogAverage, a.m_dHistLogVariance, a.m_dHistLogStdDev, a.m_dHistLogSkewness,
                      a.m_dHistLogKurtosis);
        EXPECT_PRED2(NearlyEqual, a.m_dHistLogMean, std::exp(m.dMean + m.dVariance / 2.0));
    }
    const double* regular[7] = {&a.m_dMinimum,      &a.m_dPercentile5,  &a.m_dPercentile16,
                                &a.m_dPercentile50, &a.m_dPercentile84, &a.m_dPercentile95,
                                &a.m_dMaximum};
    ExpectOrderAndLists(accepted, regular, a.m_aSortedLow, a.m_aSortedMiddle, a.m_aSortedHigh);
    const double* logarithmic[7] = {&a.m_dLogMinimum,      &a.m_dLogPercentile5,  &a.m_dLogPercentile16,
                                    &a.m_dLogPercentile50, &a.m_dLogPercentile84, &a.m_dLogPercentile95,
                                    &a.m_dLogMaximum};
    ExpectOrderAndLists(logs, logarithmic, a.m_aLogSortedLow, a.m_aLogSortedMiddle, a.m_aLogSortedHigh);
}

INSTANTIATE_TEST_SUITE_P(HistogramCalculation, HistogramOracle, ::testing::Values(8, 19, 60, 2500, 25000));

TEST_F(HistogramCalculation, OneValueHasNoMomentsAndEveryPercentileIsThatValue)
{
    AddTestComposite(g_compositeSet, "ONLY", 0.0, 0.0, 0.0, {3.5});
    ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
    const AssayInfo& a = Assay();
    EXPECT_EQ(a.m_nHistSamples, 1);
    EXPECT_EQ(a.m_dHistMean, 0.0);
    EXPECT_EQ(a.m_dHistVariance, 0.0);
    EXPECT_EQ(a.m_dHistLogMean, 0.0);
    for (double d : {a.m_dMinimum, a.m_dPercentile5, a.m_dPercentile16, a.m_dPercentile50, a.m_dPercentile84,
                     a.m_dPercentile95, a.m_dMaximum})
        EXPECT_EQ(d, 3.5);
    EXPECT_EQ(a.m_dLogPercentile50, std::log(3.5));
    EXPECT_EQ(Copy(a.m_aSortedMiddle), std::vector<double>{3.5});
}

TEST_F(HistogramCalculation, EqualValuesGiveOneFullClassAndNoSpread)
{
    // Limits left equal are replaced by the data range, which is a single value.
    Assay().m_dHistMinValue = Assay().m_dHistMaxValue = 0.0;
    for (int i = 0; i < 5; ++i)
        AddTestComposite(g_compositeSet, "C", i, 0.0, 0.0, {0.1});
    g_compositeSet.m_aAssayMin.Add(0.1);
    g_compositeSet.m_aAssayMax.Add(0.1);
    ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
    const AssayInfo& a = Assay();
    EXPECT_EQ(a.m_dHistMinValue, 0.1);
    EXPECT_EQ(a.m_dHistMaxValue, 0.1);
    EXPECT_EQ(a.m_nHistSamples, 5);
    EXPECT_EQ(a.m_aClassFrequencies[0], 100.0);
    EXPECT_EQ(a.m_dHistVariance, 0.0);
    EXPECT_EQ(a.m_dHistSkewness, 0.0);
    EXPECT_EQ(a.m_dHistKurtosis, 0.0);
    EXPECT_DOUBLE_EQ(a.m_dHistCoefVar, 0.0);
    EXPECT_EQ(a.m_dHistLogVariance, 0.0);
    EXPECT_DOUBLE_EQ(a.m_dHistLogMean, 0.1);
}

// Grades given to a decimal or two meet the class edges: Cu 0 to 3 in 15
// classes of 0.2, Au 0.01 to 100 in 4 classes whose logarithmic edges are the
// powers of ten. Each value on an edge counts in the class above it, and a
// double-click on that class finds it there.
TEST_F(HistogramCalculation, ValuesOnClassEdgesCountInTheClassAboveAndADoubleClickFindsThem)
{
    ResetTestGlobals();
    AddTestAssays(g_projectSettings, 2);
    Assay(0).m_dHistMinValue = 0.0;
    Assay(0).m_dHistMaxValue = 3.0;
    Assay(0).m_nNbClasses = 15;
    Assay(1).m_dHistMinValue = 0.01;
    Assay(1).m_dHistMaxValue = 100.0;
    Assay(1).m_nNbClasses = 4;
    const double cu[] = {0.4, 0.5, 0.6, 0.6, 0.7, 1.2, 3.0};
    const double au[] = {0.05, 0.1, 0.5, 1.0, 5.0, 10.0, 100.0};
    for (int i = 0; i < 7; ++i)
        AddTestComposite(g_compositeSet, "C", i, 0.0, 0.0, {cu[i], au[i]});

    ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
    std::vector<double> regular(15, 0.0);
    regular[2] = 2 * 100.0 / 7; // 0.4 and 0.5
    regular[3] = 3 * 100.0 / 7; // 0.6 twice and 0.7
    regular[6] = 100.0 / 7;     // 1.2
    regular[14] = 100.0 / 7;    // 3.0, in the last class
    ExpectNearAll(Copy(Assay(0).m_aClassFrequencies), regular);
    // 0.05; 0.1 and 0.5; 1 and 5; 10 and 100.
    ExpectNearAll(Copy(Assay(1).m_aLogClassFrequencies),
                  {100.0 / 7, 2 * 100.0 / 7, 2 * 100.0 / 7, 2 * 100.0 / 7});

    const struct
    {
        INT_PTR nAssay;
        bool bLogarithmic;
        double dX;
        int nClass, nSamples;
    } clicks[] = {{0, false, 0.6, 3, 3},
                  {0, false, 1.2, 6, 1},
                  {0, false, 3.0, 14, 1},
                  {1, true, std::log(0.1), 1, 2},
                  {1, true, std::log(10.0), 3, 2}};
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.dX);
        const std::optional<PickedClass> picked =
            HistogramClassAt(Assay(click.nAssay), click.bLogarithmic, click.dX);
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->nClass, click.nClass);
        EXPECT_EQ(picked->nSamples, click.nSamples);
    }
}

TEST_F(HistogramCalculation, ScreeningCountsEachFailureForEveryAssay)
{
    ResetTestGlobals();
    AddTestAssays(g_projectSettings, 2);
    Assay(1).m_bCalculateHistogram = 0;
    SetUpScreeningGrid();
    g_histogramSettings.m_nScreeningMethod = kScreeningL3DFile;
    g_histogramSettings.m_strL3DFile = ScreeningFixture("inside-columns-2-to-4.L3D");
    g_histogramSettings.m_dMaxX = 3.0;
    g_histogramSettings.m_dMaxZ = 0.0;
    g_compositeSet.m_aComposites.RemoveAll();
    AddTestComposite(g_compositeSet, "IN", 2.0, 1.0, 0.0, {0.0, 1.0});
    AddTestComposite(g_compositeSet, "ON LIMIT", 3.0, 2.0, 0.0, {100.0, 1.0});
    AddTestComposite(g_compositeSet, "OUTSIDE BOTH", 4.0, 4.0, 0.0, {5.0, 1.0});
    AddTestComposite(g_compositeSet, "OUTSIDE ENVELOPE", 0.0, 0.0, 0.0, {5.0, 1.0});
    AddTestComposite(g_compositeSet, "ABOVE Z", 2.0, 1.0, 0.25, {5.0, 1.0});
    AddTestComposite(g_compositeSet, "OUT OF DATA", 1.0, 2.0, 0.0, {100.5, 1.0});

    ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
    for (INT_PTR a = 0; a < 2; ++a)
    {
        SCOPED_TRACE(a);
        EXPECT_EQ(Assay(a).m_nHistOutsideCoordLimits, 2);
        EXPECT_EQ(Assay(a).m_nHistOutByScreening, 2);
    }
    EXPECT_EQ(Assay(0).m_nHistSamples, 2);
    EXPECT_EQ(Assay(0).m_nHistOutsideDataLimits, 1);
    // The 0 is counted among the values and their classes but has no logarithm.
    EXPECT_EQ(Assay(0).m_nHistOutByLog, 1);
    EXPECT_EQ(Assay(0).m_nHistLogSamples, 1);
    EXPECT_EQ(Assay(0).m_aClassFrequencies[0], 50.0);
    EXPECT_EQ(Assay(0).m_aClassFrequencies[69], 50.0);
    // The assay without a histogram is reset but gets nothing.
    EXPECT_EQ(Assay(1).m_nHistSamples, 0);
    EXPECT_EQ(Assay(1).m_aClassFrequencies.GetSize(), 70);
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_nEnvelope, 0);
    EXPECT_EQ(g_compositeSet.m_aComposites[3].m_nEnvelope, -1);
}

TEST_F(HistogramCalculation, WithoutCumulativeResultsNoOrderStatisticsOrListsAreKept)
{
    Assay().m_bCalculateCumulative = 0;
    Assay().m_dPercentile50 = 9.0;
    Assay().m_aSortedMiddle.Add(9.0);
    for (double v : {1.0, 2.0, 3.0})
        AddTestComposite(g_compositeSet, "C", 0.0, 0.0, 0.0, {v});
    ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
    EXPECT_EQ(Assay().m_nHistSamples, 3);
    EXPECT_DOUBLE_EQ(Assay().m_dHistMean, 2.0);
    EXPECT_EQ(Assay().m_dPercentile50, 0.0);
    EXPECT_EQ(Assay().m_dMaximum, 0.0);
    EXPECT_TRUE(Assay().m_aSortedMiddle.IsEmpty());
}

TEST_F(HistogramCalculation, EnvelopeScreeningWithoutABlockModelIsRefusedAndChangesNothing)
{
    for (int nMethod : {kScreeningL3DFile, kScreeningDigFile})
    {
        ScriptedInteraction& script = ScriptedInteraction::Install();
        g_krigeSettings.m_bBlockModelDefined = 0;
        g_histogramSettings.m_nScreeningMethod = nMethod;
        g_histogramSettings.m_strL3DFile = ScreeningFixture("inside-columns-2-to-4.L3D");
        g_histogramSettings.m_strEnvelopeFile = ScreeningFixture("square-2-to-3.dig");
        Assay().m_nHistSamples = 7;
        Assay().m_dHistMinValue = Assay().m_dHistMaxValue = 0.0;
        AddTestComposite(g_compositeSet, "C", 0.0, 0.0, 0.0, {1.0});

        EXPECT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 0);
        ExpectRefusedForWantOfABlockModel(script);
        EXPECT_EQ(Assay().m_nHistSamples, 7);
        EXPECT_EQ(Assay().m_dHistMaxValue, 0.0);
        EXPECT_EQ(g_projectSettings.m_bHistogramsCalculated, 0);
    }
}

TEST_F(HistogramCalculation, TheRunShowsItsProgressAndLeavesTheFirstHistogramToBeShown)
{
    ResetTestGlobals();
    AddTestAssays(g_projectSettings, 2);
    AddTestComposite(g_compositeSet, "C", 0.0, 0.0, 0.0, {1.0, 2.0});
    g_projectSettings.m_nGraphKind = 0;
    g_projectSettings.m_nActiveItem = 5;
    g_projectSettings.m_nHistogramScale = 1;
    g_projectSettings.m_nLastHistogram = 3;
    g_projectSettings.m_nLastHistogramScale = 1;
    g_projectSettings.m_bRefillAssayCombo = 0;
    g_projectSettings.m_bZoomExtentsValid = 1;

    ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
    const ScriptedInteraction& script = ScriptedInteraction::Installed();
    ASSERT_EQ(script.ProgressWindowCount(), 1u);
    const ScriptedInteraction::ProgressRecord& progress = script.ProgressWindowRecord(0);
    EXPECT_EQ(progress.strTitle, "Calculating Histograms");
    EXPECT_EQ(progress.nUpper, 4);
    EXPECT_EQ(progress.nPos, 3);
    EXPECT_FALSE(progress.bOpen);
    EXPECT_EQ(ProgressTexts(progress), (std::vector<CString>{"Screening Samples for Histogram Calculation",
                                                             "Calculating Statistics for Variable A1",
                                                             "Calculating Statistics for Variable A2"}));
    EXPECT_EQ(g_projectSettings.m_bHistogramsCalculated, 1);
    EXPECT_EQ(g_projectSettings.m_nGraphKind, 1);
    EXPECT_EQ(g_projectSettings.m_nActiveItem, 0);
    EXPECT_EQ(g_projectSettings.m_nHistogramScale, 0);
    EXPECT_EQ(g_projectSettings.m_nLastHistogram, 0);
    EXPECT_EQ(g_projectSettings.m_nLastHistogramScale, 0);
    EXPECT_EQ(g_projectSettings.m_bRefillAssayCombo, 1);
    EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 0);
}

TEST_F(HistogramCalculation, SampleLinesListTheSelectedCompositesAtLevelOneAndAllAtLevelTwo)
{
    TempDir dir;
    g_projectSettings.m_strLogFile = dir.File("analysis.log");
    g_projectSettings.m_nInputDataType = kInputData2D;
    g_histogramSettings.m_dMaxX = 5.0;
    AddTestComposite(g_compositeSet, "KEPT", 1.0, 2.0, 3.0, {4.0});
    AddTestComposite(g_compositeSet, "FAR", 9.0, 2.0, 3.0, {4.0});
    AddTestComposite(g_compositeSet, "HIGH", 1.0, 2.0, 3.0, {400.0});
    const char* kKept = "\n                    KEPT            1.00            2.00      4.0000  SELECTED";
    const char* kFar = "\n                     FAR            9.00            2.00      4.0000  NOT SELECTED";
    const char* kHigh =
        "\n                    HIGH            1.00            2.00    400.0000  NOT SELECTED";
    const struct
    {
        int nLevel;
        std::string strLog;
    } cases[] = {{0, ""}, {1, kKept}, {2, std::string(kKept) + kFar + kHigh}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nLevel);
        std::remove(g_projectSettings.m_strLogFile.GetString());
        g_projectSettings.m_nSamplePrintingLevel = c.nLevel;
        ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
        EXPECT_EQ(TempDir::Read(g_projectSettings.m_strLogFile), c.strLog);
    }
}

// Two assays, the second without cumulative results; one composite outside
// the X limits, one refused by both assays' limits; all samples and the tables
// logged.
TEST_F(HistogramCalculation, ASmallRunWritesTheSamplesAndOneBlockPerAssay)
{
    ResetTestGlobals();
    TempDir dir;
    AddTestAssays(g_projectSettings, 2);
    g_projectSettings.m_aAssays[0].m_strName = "CU";
    g_projectSettings.m_aAssays[0].m_dHistMaxValue = 10.0;
    g_projectSettings.m_aAssays[0].m_nNbClasses = 5;
    g_projectSettings.m_aAssays[1].m_strName = "AU";
    g_projectSettings.m_aAssays[1].m_bCalculateCumulative = 0;
    g_projectSettings.m_strLogFile = dir.File("analysis.log");
    g_projectSettings.m_nDataLoggingLevel = 1;
    g_projectSettings.m_nSamplePrintingLevel = 2;
    g_histogramSettings.m_dMinX = 0.0;
    g_histogramSettings.m_dMaxX = 100.0;
    AddTestComposite(g_compositeSet, "DH1-001", 10.0, 20.0, 100.0, {1.0, 2.0});
    AddTestComposite(g_compositeSet, "DH1-002", 10.0, 20.0, 98.0, {2.0, 0.0});
    AddTestComposite(g_compositeSet, "DH1-003", 10.0, 20.0, 96.0, {4.0, 150.0});
    AddTestComposite(g_compositeSet, "DH2-001", 500.0, 20.0, 100.0, {3.0, 3.0});
    AddTestComposite(g_compositeSet, "DH2-002", 20.0, 30.0, 90.0, {8.0, 5.0});
    AddTestComposite(g_compositeSet, "DH2-003", 20.0, 30.0, 88.0, {12.0, 120.0});
    AddTestComposite(g_compositeSet, "DH2-004", 20.0, 30.0, 86.0, {6.5, 7.5});

    ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
    EXPECT_EQ(TempDir::Read(g_projectSettings.m_strLogFile), Golden("small-run.log"));
}
