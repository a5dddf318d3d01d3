#include "statistics/VariogramScreening.h"

#include "data/EnvelopeSet.h"
#include "statistics/VariogramSampleStatistics.h"
#include "support/TempDir.h"
#include "support/core/ScreeningTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using Verdict = VariogramScreening::Verdict;

const std::string kHeader = "\n==============================================\n"
                            "  Sample Selection for Variogram Calculation\n"
                            "==============================================\n";
const std::string kOnLimitLine =
    "\n                ON-LIMIT            1.00            1.00            0.00      "
    "0.0000 (IN)      10.0000 (IN) ";
const std::string kOutByLimitsLine =
    "\n              OUT-LIMITS            3.50            1.00            0.00      "
    "1.0000           2.0000       OUT BY LIMITS";
const std::string kOutByScreeningLine =
    "\n                 OUTSIDE            2.00            3.00            0.00 "
    "     1.0000           2.0000       OUT BY SCREENING";
const std::string kOutByDataLine =
    "\n                 NO-DATA            2.00            2.00            0.00     "
    "-1.0000          11.0000       OUT BY DATA";
const std::string kHalfLine =
    "\n                    HALF            3.00            2.00            0.25      "
    "5.0000 (IN)      12.0000 (OUT)";

// Two assays with data limits 0 .. 10, coordinate limits 1 .. 3 in X, the
// ".L3D" envelope of columns 1 .. 3 and rows 1 .. 2 (0-based), and one
// composite for each verdict.
class VariogramScreeningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUpScreeningGrid();
        AddTestAssays(g_projectSettings, 2);
        for (AssayInfo& assay : g_projectSettings.m_aAssays)
            assay.m_dVarioMaxValue = 10.0;
        g_projectSettings.m_dVarioMinX = 1.0;
        g_projectSettings.m_dVarioMaxX = 3.0;
        g_projectSettings.m_dVarioMinY = 0.0;
        g_projectSettings.m_dVarioMaxY = 4.0;
        g_projectSettings.m_dVarioMinZ = -1.0;
        g_projectSettings.m_dVarioMaxZ = 1.0;
        g_projectSettings.m_nScreeningMethod = kScreeningL3DFile;
        g_projectSettings.m_strScreeningL3DFile = ScreeningFixture("inside-columns-2-to-4.L3D");
        g_projectSettings.m_strLogFile = m_dir.File("variograms.log");
        g_projectSettings.m_nSamplePrintingLevel = 2;

        AddTestComposite(g_compositeSet, "ON-LIMIT", 1.0, 1.0, 0.0, {0.0, 10.0});
        AddTestComposite(g_compositeSet, "OUT-LIMITS", 3.5, 1.0, 0.0, {1.0, 2.0}).m_nEnvelope = 5;
        AddTestComposite(g_compositeSet, "OUTSIDE", 2.0, 3.0, 0.0, {1.0, 2.0});
        AddTestComposite(g_compositeSet, "NO-DATA", 2.0, 2.0, 0.0, {-1.0, 11.0});
        AddTestComposite(g_compositeSet, "HALF", 3.0, 2.0, 0.25, {5.0, 12.0});
    }

    // The run's screening steps in their order; the names of the accepted composites.
    std::vector<std::string> Screen()
    {
        VariogramScreening screening(g_compositeSet, g_projectSettings, ProgramScreeningRecords());
        EXPECT_TRUE(screening.CheckBeforeRun());
        EXPECT_TRUE(screening.BeginScreening());
        screening.ResetStatistics();
        screening.PrepareCellsAndNormalScores();
        CArray<Composite, Composite> accepted;
        screening.ScreenComposites(accepted);
        screening.FinishStatistics();
        screening.FinishPowerSills();
        screening.CloseLog();
        std::vector<std::string> names;
        for (const Composite& composite : accepted)
            names.push_back(composite.m_strName.str());
        return names;
    }

    std::string Log() const { return TempDir::Read(g_projectSettings.m_strLogFile); }

    TempDir m_dir;
};
} // namespace

TEST_F(VariogramScreeningTest, TheFirstFailingTestDecides)
{
    VariogramScreening screening(g_compositeSet, g_projectSettings, ProgramScreeningRecords());
    ASSERT_TRUE(screening.BeginScreening());
    screening.ResetStatistics();
    screening.PrepareCellsAndNormalScores();
    const Verdict expected[] = {Verdict::Accepted, Verdict::OutByLimits, Verdict::OutByScreening,
                                Verdict::OutByData, Verdict::Accepted};
    for (INT_PTR i = 0; i < g_compositeSet.m_aComposites.GetSize(); ++i)
        EXPECT_EQ(screening.ScreenComposite(g_compositeSet.m_aComposites[i]), expected[i]) << i;

    // Only the composites tested against the envelope have its number.
    const LONG envelopes[] = {0, 5, -1, 0, 0};
    for (INT_PTR i = 0; i < g_compositeSet.m_aComposites.GetSize(); ++i)
        EXPECT_EQ(g_compositeSet.m_aComposites[i].m_nEnvelope, envelopes[i]) << i;
}

TEST_F(VariogramScreeningTest, AcceptedCompositesAndTheirPassingAssaysEnterTheStatistics)
{
    EXPECT_EQ(Screen(), (std::vector<std::string>{"ON-LIMIT", "HALF"}));
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_nVarioSamples, 2);
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_nVarioLogSamples, 1);
    EXPECT_EQ(g_projectSettings.m_aAssays[1].m_nVarioSamples, 1);
}

TEST_F(VariogramScreeningTest, EveryCompositeGetsItsCellBeforeAnyTest)
{
    g_projectSettings.m_aAssays[0].m_bRelativeVariogram = 1;
    g_projectSettings.m_dCellSizeX = g_projectSettings.m_dCellSizeY = g_projectSettings.m_dCellSizeZ = 2.0;
    g_projectSettings.m_nNbCellsX = 2;
    g_projectSettings.m_nNbCellsY = 2;
    g_projectSettings.m_nNbCellsZ = 1;
    Screen();
    const LONG cells[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 1, 0}};
    for (INT_PTR i = 0; i < g_compositeSet.m_aComposites.GetSize(); ++i)
    {
        const Composite& composite = g_compositeSet.m_aComposites[i];
        EXPECT_EQ(composite.m_nCellX, cells[i][0]) << i;
        EXPECT_EQ(composite.m_nCellY, cells[i][1]) << i;
        EXPECT_EQ(composite.m_nCellZ, cells[i][2]) << i;
    }
    ASSERT_EQ(g_projectSettings.m_aCells.GetSize(), 4);
    EXPECT_EQ(g_projectSettings.m_aCells[0].m_aNbSamples[0], 1);
    EXPECT_EQ(g_projectSettings.m_aCells[3].m_aNbSamples[0], 1);
    EXPECT_EQ(g_projectSettings.m_aCells[3].m_aMean[0], 5.0);
}

TEST_F(VariogramScreeningTest, LogListsTheCompositesOfThePrintingLevel)
{
    const struct
    {
        int nLevel;
        std::string strExpected;
    } cases[] = {
        {0, ""},
        {1, kHeader + kOnLimitLine + kHalfLine},
        {2, kHeader + kOnLimitLine + kOutByLimitsLine + kOutByScreeningLine + kOutByDataLine + kHalfLine},
    };
    for (const auto& c : cases)
    {
        std::filesystem::remove(g_projectSettings.m_strLogFile.GetString());
        g_projectSettings.m_nSamplePrintingLevel = c.nLevel;
        Screen();
        EXPECT_EQ(Log(), c.strExpected) << c.nLevel;
    }
}

TEST_F(VariogramScreeningTest, AssaysWithoutAKindArePrintedByTheSameRule)
{
    g_projectSettings.m_aAssays[1].m_bAbsoluteVariogram = 0;
    g_compositeSet.m_aComposites[4].m_aValues[1] = 7.0;
    g_projectSettings.m_nSamplePrintingLevel = 1;
    Screen();
    EXPECT_EQ(Log(), kHeader + kOnLimitLine +
                         "\n                    HALF            3.00            2.00            0.25      "
                         "5.0000 (IN)       7.0000 (IN) ");
    EXPECT_EQ(g_projectSettings.m_aAssays[1].m_nVarioSamples, 0);
}

TEST_F(VariogramScreeningTest, WithoutAnAssayInTheRunNothingIsAcceptedOrListed)
{
    for (AssayInfo& assay : g_projectSettings.m_aAssays)
        assay.m_bAbsoluteVariogram = 0;
    EXPECT_TRUE(Screen().empty());
    EXPECT_EQ(Log(), kHeader);
}

TEST_F(VariogramScreeningTest, ALogThatCannotBeOpenedIsToldAndLeavesTheRunAsItWas)
{
    g_projectSettings.m_strLogFile = m_dir.File("no-such-folder/variograms.log");
    EXPECT_EQ(Screen(), (std::vector<std::string>{"ON-LIMIT", "HALF"}));
    const std::vector<ScriptedInteraction::MessageRecord>& messages =
        ScriptedInteraction::Installed().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].strText, "The log file " + g_projectSettings.m_strLogFile +
                                       " could not be written: No such file or directory\nThe Variogram run "
                                       "goes on without its log.");
}

TEST_F(VariogramScreeningTest, ARefusedRunChangesNothing)
{
    for (const bool bUnreadable : {false, true})
    {
        ScriptedInteraction& script = ScriptedInteraction::Install();
        g_krigeSettings.m_bBlockModelDefined = bUnreadable ? 1 : 0;
        g_projectSettings.m_strScreeningL3DFile =
            bUnreadable ? m_dir.File("gone.L3D") : ScreeningFixture("inside-columns-2-to-4.L3D");
        g_envelopeSet.ResetToDefault();
        g_envelopeSet.CreateDefaultL3D(&g_blockModel);
        const VariogramScreening screening(g_compositeSet, g_projectSettings, ProgramScreeningRecords());
        EXPECT_FALSE(screening.CheckBeforeRun());
        EXPECT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 1);
        EXPECT_FALSE(std::filesystem::exists(g_projectSettings.m_strLogFile.GetString()));
        EXPECT_EQ(g_compositeSet.m_aComposites[2].m_nEnvelope, -1);
    }
}
