#include "statistics/SampleScreening.h"

#include "data/BlockModel.h"
#include "data/Composite.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "platform/core/MessageBox.h"
#include "statistics/AnalysisLog.h"
#include "support/TempDir.h"
#include "support/core/ScreeningTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
const char* const kBlockModelMessage =
    "The block model has not been set up.  This is needed for screening with Envelopes\n\n"
    "The Block Model can be set through the Kriging Settings dialog.";

ScreeningCriteria Criteria(int nMethod, const CString& strFile = CString())
{
    ScreeningCriteria criteria;
    criteria.m_nMethod = nMethod;
    criteria.m_strL3DFile = nMethod == kScreeningL3DFile ? strFile : CString("wrong.L3D");
    criteria.m_strDigFile = nMethod == kScreeningDigFile ? strFile : CString("wrong.dig");
    criteria.m_strBlockFile = nMethod == kScreeningBlockFile ? strFile : CString("wrong.blk");
    return criteria;
}

Composite At(double x, double y, double z)
{
    Composite composite(1);
    composite.m_pos = DPoint3D(x, y, z);
    composite.m_nEnvelope = 7;
    return composite;
}

// An envelope already in the set, to show whether a refused run touched it.
void PutSentinelEnvelope()
{
    g_envelopeSet.ResetToDefault();
    g_envelopeSet.CreateDefaultL3D(&g_blockModel);
    g_envelopeSet.CreateDefaultL3D(&g_blockModel);
}
} // namespace

TEST(SampleScreeningCheck, EnvelopeFilesWithoutBlockModelAreRefusedWithTheMessage)
{
    for (auto [nMethod, pszFile] : {std::pair{kScreeningL3DFile, "inside-columns-2-to-4.L3D"},
                                    std::pair{kScreeningDigFile, "square-2-to-3.dig"}})
    {
        ScriptedInteraction& script = ScriptedInteraction::Install();
        g_krigeSettings.m_bBlockModelDefined = 0;
        PutSentinelEnvelope();
        const SampleScreening screening(Criteria(nMethod, ScreeningFixture(pszFile)),
                                        ProgramScreeningRecords());
        EXPECT_FALSE(screening.CheckBeforeRun());
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0].strText, kBlockModelMessage);
        EXPECT_EQ(script.Messages()[0].nType, MB_OK | MB_ICONSTOP);
        EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 2);
    }
}

TEST(SampleScreeningCheck, NoMethodAndBlockFilesRunWithoutBlockModel)
{
    g_krigeSettings.m_bBlockModelDefined = 0;
    EXPECT_TRUE(SampleScreening(Criteria(kScreeningNone), ProgramScreeningRecords()).CheckBeforeRun());
    EXPECT_TRUE(SampleScreening(Criteria(kScreeningBlockFile, ScreeningFixture("two-blocks-row-3.blk")),
                                ProgramScreeningRecords())
                    .CheckBeforeRun());
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
}

TEST(SampleScreeningCheck, UnreadableScreeningFileStopsTheRunBeforeAnythingChanges)
{
    TempDir dir;
    const CString strMissing = dir.File("missing.file");
    for (const int nMethod : {kScreeningL3DFile, kScreeningDigFile, kScreeningBlockFile})
    {
        for (const CString& strFile : {strMissing, CString(dir.Path().string()), CString()})
        {
            ScriptedInteraction& script = ScriptedInteraction::Install();
            SetUpScreeningGrid();
            PutSentinelEnvelope();
            EXPECT_FALSE(
                SampleScreening(Criteria(nMethod, strFile), ProgramScreeningRecords()).CheckBeforeRun());
            ASSERT_EQ(script.Messages().size(), 1u);
            EXPECT_EQ(script.Messages()[0].strText, "Error Opening File " + strFile);
            EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 2);
        }
    }
}

TEST(SampleScreeningEnvelope, EachMethodBuildsOneEnvelopeAndOnlyItsBlocksAreInside)
{
    struct Case
    {
        int nMethod;
        const char* pszFile;
        DPoint3D inside;
        DPoint3D outside;
    };
    const Case cases[] = {
        {kScreeningL3DFile, "inside-columns-2-to-4.L3D", {2.0, 1.0, 0.0}, {0.0, 0.0, 0.0}},
        {kScreeningL3DFile, "inside-columns-2-to-4.L3D", {3.4, 2.4, 0.3}, {3.4, 2.6, 0.0}},
        {kScreeningDigFile, "square-2-to-3.dig", {3.0, 3.0, 0.0}, {1.0, 1.0, 0.0}},
        {kScreeningBlockFile, "two-blocks-row-3.blk", {3.0, 2.0, 0.0}, {2.0, 3.0, 0.0}},
    };
    for (const Case& c : cases)
    {
        SetUpScreeningGrid();
        PutSentinelEnvelope();
        const SampleScreening screening(Criteria(c.nMethod, ScreeningFixture(c.pszFile)),
                                        ProgramScreeningRecords());
        ASSERT_TRUE(screening.CheckBeforeRun());
        ASSERT_TRUE(screening.BuildEnvelope());
        EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 1) << c.pszFile;

        Composite inside = At(c.inside.m_dX, c.inside.m_dY, c.inside.m_dZ);
        Composite outside = At(c.outside.m_dX, c.outside.m_dY, c.outside.m_dZ);
        EXPECT_TRUE(screening.PassesEnvelope(inside)) << c.pszFile;
        EXPECT_EQ(inside.m_nEnvelope, 0);
        EXPECT_FALSE(screening.PassesEnvelope(outside)) << c.pszFile;
        EXPECT_EQ(outside.m_nEnvelope, -1);
    }
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
}

TEST(SampleScreeningEnvelope, DigFileIsReadByTheLayoutOfTheCriteria)
{
    // The square of columns 2 and 3, rows 2 and 3, its coordinates from column
    // 32 on; the default layout would read the far corner in columns 2 to 31.
    TempDir dir;
    std::string text = "1 square\n";
    for (const char* pszVertex : {"     1.500     1.500     0.000", "     3.500     1.500     0.000",
                                  "     3.500     3.500     0.000", "     1.500     3.500     0.000"})
        text += std::string("2") + "  9999.000  9999.000     0.000" + pszVertex + "\n";
    ScreeningCriteria criteria = Criteria(kScreeningDigFile, dir.Write("shifted.dig", text));
    criteria.m_digLayout.m_anPositions[0] = 32;
    criteria.m_digLayout.m_anPositions[1] = 42;
    criteria.m_digLayout.m_anPositions[2] = 52;
    SetUpScreeningGrid();
    g_krigeSettings.m_digLayout = ColumnLayout::DefaultDigFile();
    const SampleScreening screening(criteria, ProgramScreeningRecords());
    ASSERT_TRUE(screening.BuildEnvelope());
    Composite inside = At(3.0, 3.0, 0.0);
    EXPECT_TRUE(screening.PassesEnvelope(inside));
}

TEST(SampleScreeningEnvelope, ReadsAndBuildsInTheRecordsItIsGivenOnly)
{
    // The program's records say no block model and hold a grid of one block
    // and two envelopes: a screening that used them would refuse, reject or add.
    g_krigeSettings.m_bBlockModelDefined = 0;
    PutSentinelEnvelope();
    KrigeSettings krigeSettings;
    krigeSettings.m_bBlockModelDefined = 1;
    BlockModel blockModel;
    blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 5, 5, 1);
    EnvelopeSet envelopes;
    const ScreeningRecords records{krigeSettings, blockModel, envelopes};
    struct Case
    {
        int nMethod;
        const char* pszFile;
        DPoint3D inside;
    };
    const Case cases[] = {
        {kScreeningNone, "", {4.0, 4.0, 0.0}},
        {kScreeningL3DFile, "inside-columns-2-to-4.L3D", {2.0, 1.0, 0.0}},
        {kScreeningDigFile, "square-2-to-3.dig", {3.0, 3.0, 0.0}},
        {kScreeningBlockFile, "two-blocks-row-3.blk", {3.0, 2.0, 0.0}},
    };
    for (const Case& c : cases)
    {
        const SampleScreening screening(Criteria(c.nMethod, ScreeningFixture(c.pszFile)), records);
        ASSERT_TRUE(screening.CheckBeforeRun()) << c.nMethod;
        ASSERT_TRUE(screening.BuildEnvelope()) << c.nMethod;
        EXPECT_EQ(envelopes.m_aEnvelopes.GetSize(), 1) << c.nMethod;
        EXPECT_EQ(envelopes.CalculateCompositeEnvelopeNumber(c.inside.m_dX, c.inside.m_dY, c.inside.m_dZ,
                                                             &blockModel),
                  0)
            << c.nMethod;
        Composite inside = At(c.inside.m_dX, c.inside.m_dY, c.inside.m_dZ);
        EXPECT_TRUE(screening.PassesEnvelope(inside)) << c.nMethod;
        EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 2) << c.nMethod;
    }
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
}

TEST(SampleScreeningEnvelope, NoMethodCoversTheGridAndTestsNothing)
{
    SetUpScreeningGrid();
    PutSentinelEnvelope();
    const SampleScreening screening(Criteria(kScreeningNone), ProgramScreeningRecords());
    ASSERT_TRUE(screening.BuildEnvelope());
    ASSERT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 1);
    EXPECT_EQ(g_envelopeSet.CalculateCompositeEnvelopeNumber(4.0, 4.0, 0.0, &g_blockModel), 0);
    EXPECT_EQ(g_envelopeSet.CalculateCompositeEnvelopeNumber(0.0, 4.0, 0.0, &g_blockModel), 0);

    // Outside the grid as well: without a method there is no envelope test.
    Composite composite = At(50.0, 50.0, 0.0);
    EXPECT_TRUE(screening.PassesEnvelope(composite));
    EXPECT_EQ(composite.m_nEnvelope, 7);
}

TEST(SampleScreeningEnvelope, ASecondEnvelopeCountsAsOutside)
{
    SetUpScreeningGrid();
    const SampleScreening screening(
        Criteria(kScreeningL3DFile, ScreeningFixture("inside-columns-2-to-4.L3D")),
        ProgramScreeningRecords());
    ASSERT_TRUE(screening.BuildEnvelope());
    g_envelopeSet.CreateDefaultL3D(&g_blockModel);
    Composite second = At(4.0, 4.0, 0.0);
    EXPECT_FALSE(screening.PassesEnvelope(second));
    EXPECT_EQ(second.m_nEnvelope, 1);
}

TEST(SampleScreeningEnvelope, AFileGoneSinceTheCheckIsReportedNotPassedOver)
{
    TempDir dir;
    const CString strFile = dir.Write("limits.L3D", "    1  1  1  5\n");
    SetUpScreeningGrid();
    const SampleScreening screening(Criteria(kScreeningL3DFile, strFile), ProgramScreeningRecords());
    ASSERT_TRUE(screening.CheckBeforeRun());
    std::filesystem::remove(strFile.GetString());
    EXPECT_FALSE(screening.BuildEnvelope());
    const auto& messages = ScriptedInteraction::Installed().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].strText, "Error Opening File " + strFile);
    EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 0);
}

TEST(SampleScreeningLine, CoordinatesByInputDataTypeThenPlainValues)
{
    TempDir dir;
    Composite composite(2);
    composite.m_strName = "DH-12/0042";
    composite.m_pos = DPoint3D(1234.5, -77.125, 10.0);
    composite.m_aValues[0] = 1.23456;
    composite.m_aValues[1] = -999.0;
    struct Case
    {
        int nInputDataType;
        const char* pszExpected;
    };
    const Case cases[] = {
        {0, "\n              DH-12/0042         1234.50          -77.12           10.00      1.2346   "
            "-999.0000"},
        {1, "\n              DH-12/0042         1234.50          -77.12      1.2346   -999.0000"},
        {2, "\n              DH-12/0042         1234.50          -77.12           10.00      1.2346   "
            "-999.0000"},
    };
    for (const Case& c : cases)
    {
        const CString path = dir.File("line.log");
        std::filesystem::remove(path.GetString());
        {
            AnalysisLog log;
            ASSERT_TRUE(log.Open(path));
            SampleScreening::WriteSampleCoordinates(log, composite, c.nInputDataType);
            SampleScreening::WriteSampleValues(log, composite, 2);
        }
        EXPECT_EQ(TempDir::Read(path), c.pszExpected) << c.nInputDataType;
    }
}

TEST(SampleScreeningLine, LongNamesAreCutAt24Characters)
{
    TempDir dir;
    Composite composite(0);
    composite.m_strName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const CString path = dir.File("line.log");
    {
        AnalysisLog log;
        ASSERT_TRUE(log.Open(path));
        SampleScreening::WriteSampleCoordinates(log, composite, 1);
    }
    EXPECT_EQ(TempDir::Read(path), "\nABCDEFGHIJKLMNOPQRSTUVWX            0.00            0.00");
}
