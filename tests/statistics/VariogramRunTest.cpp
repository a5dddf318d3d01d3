// The "Calculate Variograms" run: refusals, the pair rules at their edges,
// Escape, and what the run leaves in the project.
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "statistics/ScreeningCriteria.h"
#include "statistics/VariogramKinds.h"
#include "statistics/VariogramPairLoop.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/ProgressTexts.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/VariogramTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace
{
LONG TotalPairs(const Direction::LongTable& table, INT_PTR nAssay = 0)
{
    LONG n = 0;
    for (const auto& lag : table)
        n += lag[nAssay];
    return n;
}

class VariogramRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddTestAssays(g_projectSettings, 1);
        OpenDataLimits(g_projectSettings);
    }
    static const Direction& Dir(INT_PTR k = 0) { return g_projectSettings.m_aDirections[k]; }
};
} // namespace

TEST_F(VariogramRun, EnvelopeScreeningWithoutABlockModelIsRefusedAndChangesNothing)
{
    for (int nMethod : {kScreeningL3DFile, kScreeningDigFile})
    {
        ScriptedInteraction& script = ScriptedInteraction::Install();
        g_projectSettings.m_nScreeningMethod = nMethod;
        g_projectSettings.m_strScreeningL3DFile = ScreeningFixture("inside-columns-2-to-4.L3D");
        g_projectSettings.m_strScreeningDigFile = ScreeningFixture("inside-columns-2-to-4.L3D");
        g_krigeSettings.m_bBlockModelDefined = 0;
        g_compositeSet.m_aComposites.RemoveAll();
        AddTestComposite(g_compositeSet, "HIGH", 0.0, 0.0, 5.0, {1.0});
        AddTestComposite(g_compositeSet, "LOW", 0.0, 0.0, 1.0, {2.0});
        g_projectSettings.m_aDirections.RemoveAll();
        AddTestDirection(g_projectSettings, "D", 5, 0.0, 0.0, 90.0, 1.0);

        EXPECT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 0);
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0].strText,
                  "The block model has not been set up.  This is needed for screening with Envelopes\n\n"
                  "The Block Model can be set through the Kriging Settings dialog.");
        EXPECT_EQ(script.Messages()[0].nType, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(script.ProgressWindowCount(), 0u);
        EXPECT_EQ(g_compositeSet.m_aComposites[0].m_strName, "HIGH");
        EXPECT_TRUE(Dir().m_aNbPairs.IsEmpty());
        EXPECT_EQ(g_projectSettings.m_bVariogramsCalculated, 0);
    }
}

TEST_F(VariogramRun, AScreeningFileThatCannotBeReadStopsTheRun)
{
    TempDir dir;
    g_krigeSettings.m_bBlockModelDefined = 1;
    g_projectSettings.m_nScreeningMethod = kScreeningBlockFile;
    g_projectSettings.m_strScreeningBlockFile = dir.File("gone.blk");
    AddTestComposite(g_compositeSet, "A", 0.0, 0.0, 0.0, {1.0});
    AddTestDirection(g_projectSettings, "D", 5, 0.0, 0.0, 90.0, 1.0);
    EXPECT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 0);
    const auto& messages = ScriptedInteraction::Installed().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].strText, "Error Opening File " + dir.File("gone.blk"));
    EXPECT_EQ(g_projectSettings.m_bVariogramsCalculated, 0);
}

TEST_F(VariogramRun, PairsAtTheEdgesOfDistanceAndAngle)
{
    const struct
    {
        const char* pszCase;
        double dTailX, dTailY; // the head is at the origin
        double dTolerance;
        LONG nExpectedFirst;  // pairs in a direction of total distance 5
        LONG nExpectedSecond; // ... and in one of 10
    } cases[] = {
        {"same place", 0.0005, 0.0, 180.0, 0, 0},
        {"at the total distance", 0.0, 5.0, 10.0, 0, 1},
        {"30 degrees within 70", 5.0 * std::sin(M_PI / 6), 4.9 * std::cos(M_PI / 6), 70.0, 1, 1},
        {"30 degrees outside 50", 5.0 * std::sin(M_PI / 6), 4.9 * std::cos(M_PI / 6), 50.0, 0, 0},
        {"reversed, within 70", -5.0 * std::sin(M_PI / 6), -4.9 * std::cos(M_PI / 6), 70.0, 1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        ResetTestGlobals();
        SetUp();
        g_projectSettings.m_nInputDataType = kInputData2D;
        AddTestComposite(g_compositeSet, "HEAD", 0.0, 0.0, 0.0, {1.0});
        AddTestComposite(g_compositeSet, "TAIL", c.dTailX, c.dTailY, 0.0, {2.0});
        AddTestDirection(g_projectSettings, "Five", 5, 0.0, 0.0, c.dTolerance, 1.0);
        AddTestDirection(g_projectSettings, "Ten", 5, 0.0, 0.0, c.dTolerance, 2.0);
        ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
        EXPECT_EQ(TotalPairs(Dir(0).m_aNbPairs), c.nExpectedFirst);
        EXPECT_EQ(TotalPairs(Dir(1).m_aNbPairs), c.nExpectedSecond);
    }
}

TEST_F(VariogramRun, EveryPairWithinTheWindowIsCountedOnce)
{
    // A 5 x 4 x 3 lattice with one doubled point: every pair but the doubled one
    // lies within the window of 180 degrees and the total distance. (A pair at
    // exactly 90 degrees would not: the cosine of half the window is not quite 0.)
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 3; ++z)
                AddTestComposite(g_compositeSet, "L", x, y, z, {x + y + z + 1.0});
    AddTestComposite(g_compositeSet, "TWIN", 2.0, 2.0, 1.0, {9.0});
    AddTestDirection(g_projectSettings, "Any", 10, 17.0, 11.0, 180.0, 1.0);
    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    const LONG n = 61;
    EXPECT_EQ(TotalPairs(Dir().m_aNbPairs), n * (n - 1) / 2 - 1);
    // Sorted by Z, stably: the lattice's first plane comes first.
    for (INT_PTR i = 1; i < g_compositeSet.m_aComposites.GetSize(); ++i)
        EXPECT_LE(g_compositeSet.m_aComposites[i - 1].m_pos.m_dZ, g_compositeSet.m_aComposites[i].m_pos.m_dZ);
}

TEST_F(VariogramRun, OnlyAThreeDimensionalProjectIsSortedAndLimitedInZ)
{
    const struct
    {
        int nInputDataType;
        const char* pszFirst;
        LONG nPairs;
    } cases[] = {{kInputData3D, "LOW", 0}, {kInputData2D, "HIGH", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nInputDataType);
        ResetTestGlobals();
        SetUp();
        g_projectSettings.m_nInputDataType = c.nInputDataType;
        g_projectSettings.m_bUseMaxDz = 1;
        g_projectSettings.m_dMaxDz = 0.5;
        AddTestComposite(g_compositeSet, "HIGH", 0.0, 0.0, 9.0, {1.0});
        AddTestComposite(g_compositeSet, "LOW", 0.0, 3.0, 0.0, {2.0});
        AddTestDirection(g_projectSettings, "Any", 20, 0.0, 0.0, 180.0, 1.0);
        ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
        EXPECT_EQ(g_compositeSet.m_aComposites[0].m_strName, c.pszFirst);
        EXPECT_EQ(TotalPairs(Dir().m_aNbPairs), c.nPairs);
    }
}

TEST_F(VariogramRun, AValueOutsideTheDataLimitsLeavesOnlyThatAssaysPairs)
{
    ResetTestGlobals();
    AddTestAssays(g_projectSettings, 2);
    OpenDataLimits(g_projectSettings);
    g_projectSettings.m_aAssays[1].m_dVarioMaxValue = 10.0;
    AddTestComposite(g_compositeSet, "A", 0.0, 0.0, 0.0, {1.0, 1.0});
    AddTestComposite(g_compositeSet, "B", 0.0, 1.0, 0.0, {2.0, 50.0});
    AddTestComposite(g_compositeSet, "C", 0.0, 2.0, 0.0, {3.0, 3.0});
    AddTestDirection(g_projectSettings, "North", 4, 0.0, 0.0, 10.0, 1.0);
    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    EXPECT_EQ(TotalPairs(Dir().m_aNbPairs, 0), 3);
    EXPECT_EQ(TotalPairs(Dir().m_aNbPairs, 1), 1);
    EXPECT_EQ(Dir().m_aNbPairs[2][1], 1); // A with C, two apart
}

TEST_F(VariogramRun, WithoutDirectionsNoPairIsFormedButTheStatisticsAre)
{
    for (int i = 0; i < 5; ++i)
        AddTestComposite(g_compositeSet, "C", i, 0.0, 0.0, {i + 1.0});
    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    const AssayInfo& assay = g_projectSettings.m_aAssays[0];
    EXPECT_EQ(assay.m_nVarioSamples, 5);
    EXPECT_DOUBLE_EQ(assay.m_dVarioMean, 3.0);
    EXPECT_DOUBLE_EQ(assay.m_dVarioVariance, 2.5);
    EXPECT_NE(g_compositeSet.m_aComposites[4].m_aNormalScores[0], 0.0);
    EXPECT_EQ(g_projectSettings.m_bVariogramsCalculated, 1);
}

TEST_F(VariogramRun, PowerSillsCoverEveryAcceptedHead)
{
    g_projectSettings.m_aAssays[0].m_dPower = 1.5;
    const double values[] = {1.0, 2.0, 4.0, 8.0, 16.0};
    for (int i = 0; i < 5; ++i)
        AddTestComposite(g_compositeSet, "C", i, 0.0, 0.0, {values[i]});
    AddTestDirection(g_projectSettings, "East", 5, 90.0, 0.0, 10.0, 1.0);
    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    const double dMean = 31.0 / 5.0;
    double dSum = 0.0;
    for (double v : values)
        dSum += std::pow(std::fabs(v - dMean), 1.5);
    const AssayInfo& assay = g_projectSettings.m_aAssays[0];
    EXPECT_EQ(assay.m_nVarioPowerSamples, 5);
    EXPECT_NEAR(assay.m_dVarioPowerVariance, dSum / 4.0, 1e-12);
}

TEST_F(VariogramRun, EscapeEndsThePairLoopAndTheVariogramsComeFromThePairsTaken)
{
    // 200 composites in a 2-D project, visited in list order: Escape, held down
    // from the start, is seen at the 10000th tail, which is not taken.
    g_projectSettings.m_nInputDataType = kInputData2D;
    for (int i = 0; i < 200; ++i)
        AddTestComposite(g_compositeSet, "C", i % 20, i / 20, 0.0, {1.0 + i % 7});
    AddTestDirection(g_projectSettings, "Any", 30, 0.0, 0.0, 180.0, 1.0);
    ScriptedInteraction& script = ScriptedInteraction::Installed();
    for (int nPump = 1; nPump < 200; ++nPump)
        script.PressEscapeAtPump(nPump);

    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    EXPECT_EQ(TotalPairs(Dir().m_aNbPairs), 9999);
    EXPECT_EQ(g_projectSettings.m_bVariogramsCalculated, 1);
    EXPECT_TRUE(Dir().m_bGraphPointsReady);
    EXPECT_TRUE(script.Messages().empty());
    // Nothing else would tell these variograms from those of every pair.
    ASSERT_EQ(script.StatusTexts().size(), 1u);
    EXPECT_EQ(script.StatusTexts()[0], "Variogram calculation stopped: the variograms hold only the pairs "
                                       "counted before the run was stopped.");
}

TEST_F(VariogramRun, ARunOfEveryPairSaysItFinishedAndNothingOfAStop)
{
    g_projectSettings.m_nInputDataType = kInputData2D;
    for (int i = 0; i < 200; ++i)
        AddTestComposite(g_compositeSet, "C", i % 20, i / 20, 0.0, {1.0 + i % 7});
    AddTestDirection(g_projectSettings, "Any", 30, 0.0, 0.0, 180.0, 1.0);

    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    EXPECT_EQ(TotalPairs(Dir().m_aNbPairs), 200 * 199 / 2);
    // In a 2-D project every pair is visited: 200 x 199 / 2.
    EXPECT_EQ(
        ScriptedInteraction::Installed().StatusTexts(),
        std::vector<CString>{"Variogram calculation finished: 19,900 pairs of 200 composites processed"});
}

TEST_F(VariogramRun, ARunStoppedByEscapeEndsItsLinesInTheLogWithOneThatSaysSo)
{
    const std::string kCancelled =
        "\nVariogram Calculation cancelled by the user: the lines above cover only "
        "the part of the run done until then.\n";
    const struct
    {
        int nLoggingLevel;
        int nPrintingLevel;
        bool bEscape;
    } cases[] = {{1, 0, true}, {0, 2, true}, {1, 1, false}, {0, 0, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nLoggingLevel << c.nPrintingLevel << c.bEscape);
        ResetTestGlobals();
        SetUp();
        g_projectSettings.m_nInputDataType = kInputData2D;
        for (int i = 0; i < 200; ++i)
            AddTestComposite(g_compositeSet, "C", i % 20, i / 20, 0.0, {1.0 + i % 7});
        AddTestDirection(g_projectSettings, "Any", 30, 0.0, 0.0, 180.0, 1.0);
        TempDir dir;
        const std::string strEarlier = "an earlier run\n";
        g_projectSettings.m_strLogFile = dir.Write("analysis.log", strEarlier);
        g_projectSettings.m_nDataLoggingLevel = c.nLoggingLevel;
        g_projectSettings.m_nSamplePrintingLevel = c.nPrintingLevel;
        if (c.bEscape)
            for (int nPump = 1; nPump < 200; ++nPump)
                ScriptedInteraction::Installed().PressEscapeAtPump(nPump);

        ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
        const std::string log = TempDir::Read(g_projectSettings.m_strLogFile);
        EXPECT_EQ(log.rfind(strEarlier, 0), 0u);
        const bool bLines = c.nLoggingLevel > 0 || c.nPrintingLevel > 0;
        EXPECT_EQ(log.size() > strEarlier.size(), bLines);
        const bool bEndsCancelled =
            log.size() >= kCancelled.size() &&
            log.compare(log.size() - kCancelled.size(), kCancelled.size(), kCancelled) == 0;
        EXPECT_EQ(bEndsCancelled, bLines && c.bEscape);
        // Nowhere else: a complete run's lines stay as they were.
        EXPECT_EQ(log.find("cancelled") != std::string::npos, bEndsCancelled);
    }
}

TEST_F(VariogramRun, AFinishedRunShowsItsFirstVariogramAndTellsTheView)
{
    ResetTestGlobals();
    AddTestAssays(g_projectSettings, 3);
    OpenDataLimits(g_projectSettings);
    g_projectSettings.m_aAssays[0].m_bAbsoluteVariogram = 0;
    g_projectSettings.m_aAssays[1].m_bAbsoluteVariogram = 0;
    g_projectSettings.m_aAssays[1].m_bRelativeVariogram = 1;
    g_projectSettings.m_aAssays[1].m_bNormalizedVariogram = 1;
    g_projectSettings.m_bZoomExtentsValid = 1;
    g_projectSettings.m_bRefillAssayCombo = 0;
    for (int i = 0; i < 4; ++i)
        AddTestComposite(g_compositeSet, "C", i, 0.0, i, {1.0, 2.0 + i, 3.0});
    AddTestDirection(g_projectSettings, "East", 5, 90.0, 0.0, 180.0, 1.0);

    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    EXPECT_EQ(g_projectSettings.m_nLastVariogram, 1);
    EXPECT_EQ(g_projectSettings.m_nLastVariogramType, kVariogramRelative);
    EXPECT_EQ(g_projectSettings.m_nGraphKind, 0);
    EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 0);
    EXPECT_EQ(g_projectSettings.m_bRefillAssayCombo, 1);
    ASSERT_EQ(g_projectSettings.m_aModelVariograms.GetSize(), 4);
    EXPECT_EQ(g_projectSettings.m_aModelVariograms[3].GetSize(), 3);

    const ScriptedInteraction& script = ScriptedInteraction::Installed();
    ASSERT_EQ(script.ProgressWindowCount(), 1u);
    const auto& window = script.ProgressWindowRecord(0);
    EXPECT_EQ(window.strTitle, "Calculating Variograms");
    EXPECT_FALSE(window.bOpen);
    const std::vector<CString> texts = ProgressTexts(window);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Sorting Composites for Variogram Calculation"),
              texts.end());
    EXPECT_EQ(texts.back(), "Finalizing Variogram Calculation");
    EXPECT_EQ(script.WaitCursorCount(), 1);
    EXPECT_EQ(script.WaitCursorDepth(), 0);
}

TEST(VariogramPairLoop, ACancelAtTheProgressStepLeavesThatTailUntaken)
{
    ProjectSettings settings;
    AddTestAssays(settings, 1);
    OpenDataLimits(settings);
    settings.m_nInputDataType = kInputData2D;
    settings.m_aAssays[0].m_bInVariogramRun = 1;
    CArray<Composite, Composite> accepted;
    CompositeSet set;
    for (int i = 0; i < 150; ++i)
        AddTestComposite(set, "C", i, 0.0, 0.0, {1.0});
    accepted = set.m_aComposites;
    Direction& direction = AddTestDirection(settings, "East", 200, 90.0, 0.0, 10.0, 1.0);
    direction.m_dCosHalfTolerance = std::cos(5.0 * M_PI / 180.0);
    direction.m_dCosDip = 1.0;
    direction.m_dCosAzimuth = 1.0; // the X axis
    direction.SizeTables(200, 1);

    std::vector<std::uint64_t> calls;
    VariogramPairLoop loop(accepted, settings, 200.0, 1e38);
    EXPECT_FALSE(loop.Run(
        [&](std::uint64_t nPairs)
        {
            calls.push_back(nPairs);
            return calls.size() == 1;
        }));
    EXPECT_EQ(calls, std::vector<std::uint64_t>{10000});
    EXPECT_EQ(loop.PairCount(), 10000u);
    EXPECT_EQ(TotalPairs(direction.m_aNbPairs), 9999);
}
