// A composite file with one blank Cu cell: every run takes the 19 present
// values and leaves the blank one, which the import stores as the missing
// value, out, unless the user's own limits take the missing value in.
#include "data/AssayValueRange.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CCtrlPtDist.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/core/ScattergramTestProject.h"
#include "support/core/VariogramTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

namespace
{
constexpr LONG kCu = 0;
constexpr LONG kAu = 1;
constexpr double kMissing = -999.0;
// The fixture's Cu column, worked out by hand: the 19 present values sum to
// 24.53527 (the 18 of two decimals to 23.63, then 0.90527).
constexpr int kPresentCu = 19;
constexpr double kPresentCuMean = 24.53527 / 19; // 1.29133
constexpr double kSmallestCu = 0.47;
constexpr double kLargestCu = 2.31;
// With the blank cell counted as a grade.
constexpr double kAllCuMean = (24.53527 + kMissing) / 20; // -48.7232365

class ImportedMissingCell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseProject(kInputData3D, {{"Cu", kMissing}, {"Au", kMissing}});
        ScriptedFlatFileDialogs::Install().ChooseFile(CompositeFixture("blank-cu-cell.csv"));
        // No rotation; the blank cell is replaced without a further question.
        ScriptedInteraction::Installed().QueueAnswer(IDNO);
        ScriptedInteraction::Installed().QueueAnswer(IDYES);
        ASSERT_EQ(g_compositeSet.AnalyzeCompositeDatasetText(3, g_projectSettings), 1);
        ASSERT_EQ(g_compositeSet.m_nNbComposites, 20);
        ASSERT_EQ(g_compositeSet.m_aComposites[6].m_aValues[kCu], kMissing);
    }

    static AssayInfo& Cu() { return g_projectSettings.m_aAssays[kCu]; }
};
} // namespace

TEST_F(ImportedMissingCell, VariogramsTakeThePresentValuesUnlessTheUsersLimitsReachTheMissingValue)
{
    AddTestDirection(g_projectSettings, "D", 4, 0.0, 0.0, 90.0, 10.0);
    Cu().m_bNormalizedVariogram = 1;
    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    EXPECT_EQ(Cu().m_nVarioSamples, kPresentCu);
    EXPECT_NEAR(Cu().m_dVarioMean, kPresentCuMean, 1e-12);
    EXPECT_NEAR(Cu().m_dVarioMean, 1.29133, 5e-6);
    EXPECT_EQ(g_projectSettings.m_aAssays[kAu].m_nVarioSamples, 20);
    // The 19 distinct grades alone make the normal-score table: their plotting
    // positions (2i + 1) / 38 lie evenly about the median, so their scores
    // average 0. A missing value in the table would take the lowest score and
    // raise every grade's.
    EXPECT_EQ(Cu().m_nVarioNormSamples, kPresentCu);
    EXPECT_NEAR(Cu().m_dVarioNormMean, 0.0, 1e-9);

    // Limits the user widens to the missing value take it for a grade.
    Cu().m_dVarioMinValue = -1000.0;
    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    EXPECT_EQ(Cu().m_nVarioSamples, 20);
    EXPECT_NEAR(Cu().m_dVarioMean, kAllCuMean, 1e-9);
    EXPECT_EQ(Cu().m_nVarioNormSamples, 20);
    EXPECT_NEAR(Cu().m_dVarioNormMean, 0.0, 1e-9);
}

TEST_F(ImportedMissingCell, HistogramsStartAtTheSmallestPresentValue)
{
    // The import's limits, then limits left equal, which give way to the range
    // of the values.
    for (const bool bEqualLimits : {false, true})
    {
        SCOPED_TRACE(bEqualLimits ? "limits left equal" : "the import's limits");
        if (bEqualLimits)
            Cu().m_dHistMinValue = Cu().m_dHistMaxValue = 0.0;
        ASSERT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
        EXPECT_EQ(Cu().m_dHistMinValue, kSmallestCu);
        EXPECT_EQ(Cu().m_dHistMaxValue, kLargestCu);
        EXPECT_EQ(Cu().m_nHistSamples, kPresentCu);
        EXPECT_EQ(Cu().m_dMinimum, kSmallestCu);
        EXPECT_EQ(Cu().m_dMaximum, kLargestCu);
        EXPECT_NEAR(Cu().m_dHistMean, kPresentCuMean, 1e-12);
    }
}

TEST_F(ImportedMissingCell, ScattergramsLeaveTheCompositeOutOnEitherAxis)
{
    AddScattergram(kCu, kAu);
    AddScattergram(kAu, kCu);
    const Correlation& cuAu = g_correlationSettings.m_aCorrelations[0];
    const Correlation& auCu = g_correlationSettings.m_aCorrelations[1];
    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    EXPECT_EQ(cuAu.m_nNbPairs[kScatXY], kPresentCu);
    EXPECT_EQ(auCu.m_nNbPairs[kScatXY], kPresentCu);
    EXPECT_EQ(g_compositeSet.m_aComposites[6].m_aScatFlags[kScatXY][0], 0);
    EXPECT_EQ(g_compositeSet.m_aComposites[6].m_aScatFlags[kScatXY][1], 0);

    // Equal limits leave a Y value unscreened, but a missing one is still no grade.
    Cu().m_dScatMinValue = Cu().m_dScatMaxValue = 1.0;
    ASSERT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
    EXPECT_EQ(auCu.m_nNbPairs[kScatXY], kPresentCu);
}

TEST_F(ImportedMissingCell, SimulationTablesAndNodeLimitsLeaveItOut)
{
    g_simulationWrapper.m_pSettings->m_strVariable = "Cu";
    ASSERT_TRUE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
    for (const CCtrlPtDist* table :
         {g_simulationWrapper.m_pControlPoints.get(), g_simulationWrapper.m_pDistribution.get()})
    {
        ASSERT_EQ(table->m_aCtrlPts.GetSize(), kPresentCu);
        for (const CControlPt& point : table->m_aCtrlPts)
            EXPECT_NE(point.GetValue(), kMissing);
    }
    const auto range = AssayValueRange(g_compositeSet, kCu, kMissing);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->dMin, kSmallestCu);
    EXPECT_EQ(range->dMax, kLargestCu);
}
