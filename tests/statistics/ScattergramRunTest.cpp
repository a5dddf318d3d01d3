// The "Calculate Scattergrams" run: the statistics of the four variants against
// a case table worked out apart, the screening of each scattergram, the marks
// in the composites, refusals, the log against a golden file worked out apart,
// and what the run leaves in the project.
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/ResultsDisplay.h"
#include "statistics/ScreeningCriteria.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/IndependentMoments.h"
#include "support/core/ScattergramTestProject.h"
#include "support/core/ScreeningRefusal.h"
#include "support/core/ScreeningTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::string Golden(const char* pszName)
{
    return TempDir::Read(CString(std::string(VELTRIX_FIXTURES) + "/scattergrams/" + pszName));
}

// Every value of every assay inside the scattergram limits.
void OpenScattergramLimits()
{
    for (AssayInfo& assay : g_projectSettings.m_aAssays)
    {
        assay.m_dScatMinValue = -1e30;
        assay.m_dScatMaxValue = 1e30;
    }
}

// The least-squares line of y on x worked out from the centred values.
struct ExpectedLine
{
    size_t n = 0;
    double dCovariance = 0.0, dCorrelation = 1.0, dSlope = 0.0, dIntercept = 0.0;
    double dMeanX = 0.0, dVarianceX = 0.0, dMeanY = 0.0, dVarianceY = 0.0;
};

ExpectedLine LineOf(const std::vector<std::pair<double, double>>& pairs)
{
    ExpectedLine line;
    line.n = pairs.size();
    if (line.n < 3)
        return line;
    const double n = static_cast<double>(line.n);
    for (auto [x, y] : pairs)
    {
        line.dMeanX += x / n;
        line.dMeanY += y / n;
    }
    double sxx = 0.0, syy = 0.0, sxy = 0.0;
    for (auto [x, y] : pairs)
    {
        sxx += (x - line.dMeanX) * (x - line.dMeanX);
        syy += (y - line.dMeanY) * (y - line.dMeanY);
        sxy += (x - line.dMeanX) * (y - line.dMeanY);
    }
    line.dVarianceX = sxx / (n - 1.0);
    line.dVarianceY = syy / (n - 1.0);
    line.dCovariance = sxy / (n - 1.0);
    line.dSlope = sxx > 0.0 ? sxy / sxx : 0.0;
    line.dIntercept = line.dMeanY - line.dSlope * line.dMeanX;
    line.dCorrelation = sxx > 0.0 && syy > 0.0 ? sxy / std::sqrt(sxx * syy) : 0.0;
    return line;
}

// The pairs of each variant: logarithms only of values above 0.
std::vector<std::pair<double, double>> VariantPairs(const std::vector<std::pair<double, double>>& values,
                                                    int v)
{
    std::vector<std::pair<double, double>> pairs;
    for (auto [x, y] : values)
    {
        const bool bLogX = v == kScatLogXY || v == kScatLogXLogY;
        const bool bLogY = v == kScatXLogY || v == kScatLogXLogY;
        if ((bLogX && x <= 0.0) || (bLogY && y <= 0.0))
            continue;
        pairs.emplace_back(bLogX ? std::log(x) : x, bLogY ? std::log(y) : y);
    }
    return pairs;
}

bool Near(double dActual, double dExpected)
{
    return std::fabs(dActual - dExpected) <= 1e-9 * std::fmax(1.0, std::fabs(dExpected));
}

struct StatisticsCase
{
    const char* pszName;
    std::vector<std::pair<double, double>> values; // X and Y of each composite
    bool bSameAssay;                               // Y is the X assay itself
    // What the case shows, by hand: variant 0's slope, intercept and coefficient.
    double dSlope, dIntercept, dCorrelation;
};

const StatisticsCase kStatisticsCases[] = {
    {"LineTwoXPlusOne", {{1.0, 3.0}, {2.0, 5.0}, {4.0, 9.0}, {7.0, 15.0}}, false, 2.0, 1.0, 1.0},
    {"TwoPairs", {{1.0, 3.0}, {2.0, 8.0}}, false, 0.0, 0.0, 1.0},
    {"ConstantX", {{2.0, 1.0}, {2.0, 4.0}, {2.0, 10.0}}, false, 0.0, 5.0, 0.0},
    // Centred: x 1.75, 0.75, -0.25, -2.25 and y -1.5, -0.5, 0.5, 1.5.
    {"XAtOrBelowZero",
     {{0.0, 1.0}, {-1.0, 2.0}, {-2.0, 3.0}, {-4.0, 4.0}},
     false,
     -6.5 / 8.75,
     2.5 - 1.75 * 6.5 / 8.75,
     -6.5 / std::sqrt(8.75 * 5.0)},
    {"SameAssayOnBothAxes", {{1.5, 1.5}, {3.0, 3.0}, {0.5, 0.5}, {8.0, 8.0}}, true, 1.0, 0.0, 1.0},
};

class ScattergramStatistics : public ::testing::TestWithParam<StatisticsCase>
{
};
} // namespace

TEST_P(ScattergramStatistics, EveryVariantAgreesWithTheLineWorkedOutApart)
{
    const StatisticsCase& c = GetParam();
    AddTestAssays(g_projectSettings, 2);
    OpenScattergramLimits();
    for (auto [x, y] : c.values)
        AddTestComposite(g_compositeSet, "P", 0.0, 0.0, 0.0, {x, y});
    const Correlation& scattergram = AddScattergram(0, c.bSameAssay ? 0 : 1);

    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    std::vector<std::pair<double, double>> values = c.values;
    if (c.bSameAssay)
        for (auto& [x, y] : values)
            y = x;
    for (int v = 0; v < kScatVariants; ++v)
    {
        SCOPED_TRACE(v);
        const ExpectedLine line = LineOf(VariantPairs(values, v));
        const double* r = scattergram.m_dRegression[v];
        EXPECT_EQ(scattergram.m_nNbPairs[v], static_cast<int>(line.n));
        EXPECT_PRED2(Near, r[Correlation::kCovariance], line.dCovariance);
        EXPECT_PRED2(Near, r[Correlation::kCorrelation], line.dCorrelation);
        EXPECT_PRED2(Near, r[Correlation::kSlope], line.dSlope);
        EXPECT_PRED2(Near, r[Correlation::kIntercept], line.dIntercept);
        if (v == kScatXY || v == kScatLogXLogY)
        {
            const double* s =
                scattergram.m_dStats + (v == kScatXY ? Correlation::kStatsX : Correlation::kStatsLogX);
            const double* t =
                scattergram.m_dStats + (v == kScatXY ? Correlation::kStatsY : Correlation::kStatsLogY);
            EXPECT_PRED2(Near, s[0], line.dMeanX);
            EXPECT_PRED2(Near, s[1], line.dVarianceX);
            EXPECT_PRED2(Near, s[2], std::sqrt(line.dVarianceX));
            EXPECT_PRED2(Near, t[0], line.dMeanY);
            EXPECT_PRED2(Near, t[1], line.dVarianceY);
            EXPECT_PRED2(Near, t[2], std::sqrt(line.dVarianceY));
        }
    }
    EXPECT_PRED2(Near, scattergram.m_dRegression[kScatXY][Correlation::kSlope], c.dSlope);
    EXPECT_PRED2(Near, scattergram.m_dRegression[kScatXY][Correlation::kIntercept], c.dIntercept);
    EXPECT_PRED2(Near, scattergram.m_dRegression[kScatXY][Correlation::kCorrelation], c.dCorrelation);
}

INSTANTIATE_TEST_SUITE_P(ScattergramCalculation, ScattergramStatistics, ::testing::ValuesIn(kStatisticsCases),
                         [](const ::testing::TestParamInfo<StatisticsCase>& caseInfo)
                         { return caseInfo.param.pszName; });

TEST(ScattergramCalculation, TheSameAssayOnBothAxesCorrelatesExactlyInBothPlainVariants)
{
    AddTestAssays(g_projectSettings, 1);
    OpenScattergramLimits();
    for (double v : {0.3, 1.7, 2.2, 9.1, 0.05, 4.4})
        AddTestComposite(g_compositeSet, "P", 0.0, 0.0, 0.0, {v});
    const Correlation& scattergram = AddScattergram(0, 0);
    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    EXPECT_EQ(scattergram.m_dRegression[kScatXY][Correlation::kCorrelation], 1.0);
    EXPECT_EQ(scattergram.m_dRegression[kScatLogXLogY][Correlation::kCorrelation], 1.0);
}

TEST(ScattergramCalculation, EachCompositeIsMarkedForTheVariantsItEntered)
{
    AddTestAssays(g_projectSettings, 2);
    OpenScattergramLimits();
    g_projectSettings.m_aAssays[0].m_dScatMaxValue = 10.0;
    AddTestComposite(g_compositeSet, "BOTH", 0.0, 0.0, 0.0, {2.0, 3.0});
    AddTestComposite(g_compositeSet, "X ZERO", 0.0, 0.0, 0.0, {0.0, 3.0});
    AddTestComposite(g_compositeSet, "NEGATIVE", 0.0, 0.0, 0.0, {-1.0, -2.0});
    AddTestComposite(g_compositeSet, "REFUSED", 0.0, 0.0, 0.0, {20.0, 3.0});
    // Marks of an earlier run with a longer list.
    for (CArray<int, int>& flags : g_compositeSet.m_aComposites[3].m_aScatFlags)
    {
        flags.SetSize(3);
        flags[0] = flags[1] = flags[2] = 1;
    }
    AddScattergram(0, 1);

    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    const struct
    {
        const char* pszName;
        int aFlags[kScatVariants];
    } expected[] = {{"BOTH", {1, 1, 1, 1}},
                    {"X ZERO", {1, 1, 0, 0}},
                    {"NEGATIVE", {1, 0, 0, 0}},
                    {"REFUSED", {0, 0, 0, 0}}};
    for (INT_PTR i = 0; i < 4; ++i)
    {
        const Composite& composite = g_compositeSet.m_aComposites[i];
        EXPECT_EQ(composite.m_strName, expected[i].pszName);
        for (int v = 0; v < kScatVariants; ++v)
        {
            ASSERT_EQ(composite.m_aScatFlags[v].GetSize(), 1) << i << " " << v;
            EXPECT_EQ(composite.m_aScatFlags[v][0], expected[i].aFlags[v]) << i << " " << v;
        }
    }
}

TEST(ScattergramCalculation, EqualLimitsPassOnlyTheirValueOnXAndEveryValueOnY)
{
    AddTestAssays(g_projectSettings, 2);
    for (AssayInfo& assay : g_projectSettings.m_aAssays)
        assay.m_dScatMinValue = assay.m_dScatMaxValue = 5.0;
    for (double v : {4.0, 5.0, 6.0})
        AddTestComposite(g_compositeSet, "P", 0.0, 0.0, 0.0, {v, v});
    AddScattergram(0, 1);
    AddScattergram(1, 0);
    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    EXPECT_EQ(g_correlationSettings.m_aCorrelations[0].m_nNbPairs[kScatXY], 1);
    EXPECT_EQ(g_correlationSettings.m_aCorrelations[1].m_nNbPairs[kScatXY], 1);
    // The limits hold on X whatever the other assay's limits are; Y is free.
    g_projectSettings.m_aAssays[1].m_dScatMinValue = 0.0;
    g_projectSettings.m_aAssays[1].m_dScatMaxValue = 100.0;
    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    EXPECT_EQ(g_correlationSettings.m_aCorrelations[0].m_nNbPairs[kScatXY], 1);
    EXPECT_EQ(g_correlationSettings.m_aCorrelations[1].m_nNbPairs[kScatXY], 3);
}

TEST(ScattergramCalculation, EveryTestIsMadeForEveryScattergramWithTheEnvelopeOnlyWhenThereIsOne)
{
    AddTestAssays(g_projectSettings, 2);
    OpenScattergramLimits();
    SetUpScreeningGrid();
    g_correlationSettings.m_nScreeningMethod = kScreeningL3DFile;
    g_correlationSettings.m_strL3DFile = ScreeningFixture("inside-columns-2-to-4.L3D");
    g_correlationSettings.m_dMaxX = 2.5;
    AddTestComposite(g_compositeSet, "IN", 2.0, 1.0, 0.0, {1.0, 1.0});
    AddTestComposite(g_compositeSet, "OUT", 0.0, 0.0, 0.0, {1.0, 1.0});
    AddTestComposite(g_compositeSet, "BEYOND", 3.0, 1.0, 0.0, {1.0, 1.0});
    for (Composite& composite : g_compositeSet.m_aComposites)
        composite.m_nEnvelope = 7;

    // Without a scattergram no envelope number is stored.
    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    EXPECT_EQ(g_compositeSet.m_aComposites[1].m_nEnvelope, 7);

    AddScattergram(0, 1);
    AddScattergram(1, 0);
    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_nEnvelope, 0);
    EXPECT_EQ(g_compositeSet.m_aComposites[1].m_nEnvelope, -1);
    // Outside the coordinate limits but inside the envelope: the number is kept all the same.
    EXPECT_EQ(g_compositeSet.m_aComposites[2].m_nEnvelope, 0);
    EXPECT_EQ(g_correlationSettings.m_aCorrelations[0].m_nNbPairs[kScatXY], 1);
    EXPECT_EQ(g_correlationSettings.m_aCorrelations[1].m_nNbPairs[kScatXY], 1);
}

TEST(ScattergramCalculation, AScattergramOfAnAssayThatIsGoneSelectsNothing)
{
    AddTestAssays(g_projectSettings, 1);
    OpenScattergramLimits();
    AddTestComposite(g_compositeSet, "P", 0.0, 0.0, 0.0, {1.0});
    AddScattergram(0, 3);
    AddScattergram(-1, 0);
    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    EXPECT_EQ(g_correlationSettings.m_aCorrelations[0].m_nNbPairs[kScatXY], 0);
    EXPECT_EQ(g_correlationSettings.m_aCorrelations[1].m_nNbPairs[kScatXY], 0);
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_aScatFlags[kScatXY][1], 0);
}

TEST(ScattergramCalculation, EnvelopeScreeningWithoutABlockModelIsRefusedAndChangesNothing)
{
    AddTestAssays(g_projectSettings, 2);
    for (int nMethod : {kScreeningL3DFile, kScreeningDigFile})
    {
        ScriptedInteraction& script = ScriptedInteraction::Install();
        g_krigeSettings.m_bBlockModelDefined = 0;
        g_correlationSettings.m_nScreeningMethod = nMethod;
        g_correlationSettings.m_strL3DFile = ScreeningFixture("inside-columns-2-to-4.L3D");
        g_correlationSettings.m_strEnvelopeFile = ScreeningFixture("square-2-to-3.dig");
        g_correlationSettings.m_aCorrelations.RemoveAll();
        AddScattergram(0, 1).m_nNbPairs[kScatXY] = 9;
        AddTestComposite(g_compositeSet, "P", 0.0, 0.0, 0.0, {1.0, 2.0});

        EXPECT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 0);
        ExpectRefusedForWantOfABlockModel(script);
        EXPECT_EQ(g_correlationSettings.m_aCorrelations[0].m_nNbPairs[kScatXY], 9);
        EXPECT_TRUE(g_compositeSet.m_aComposites[0].m_aScatFlags[kScatXY].IsEmpty());
        EXPECT_EQ(g_projectSettings.m_bScattergramsCalculated, 0);
    }
}

TEST(ScattergramCalculation, TheRunShowsItsProgressAndLeavesTheFirstScattergramToBeShown)
{
    AddTestAssays(g_projectSettings, 2);
    OpenScattergramLimits();
    for (int i = 0; i < 3; ++i)
        AddTestComposite(g_compositeSet, "P", i, 0.0, 0.0, {1.0, 2.0});
    AddScattergram(0, 1);
    AddScattergram(1, 0);
    g_projectSettings.m_nGraphKind = 0;
    g_projectSettings.m_nActiveItem = 6;
    g_projectSettings.m_nScattergramType = 2;
    g_projectSettings.m_nLastScattergram = 1;
    g_projectSettings.m_nLastScattergramType = 3;
    g_projectSettings.m_bRefillVarioCombo = 0;
    g_projectSettings.m_bZoomExtentsValid = 1;

    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    const ScriptedInteraction& script = ScriptedInteraction::Installed();
    ASSERT_EQ(script.ProgressWindowCount(), 1u);
    const ScriptedInteraction::ProgressRecord& progress = script.ProgressWindowRecord(0);
    EXPECT_EQ(progress.strTitle, "Calculating Scattergrams");
    EXPECT_EQ(progress.strText, "Calculating Scattergrams");
    EXPECT_EQ(progress.nUpper, 7); // 3 composites x 2 scattergrams + 1
    EXPECT_EQ(progress.nPos, 3);
    EXPECT_FALSE(progress.bOpen);
    EXPECT_EQ(g_projectSettings.m_bScattergramsCalculated, 1);
    EXPECT_EQ(g_projectSettings.m_nGraphKind, 2);
    EXPECT_EQ(g_projectSettings.m_nActiveItem, 0);
    EXPECT_EQ(g_projectSettings.m_nScattergramType, 0);
    EXPECT_EQ(g_projectSettings.m_nLastScattergram, 0);
    EXPECT_EQ(g_projectSettings.m_nLastScattergramType, 0);
    EXPECT_EQ(g_projectSettings.m_bRefillVarioCombo, 1);
    EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 0);
}

TEST(ScattergramCalculation, SampleLinesCarryOneVerdictPerScattergram)
{
    TempDir dir;
    AddTestAssays(g_projectSettings, 2);
    g_projectSettings.m_aAssays[0].m_dScatMaxValue = 10.0;
    g_projectSettings.m_strLogFile = dir.File("analysis.log");
    g_projectSettings.m_nInputDataType = 1;
    AddTestComposite(g_compositeSet, "LOW", 1.0, 2.0, 0.0, {4.0, 50.0});
    AddTestComposite(g_compositeSet, "HIGH", 1.0, 2.0, 0.0, {40.0, 50.0});
    const std::string strLow =
        "\n                     LOW            1.00            2.00      4.0000     50.0000";
    const std::string strHigh =
        "\n                    HIGH            1.00            2.00     40.0000     50.0000";
    const std::string strFirst = "   Scatter #1 - SELECTED    ";
    const std::string strFirstNot = "   Scatter #1 - NOT SELECTED";
    const struct
    {
        int nLevel;
        bool bScattergram;
        std::string strLog;
    } cases[] = {
        {1, true, strLow + strFirst},
        {2, true, strLow + strFirst + strHigh + strFirstNot},
        {2, false, strLow + strHigh},
        {1, false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strLog);
        std::remove(g_projectSettings.m_strLogFile.GetString());
        g_correlationSettings.m_aCorrelations.RemoveAll();
        if (c.bScattergram)
            AddScattergram(0, 1);
        g_projectSettings.m_nSamplePrintingLevel = c.nLevel;
        ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
        EXPECT_EQ(TempDir::Read(g_projectSettings.m_strLogFile), c.strLog);
        EXPECT_EQ(g_projectSettings.m_bScattergramsCalculated, 1);
    }
}

// Two scattergrams over three assays: a 0 without a logarithm on each side, a
// composite outside the first scattergram's X limits and one outside the
// coordinate limits; all samples and the tables logged.
TEST(ScattergramCalculation, ASmallRunWritesTheSamplesAndOneBlockPerScattergram)
{
    TempDir dir;
    AddTestAssays(g_projectSettings, 3);
    const char* names[] = {"CU", "AU", "AG"};
    for (INT_PTR a = 0; a < 3; ++a)
        g_projectSettings.m_aAssays[a].m_strName = names[a];
    g_projectSettings.m_aAssays[0].m_dScatMaxValue = 10.0;
    g_projectSettings.m_strLogFile = dir.File("analysis.log");
    g_projectSettings.m_nDataLoggingLevel = 1;
    g_projectSettings.m_nSamplePrintingLevel = 2;
    g_correlationSettings.m_dMinX = 0.0;
    g_correlationSettings.m_dMaxX = 100.0;
    AddTestComposite(g_compositeSet, "S-01", 1.0, 1.0, 1.0, {1.0, 3.1, 10.0});
    AddTestComposite(g_compositeSet, "S-02", 2.0, 1.0, 1.0, {2.0, 4.9, 12.0});
    AddTestComposite(g_compositeSet, "S-03", 3.0, 1.0, 1.0, {3.0, 7.2, 0.0});
    AddTestComposite(g_compositeSet, "S-04", 4.0, 1.0, 1.0, {0.0, 1.0, 15.0});
    AddTestComposite(g_compositeSet, "S-05", 5.0, 1.0, 1.0, {4.0, 9.8, 20.0});
    AddTestComposite(g_compositeSet, "S-06", 6.0, 1.0, 1.0, {12.0, 20.0, 5.0});
    AddTestComposite(g_compositeSet, "S-07", 500.0, 1.0, 1.0, {2.5, 5.0, 6.0});
    AddScattergram(0, 1);
    AddScattergram(1, 2);

    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    EXPECT_EQ(TempDir::Read(g_projectSettings.m_strLogFile), Golden("small-run.log"));
}

namespace
{
// The scattergrams' records and the composites' marks and envelopes, as a save stores them.
std::vector<BYTE> ScattergramResultBytes()
{
    std::vector<BYTE> bytes = StoredBytes([](CArchive& ar) { g_correlationSettings.Serialize(ar); });
    const std::vector<BYTE> composites = StoredBytes(
        [](CArchive& ar)
        { g_compositeSet.Serialize(ar, kCurrentDocumentVersion, g_projectSettings.m_nNbAssays); });
    bytes.insert(bytes.end(), composites.begin(), composites.end());
    return bytes;
}
} // namespace

// Escape (or Cancel) at several points of the composite loop of a second run, up
// to its last composite, over composites whose values and envelopes have
// changed since the first.
TEST(ScattergramCalculation, EscapeStopsTheRunAndLeavesTheFormerResultsByteForByte)
{
    for (const int nPump : {14, 20, 46})
    {
        SCOPED_TRACE(nPump);
        ResetTestGlobals();
        TempDir dir;
        AddTestAssays(g_projectSettings, 2);
        OpenScattergramLimits();
        SetUpScreeningGrid();
        g_correlationSettings.m_nScreeningMethod = kScreeningL3DFile;
        g_correlationSettings.m_strL3DFile = ScreeningFixture("inside-columns-2-to-4.L3D");
        g_projectSettings.m_strLogFile = dir.File("analysis.log");
        g_projectSettings.m_nSamplePrintingLevel = 2;
        for (int i = 0; i < 20; ++i)
            AddTestComposite(g_compositeSet, "P", i % 5, 1.0, 0.0, {1.0 + i, 2.0 + i * i});
        AddScattergram(0, 1);
        AddScattergram(1, 0);
        ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
        for (Composite& composite : g_compositeSet.m_aComposites)
        {
            composite.m_aValues[0] *= 3.0;
            composite.m_aLogs[0] = LogarithmOfValue(composite.m_aValues[0]);
            composite.m_nEnvelope = 7;
        }
        g_projectSettings.m_bScattergramsCalculated = 0;
        const std::vector<BYTE> before = ScattergramResultBytes();

        ScriptedInteraction& script = ScriptedInteraction::Install();
        script.PressEscapeAtPump(nPump);
        EXPECT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), kRunStopped);

        EXPECT_EQ(ScattergramResultBytes(), before);
        EXPECT_EQ(g_projectSettings.m_bScattergramsCalculated, 0);
        // The screening file's loading window, then the run's.
        ASSERT_EQ(script.ProgressWindowCount(), 2u);
        EXPECT_EQ(script.ProgressWindowRecord(1).strTitle, "Calculating Scattergrams");
        EXPECT_FALSE(script.ProgressWindowRecord(1).bOpen);
        const std::string strLog = TempDir::Read(g_projectSettings.m_strLogFile);
        EXPECT_TRUE(strLog.ends_with("\nScattergram Calculation cancelled by the user: the lines above cover "
                                     "only the part of the run done until then.\n"));
    }
}
