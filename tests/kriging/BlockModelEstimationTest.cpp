// The kriging run over the block grid, end to end on small projects.
#include "data/BlockModel.h"
#include "data/CompositeExportSetup.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "kriging/GridBlockWalk.h"
#include "kriging/KrigingRun.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/FileOpen.h"
#include "platform/core/Globals.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/BlockRunProject.h"
#include "support/core/KrigingTestSetup.h"
#include "support/platform/ScriptedInteraction.h"
#include "support/platform/WatchedInteraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <set>
#include <tuple>

namespace
{
using BlockIndices = std::tuple<int, int, int>;

// The 1-based indices at the start of every line of an output block file of the default layout.
std::vector<BlockIndices> WrittenBlocks(const CString& strPath)
{
    std::vector<BlockIndices> blocks;
    for (const std::string& line : ReadTextLines(strPath))
        blocks.emplace_back(std::stoi(line.substr(0, 3)), std::stoi(line.substr(3, 3)),
                            std::stoi(line.substr(6, 3)));
    return blocks;
}

// The blocks of the kriging area whose centres lie in envelope 0 of the set the run left, 1-based.
std::set<BlockIndices> BlocksInLimits()
{
    const KrigeSettings& s = g_krigeSettings;
    std::set<BlockIndices> blocks;
    for (int iz = s.m_nMinIZ; iz <= s.m_nMaxIZ; ++iz)
        for (int iy = s.m_nMinIY; iy <= s.m_nMaxIY; ++iy)
            for (int ix = s.m_nMinIX; ix <= s.m_nMaxIX; ++ix)
                if (g_envelopeSet.CalculateCompositeEnvelopeNumber(10.0 * ix, 10.0 * iy, 10.0 * iz,
                                                                   &g_blockModel) == 0)
                    blocks.emplace(ix + 1, iy + 1, iz + 1);
    return blocks;
}

class GridRun : public testing::Test
{
protected:
    // The nugget project with the block limits of nugget-limits.L3D.
    void UseNuggetProject()
    {
        ::UseNuggetProject(m_dir);
        g_krigeSettings.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
        g_krigeSettings.m_strL3DFile = BlockRunFixture("nugget-limits.L3D");
    }

    TempDir m_dir;
};
} // namespace

TEST_F(GridRun, NuggetProjectWritesTheHandComputedBlocksOnOneThreadAndOnMany)
{
    for (unsigned nThreads : {1u, 4u})
    {
        ResetTestGlobals();
        WorkerThreadsForTest threads(nThreads);
        UseNuggetProject();
        EXPECT_EQ(g_blockModel.EstimateBlocks(), TRUE) << nThreads;
        EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile),
                  TempDir::Read(BlockRunFixture("nugget-run.blk")))
            << nThreads;

        // The grades of the expected file, three of them defaults.
        const std::vector<double> grades = {3.0, 1.0, -1.0, 6.0, 2.5, -1.0, 8.25, 4.0, 9.0, -1.0, 0.5};
        const double n = static_cast<double>(grades.size());
        const double dMean = std::accumulate(grades.begin(), grades.end(), 0.0) / n;
        double dVariance = 0.0;
        for (double g : grades)
            dVariance += (g - dMean) * (g - dMean) / n;
        const KrigeSettings& s = g_krigeSettings;
        EXPECT_EQ(s.m_nTotalBlocks, 11);
        EXPECT_EQ(s.m_nKrigedBlocks, 8);
        EXPECT_EQ(s.m_nDefaultBlocks, 3);
        EXPECT_EQ(s.m_nSamplesRead, 20);
        EXPECT_EQ(s.m_nSamplesUsed, 18); // one grade above the cut-off, one sample beyond the extents
        EXPECT_EQ(s.m_dMinBlockValue, -1.0);
        EXPECT_EQ(s.m_dMaxBlockValue, 9.0);
        EXPECT_NEAR(s.m_dMeanBlockValue, dMean, 1e-12);
        EXPECT_NEAR(s.m_dBlockVariance, dVariance, 1e-9);
        EXPECT_NEAR(s.m_dBlockStdDev, std::sqrt(dVariance), 1e-9);
        EXPECT_NEAR(s.m_dCoefVariation, std::sqrt(dVariance) / dMean, 1e-9);
        EXPECT_EQ(s.m_dPointBlockVariance, 0.0); // one discretisation point
        EXPECT_EQ(ScriptedInteraction::Installed().Messages().size(), 0u);
        EXPECT_EQ(WrittenBlocks(s.m_strOutputBlockFile).size(), BlocksInLimits().size());
    }
}

namespace
{
// A larger project of random composites in holes of ten, kriged with a nested
// anisotropic model through a rotated search ellipsoid.
class RandomGridRun : public GridRun
{
protected:
    static constexpr int kNX = 12;
    static constexpr int kNY = 10;
    static constexpr int kNZ = 4;

    void UseRandomProject(unsigned nSeed)
    {
        UseKrigingGrid(kNX, kNY, kNZ, m_dir);
        KrigeSettings& s = g_krigeSettings;
        UseRandomHoleKriging(s);
        s.m_nDiscretizationX = s.m_nDiscretizationY = 2;
        LoadTestComposites(m_dir.Write("composites.txt", CompositeFixtureText(RandomHoleSamples(nSeed))));
    }

    // Each block of the limits, in the walk's order, kriged by an engine of
    // its own over every screened composite, in the default layout.
    std::vector<std::string> ExpectedLines()
    {
        KrigeSettings settings = g_krigeSettings;
        settings.m_strLogFile.Empty();
        Kriging krige(settings, g_blockModel);
        krige.SetRunValues(true);
        krige.m_samples = g_compositeSet;
        const CString strLog = g_krigeSettings.m_strLogFile;
        g_krigeSettings.m_strLogFile.Empty();
        krige.m_samples.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet,
                                                   kInputData3D);
        g_krigeSettings.m_strLogFile = strLog;
        const LONG nSamples = static_cast<LONG>(krige.m_samples.m_aComposites.GetSize());

        const std::set<BlockIndices> limits = BlocksInLimits();
        std::vector<BlockIndices> walk(limits.begin(), limits.end());
        std::sort(walk.begin(), walk.end(),
                  [](const BlockIndices& a, const BlockIndices& b)
                  {
                      return std::tie(std::get<2>(a), std::get<1>(a), std::get<0>(a)) <
                             std::tie(std::get<2>(b), std::get<1>(b), std::get<0>(b));
                  });
        std::vector<std::string> lines;
        for (const auto& [ix, iy, iz] : walk)
        {
            const DPoint3D centre(10.0 * (ix - 1), 10.0 * (iy - 1), 10.0 * (iz - 1));
            krige.m_blockCentre = centre;
            const LONG nFound =
                settings.m_bOctantSearch
                    ? krige.OctantSearch(krige.m_anSelected, krige.m_adDistances, 0, nSamples - 1, centre)
                    : krige.DistanceSearch(krige.m_anSelected, krige.m_adDistances, 0, nSamples - 1, centre);
            char szLine[64];
            if (nFound < settings.m_nMinSamples)
                std::snprintf(szLine, sizeof szLine, "%3d%3d%3d%3d%10.4f%10.4f", ix, iy, iz, 0, -1.0, 0.0);
            else
            {
                krige.StartBlockSystem(nFound, 0.0, 0.0);
                if (!krige.SolveKrigingSystem())
                    continue;
                std::snprintf(szLine, sizeof szLine, "%3d%3d%3d%3d%10.4f%10.4f", ix, iy, iz, krige.m_nSamples,
                              krige.m_adEstimate[0], krige.m_dStdError);
            }
            lines.push_back(szLine);
        }
        return lines;
    }
};
} // namespace

TEST_F(RandomGridRun, EveryBlockOfTheLimitsIsTheEnginesOwnEstimateOverEverySample)
{
    struct Case
    {
        const char* pszName;
        BOOL bOctantSearch;
        BOOL bLimitSamplesPerHole;
        unsigned nThreads;
    };
    const Case cases[] = {
        {"distance search", FALSE, FALSE, 1},
        {"octant search with the hole limit", TRUE, TRUE, 1},
        {"distance search with the hole limit, on three threads", FALSE, TRUE, 3},
        {"octant search, on three threads", TRUE, FALSE, 3},
    };
    for (const Case& c : cases)
    {
        ResetTestGlobals();
        WorkerThreadsForTest threads(c.nThreads);
        UseRandomProject(7);
        KrigeSettings& s = g_krigeSettings;
        s.m_bOctantSearch = c.bOctantSearch;
        s.m_bLimitSamplesPerHole = c.bLimitSamplesPerHole;
        s.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
        s.m_strL3DFile =
            m_dir.Write("limits.L3D", "    1  1  2 11\n    1  2  2 11\n    1  5  2 11\n    1 10  1 12\n"
                                      "    2  3  1  4  7 12\n    3  5  3  8\n    3  6  3  8\n");
        ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE) << c.pszName;
        EXPECT_EQ(ReadTextLines(s.m_strOutputBlockFile), ExpectedLines()) << c.pszName;
        EXPECT_GT(s.m_nKrigedBlocks, 60) << c.pszName;
        EXPECT_GT(s.m_nDefaultBlocks, 0) << c.pszName;
    }
}

TEST_F(GridRun, LimitsFromAnL3DOrADigFileKrigeExactlyTheBlocksWhoseCentresTheyHold)
{
    std::set<BlockIndices> everyBlock;
    for (int iz = 1; iz <= 2; ++iz)
        for (int iy = 1; iy <= 4; ++iy)
            for (int ix = 1; ix <= 5; ++ix)
                everyBlock.emplace(ix, iy, iz);
    const std::string strDig = "1 square\n"
                               "2     5.000     5.000     0.000\n"
                               "2    35.000     5.000     0.000\n"
                               "2    35.000    25.000     0.000\n"
                               "2     5.000    25.000     0.000\n";
    struct Case
    {
        int nLimitsType;
        int nScreeningType;
        std::set<BlockIndices> expected;
    };
    const Case cases[] = {
        {KrigeSettings::ScreenL3DFile,
         KrigeSettings::ScreenNone,
         {{1, 1, 1},
          {2, 1, 1},
          {3, 1, 1},
          {2, 2, 1},
          {3, 2, 1},
          {4, 2, 1},
          {5, 2, 1},
          {5, 4, 1},
          {1, 3, 2},
          {2, 3, 2},
          {4, 3, 2}}},
        // Columns 1 to 3 and rows 1 to 2 (from 0) have their centres inside the square, on the bench at Z 0.
        {KrigeSettings::ScreenDigFile,
         KrigeSettings::ScreenNone,
         {{2, 2, 1}, {3, 2, 1}, {4, 2, 1}, {2, 3, 1}, {3, 3, 1}, {4, 3, 1}}},
        // Without block limits every block is visited, whatever screens the samples.
        {KrigeSettings::ScreenNone, KrigeSettings::ScreenL3DFile, everyBlock},
    };
    for (const Case& c : cases)
    {
        ResetTestGlobals();
        UseNuggetProject();
        KrigeSettings& s = g_krigeSettings;
        s.m_nBlockLimitsType = c.nLimitsType;
        s.m_nSampleScreeningType = c.nScreeningType;
        s.m_strDIGFile = m_dir.Write("square.dig", strDig);
        ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE) << c.nLimitsType;
        const std::vector<BlockIndices> written = WrittenBlocks(s.m_strOutputBlockFile);
        const std::set<BlockIndices> writtenSet(written.begin(), written.end());
        EXPECT_EQ(written.size(), writtenSet.size()) << c.nLimitsType;
        EXPECT_EQ(writtenSet, c.expected) << c.nLimitsType;
        EXPECT_EQ(writtenSet, BlocksInLimits()) << c.nLimitsType;
        EXPECT_EQ(s.m_nTotalBlocks, static_cast<int>(c.expected.size())) << c.nLimitsType;
    }
}

TEST_F(GridRun, AnExportScreenedByABlockFileLeavesTheRunsReadingOfItsBlockFileAsItWas)
{
    // Block limits listed in the block model's layout (IX, IY, IZ in columns 1, 4, 7).
    UseNuggetProject();
    KrigeSettings& s = g_krigeSettings;
    s.m_nBlockLimitsType = KrigeSettings::ScreenBlockFile;
    s.m_strBlockFile = m_dir.Write("limits.blk", "  2  2  1\n  3  2  1\n  4  3  2\n");
    const std::set<BlockIndices> listed = {{2, 2, 1}, {3, 2, 1}, {4, 3, 2}};
    ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE);
    const std::string strBefore = TempDir::Read(s.m_strOutputBlockFile);
    const std::vector<BlockIndices> written = WrittenBlocks(s.m_strOutputBlockFile);
    EXPECT_EQ(std::set<BlockIndices>(written.begin(), written.end()), listed);

    // An export screened by a block file of its own layout, in columns 2, 7 and 12.
    ProjectSettings& ps = g_projectSettings;
    ps.m_nExportScreeningMethod = 3;
    ps.m_strExportBlockFile = m_dir.Write("export.blk", "    1    1    1\n");
    ps.m_exportBlockLayout = ColumnLayout();
    ps.m_exportBlockLayout.Add("IX (Column)", 2, 4, 0);
    ps.m_exportBlockLayout.Add("IY (Row)", 7, 4, 0);
    ps.m_exportBlockLayout.Add("IZ (Bench)", 12, 4, 0);
    ASSERT_TRUE(LoadExportEnvelope(ps, g_envelopeSet, g_blockModel));
    EXPECT_EQ(g_envelopeSet.CalculateCompositeEnvelopeNumber(0.0, 0.0, 0.0, &g_blockModel), 0);
    g_envelopeSet.ResetToDefault();

    ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE);
    EXPECT_EQ(TempDir::Read(s.m_strOutputBlockFile), strBefore);
}

namespace
{
// What a grid run leaves: its result, output file, log and record.
struct GridRunResult
{
    BOOL bResult = FALSE;
    std::string strOutput;
    std::string strLog;
    std::string strRecord;
    std::vector<ScriptedInteraction::MessageRecord> messages;
};

class GridRunOnThreads : public RandomGridRun
{
protected:
    // The random project, limits whose pairs overlap on two rows, and two
    // composites at one place, which make the systems holding both singular.
    void UseProject(int nKrigingType)
    {
        UseRandomProject(11);
        Composite twin = g_compositeSet.m_aComposites[0];
        twin.m_strName = "TWIN";
        twin.m_pos = DPoint3D(55.0, 45.0, 5.0);
        g_compositeSet.m_aComposites.Add(twin);
        g_compositeSet.m_aComposites.Add(twin);
        KrigeSettings& s = g_krigeSettings;
        s.m_nKrigingType = nKrigingType;
        s.m_bAutomaticCutoffs = 1;
        s.m_bOctantSearch = 1;
        s.m_bLimitSamplesPerHole = 1;
        s.m_nBlockPrinting = 1;
        s.m_nSamplePrintingLevel = 1;
        s.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
        s.m_strL3DFile =
            m_dir.Write("limits.L3D", "    1  4  1  8  3 12\n    1  5  1 12\n    2  5  2  9  4  6\n"
                                      "    3  6  1 12\n    4  7  1 12\n");
    }

    GridRunResult Run()
    {
        std::filesystem::remove(g_krigeSettings.m_strLogFile.GetString());
        GridRunResult result;
        result.bResult = g_blockModel.EstimateBlocks();
        result.strOutput = TempDir::Read(g_krigeSettings.m_strOutputBlockFile);
        result.strLog = TempDir::Read(g_krigeSettings.m_strLogFile);
        result.strRecord = RunRecordText(g_krigeSettings);
        result.messages = ScriptedInteraction::Installed().Messages();
        return result;
    }

    static void ExpectSameRun(const GridRunResult& one, const GridRunResult& many, const char* pszWhat)
    {
        EXPECT_EQ(many.bResult, one.bResult) << pszWhat;
        EXPECT_EQ(many.strOutput, one.strOutput) << pszWhat;
        EXPECT_EQ(many.strLog, one.strLog) << pszWhat;
        EXPECT_EQ(many.strRecord, one.strRecord) << pszWhat;
        ASSERT_EQ(many.messages.size(), one.messages.size()) << pszWhat;
        for (std::size_t m = 0; m < one.messages.size(); ++m)
            EXPECT_EQ(many.messages[m].strText, one.messages[m].strText) << pszWhat;
    }
};
} // namespace

TEST_F(GridRunOnThreads, WriteTheOutputLogAndRecordOfTheOneThreadRun)
{
    for (int nType :
         {KrigeSettings::Ordinary, KrigeSettings::Lognormal, KrigeSettings::NestedMedianIndicator})
    {
        GridRunResult one;
        {
            ResetTestGlobals();
            WorkerThreadsForTest threads(1);
            UseProject(nType);
            one = Run();
        }
        ResetTestGlobals();
        WorkerThreadsForTest threads(5);
        UseProject(nType);
        const GridRunResult many = Run();
        ExpectSameRun(one, many, std::to_string(nType).c_str());
        EXPECT_EQ(one.bResult, TRUE) << nType;
        // Every line is in the log too, with the overlapped blocks twice.
        EXPECT_EQ(std::count(one.strOutput.begin(), one.strOutput.end(), '\n'),
                  g_krigeSettings.m_nKrigedBlocks + g_krigeSettings.m_nDefaultBlocks)
            << nType;
        EXPECT_EQ(g_krigeSettings.m_nTotalBlocks, 8 + 10 + 12 + 8 + 3 + 12 + 12) << nType;
    }
    // The twin composites made some systems singular.
    EXPECT_GT(g_krigeSettings.m_nEquationErrors, 0);
}

// One long row of finely discretised blocks: the bar moves as its blocks are
// kriged, and Escape at half of them stops the run, on one thread at the block
// it came after. On many the row may be kriged whole by the time the bar shows
// half of it (that Escape within a long row stops the workers is the chunk
// pass's to show).
TEST_F(GridRunOnThreads, AFineRowMovesTheBarBlockByBlockAndEscapeStopsItWithinTheRow)
{
    for (unsigned nThreads : {1u, 3u})
    {
        SCOPED_TRACE(testing::Message() << nThreads << " threads");
        ResetTestGlobals();
        WorkerThreadsForTest threads(nThreads);
        int nPercentAtEscape = -1;
        InstallUserInteraction(std::make_unique<WatchedInteraction>(
            [&](const std::string&, WatchedInteraction& ui)
            {
                const std::string strTitle = ui.ProgressWindowRecord(0).strTitle.str();
                if (!strTitle.starts_with("Estimating Bench 1/1 ("))
                    return false;
                const int nPercent = std::stoi(strTitle.substr(strTitle.find('(') + 1));
                if (nPercent < 50)
                    return false;
                nPercentAtEscape = nPercent;
                EXPECT_TRUE(ui.PressEscape());
                return true;
            }));
        UseRandomProject(11);
        KrigeSettings& s = g_krigeSettings;
        s.m_nDiscretizationX = s.m_nDiscretizationY = s.m_nDiscretizationZ = 8;
        s.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
        s.m_strL3DFile = m_dir.Write("limits.L3D", "    1  5  1 12\n");
        s.m_nMaxIZ = s.m_nMinIZ;

        EXPECT_EQ(g_blockModel.EstimateBlocks(), FALSE);
        const auto& messages = ScriptedInteraction::Installed().Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].strText, "The Kriging run was cancelled.");
        ASSERT_GE(nPercentAtEscape, 50);
        if (nThreads == 1)
        {
            // 100 x 6 / 12: the sixth block showed 50 %, and no block followed.
            EXPECT_EQ(nPercentAtEscape, 50);
            EXPECT_EQ(s.m_nTotalBlocks, 6);
            std::vector<CString> titles;
            for (const CString& entry : ScriptedInteraction::Installed().ProgressWindowRecord(0).aLog)
                if (entry.Left(24) == "title Estimating Bench 1")
                    titles.push_back(entry.Mid(6));
            EXPECT_EQ(titles,
                      (std::vector<CString>{"Estimating Bench 1/1 (0%)", "Estimating Bench 1/1 (8%)",
                                            "Estimating Bench 1/1 (16%)", "Estimating Bench 1/1 (25%)",
                                            "Estimating Bench 1/1 (33%)", "Estimating Bench 1/1 (41%)",
                                            "Estimating Bench 1/1 (50%)"}));
        }
    }
}

TEST_F(GridRunOnThreads, CancelEndsTheRunBeforeTheNextRowOnOneThreadAndOnMany)
{
    KrigeSettings& s = g_krigeSettings;
    {
        WorkerThreadsForTest threads(1);
        UseProject(KrigeSettings::Ordinary);
        ASSERT_EQ(Run().bResult, TRUE);
    }
    const std::string strWhole = TempDir::Read(s.m_strOutputBlockFile);

    GridRunResult one;
    for (unsigned nThreads : {1u, 3u})
    {
        ResetTestGlobals();
        WorkerThreadsForTest threads(nThreads);
        // Escape as the last bench starts, in the run's window (the block
        // limits' loading opens one of its own after it): none of its rows is written.
        InstallUserInteraction(std::make_unique<WatchedInteraction>(
            [](const std::string&, WatchedInteraction& ui)
            {
                if (!ui.ProgressWindowRecord(0).strTitle.str().starts_with("Estimating Bench 4/4"))
                    return false;
                EXPECT_TRUE(ui.PressEscape());
                return true;
            }));
        UseProject(KrigeSettings::Ordinary);
        const GridRunResult result = Run();
        if (nThreads == 1)
            one = result;
        else
            ExpectSameRun(one, result, "cancelled on three threads");
    }
    EXPECT_EQ(one.bResult, FALSE);
    ASSERT_EQ(one.messages.size(), 1u);
    EXPECT_EQ(one.messages[0].strText, "The Kriging run was cancelled.");
    EXPECT_EQ(g_bCancelRequested, 1);
    // The former file stays whole. The statistics cover the blocks kriged before
    // the cancel alone: the first lines of the whole run.
    EXPECT_EQ(one.strOutput, strWhole);
    const std::vector<std::string> lines = ReadTextLines(s.m_strOutputBlockFile);
    const int nKriged = s.m_nKrigedBlocks + s.m_nDefaultBlocks;
    ASSERT_GT(nKriged, 0);
    ASSERT_LT(nKriged, static_cast<int>(lines.size()));
    double dSum = 0.0;
    for (int i = 0; i < nKriged; ++i)
        dSum += std::stod(lines[static_cast<std::size_t>(i)].substr(12, 10));
    EXPECT_NEAR(s.m_dMeanBlockValue, dSum / nKriged, 1e-4);
    // No summary: the run writes none, and the caller writes none after FALSE;
    // the log says the run was cancelled.
    EXPECT_EQ(one.strLog.find("KRIGING SUMMARY"), std::string::npos);
    EXPECT_TRUE(one.strLog.ends_with("\n\nThe Kriging run was cancelled.")) << one.strLog;
}

namespace
{
// The steps of the grid run on a kriging record of the caller's, walked on
// nThreads: what they leave in that record's files and record.
GridRunResult WalkOnSettings(KrigeSettings& settings, unsigned nThreads)
{
    std::filesystem::remove(settings.m_strLogFile.GetString());
    GridRunResult result;
    KrigingRun run(settings, g_blockModel, g_envelopeSet, g_compositeSet, g_projectSettings.m_nNbAssays,
                   g_projectSettings.m_nInputDataType);
    CThreadedProgressBar progress;
    run.Begin();
    run.StartEngine(true);
    run.BuildEnvelope(settings.m_nSampleScreeningType);
    EXPECT_TRUE(run.SelectSamples());
    run.Envelopes().ResetToDefault();
    EXPECT_TRUE(run.BuildEnvelope(settings.m_nBlockLimitsType));
    run.StartStatistics();
    EXPECT_TRUE(run.OpenOutputFile());
    GridBlockWalk walk(settings, g_blockModel, run.Engine(), run.Envelopes().m_aEnvelopes[0], progress);
    const bool bCompleted = walk.Run(nThreads);
    progress.Finish();
    result.bResult = run.Finish(bCompleted);
    result.strOutput = TempDir::Read(settings.m_strOutputBlockFile);
    result.strLog = TempDir::Read(settings.m_strLogFile);
    result.strRecord = RunRecordText(settings);
    return result;
}
} // namespace

TEST_F(GridRunOnThreads, KrigeWithTheSettingsTheyAreGivenAndNotTheProjects)
{
    UseProject(KrigeSettings::Ordinary);
    const GridRunResult project = Run();
    ASSERT_EQ(project.bResult, TRUE);

    // The same record under other files; the project's record then differs in
    // its search, its files and its record, which a run on the given one must
    // neither read nor write.
    KrigeSettings given = g_krigeSettings;
    given.m_strOutputBlockFile = m_dir.File("given.blk");
    given.m_strLogFile = m_dir.File("given.log");
    g_krigeSettings = KrigeSettings();
    g_krigeSettings.m_strOutputBlockFile = m_dir.File("project.blk");
    g_krigeSettings.m_strLogFile = m_dir.File("project.log");
    const std::string strProjectRecord = RunRecordText(g_krigeSettings);

    const GridRunResult one = WalkOnSettings(given, 1);
    const GridRunResult many = WalkOnSettings(given, 5);
    ExpectSameRun(one, many, "the given settings on one thread and on five");
    EXPECT_EQ(one.bResult, TRUE);
    EXPECT_EQ(one.strOutput, project.strOutput);
    EXPECT_EQ(one.strRecord, project.strRecord);
    // Every block line is logged, as the project's run logs it.
    EXPECT_NE(one.strLog.find(ReadTextLines(given.m_strOutputBlockFile).back()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(g_krigeSettings.m_strOutputBlockFile.GetString()));
    EXPECT_FALSE(std::filesystem::exists(g_krigeSettings.m_strLogFile.GetString()));
    EXPECT_EQ(RunRecordText(g_krigeSettings), strProjectRecord);
}

TEST_F(GridRun, IsRefusedWithItsMessageBeforeAnythingHappens)
{
    struct Case
    {
        const char* pszName;
        void (*change)(KrigeSettings&);
        const char* pszMessage;
        UINT nIcon;
    };
    const Case cases[] = {
        {"screening by envelopes without a block model",
         [](KrigeSettings& s)
         {
             s.m_bBlockModelDefined = 0;
             s.m_nSampleScreeningType = KrigeSettings::ScreenDigFile;
         },
         "The block model has not been set up.  This is needed for screening with Envelopes\n\nThe Block "
         "Model "
         "can be set through the Kriging Settings dialog.",
         MB_ICONSTOP},
        {"simple kriging with a local mean from a file",
         [](KrigeSettings& s)
         {
             s.m_bSimpleKriging = 1;
             s.m_bConstantMean = 0;
         },
         "Simple Kriging with local mean from file requires the use of a block limit file, refer to the "
         "Kriging "
         "Limits tab to set it up.",
         MB_ICONEXCLAMATION},
        {"an output field beyond the longest line",
         [](KrigeSettings& s) { s.m_outputLayout.m_anPositions[5] = 4090; },
         "The Output Block File layout places a field beyond column 4096.\nThe Kriging run will be aborted.",
         MB_ICONEXCLAMATION},
    };
    for (const Case& c : cases)
    {
        ResetTestGlobals();
        UseNuggetProject();
        KrigeSettings& s = g_krigeSettings;
        c.change(s);
        s.m_nTotalBlocks = 77;
        EXPECT_EQ(g_blockModel.EstimateBlocks(), FALSE) << c.pszName;
        const auto& messages = ScriptedInteraction::Installed().Messages();
        ASSERT_EQ(messages.size(), 1u) << c.pszName;
        EXPECT_EQ(messages[0].strText, c.pszMessage) << c.pszName;
        EXPECT_EQ(messages[0].nType & MB_ICONMASK, c.nIcon) << c.pszName;
        EXPECT_EQ(ScriptedInteraction::Installed().ProgressWindowCount(), 0u) << c.pszName;
        EXPECT_FALSE(IsRegularFile(s.m_strOutputBlockFile)) << c.pszName;
        EXPECT_FALSE(IsRegularFile(s.m_strLogFile)) << c.pszName;
        EXPECT_EQ(s.m_nTotalBlocks, 77) << c.pszName;
    }
}

TEST_F(GridRun, WithoutTwoCompositesStopsAfterTheSelectionLeavingTheOutputFileAlone)
{
    UseNuggetProject();
    KrigeSettings& s = g_krigeSettings;
    // I1 alone has its grade within the cut-offs.
    s.m_dMinCutoff1 = 1.4;
    s.m_dMaxCutoff1 = 1.6;
    s.m_nDiscretizationX = 2;
    s.m_nTotalBlocks = 77;
    m_dir.Write("out.blk", "an earlier run\n");
    EXPECT_EQ(g_blockModel.EstimateBlocks(), FALSE);
    const auto& messages = ScriptedInteraction::Installed().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].strText,
              "Fewer than two composites are left after screening.\nThe Kriging run will be "
              "aborted.");
    EXPECT_EQ(TempDir::Read(s.m_strOutputBlockFile), "an earlier run\n");
    EXPECT_EQ(s.m_nSamplesRead, 20);
    EXPECT_EQ(s.m_nSamplesUsed, 1);
    EXPECT_EQ(s.m_nTotalBlocks, 0);
    // Two points 5 apart along X, pure nugget: the block's own variance is the nugget.
    EXPECT_EQ(s.m_dPointBlockVariance, 1.0);
    EXPECT_EQ(ScriptedInteraction::Installed().ProgressWindowRecord(0).bOpen, false);
}

TEST_F(GridRun, AnOutputFileThatDoesNotOpenAsksWhetherToGoOn)
{
    UseNuggetProject();
    // A folder is no file to write.
    g_krigeSettings.m_strOutputBlockFile = CString(m_dir.Path().string());
    ScriptedInteraction::Installed().QueueAnswer(IDNO);
    EXPECT_EQ(g_blockModel.EstimateBlocks(), FALSE);
    EXPECT_EQ(g_krigeSettings.m_nTotalBlocks, 0);

    const std::string strRecordWithFile = [this]
    {
        ResetTestGlobals();
        UseNuggetProject();
        g_blockModel.EstimateBlocks();
        return RunRecordText(g_krigeSettings);
    }();
    ResetTestGlobals();
    UseNuggetProject();
    g_krigeSettings.m_strOutputBlockFile = CString(m_dir.Path().string());
    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    EXPECT_EQ(g_blockModel.EstimateBlocks(), TRUE);
    const auto& messages = ScriptedInteraction::Installed().Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The question names the file and the reason.
    EXPECT_EQ(messages[0].strText,
              "Unable to open the Output Block File.\n" + g_krigeSettings.m_strOutputBlockFile +
                  ": Is a directory\nDo you want to continue the Kriging Procedure anway?");
    EXPECT_EQ(messages[0].nType, UINT(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(RunRecordText(g_krigeSettings), strRecordWithFile);
}

TEST_F(GridRun, StatisticsOfGradesThatAreAllEqualOrOfNoBlockAtAll)
{
    // Every block defaulted to 0.7: the sums of eleven grades of 0.7 leave the
    // difference of the variance's sums a rounding below 0 (-1.6e-16).
    UseNuggetProject();
    KrigeSettings& s = g_krigeSettings;
    s.m_nMinSamples = 100;
    s.m_dDefaultValue1 = 0.7;
    ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE);
    EXPECT_EQ(s.m_nDefaultBlocks, 11);
    EXPECT_NEAR(s.m_dMeanBlockValue, 0.7, 1e-15);
    EXPECT_EQ(s.m_dBlockVariance, 0.0);
    EXPECT_EQ(s.m_dBlockStdDev, 0.0);
    EXPECT_EQ(s.m_dCoefVariation, 0.0);

    // Grades of 0: no coefficient of variation to divide.
    ResetTestGlobals();
    UseNuggetProject();
    g_krigeSettings.m_nMinSamples = 100;
    g_krigeSettings.m_dDefaultValue1 = 0.0;
    ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE);
    EXPECT_EQ(g_krigeSettings.m_dCoefVariation, 0.0);

    // Nothing written: the output file is created empty, every statistic is 0.
    ResetTestGlobals();
    UseNuggetProject();
    g_krigeSettings.m_nMinSamples = 100;
    g_krigeSettings.m_bWriteDefaultValues = 0;
    ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE);
    EXPECT_TRUE(IsRegularFile(g_krigeSettings.m_strOutputBlockFile));
    EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile), "");
    EXPECT_EQ(g_krigeSettings.m_nTotalBlocks, 11);
    for (double d : {g_krigeSettings.m_dMinBlockValue, g_krigeSettings.m_dMaxBlockValue,
                     g_krigeSettings.m_dMeanBlockValue, g_krigeSettings.m_dBlockVariance,
                     g_krigeSettings.m_dBlockStdDev, g_krigeSettings.m_dCoefVariation})
        EXPECT_EQ(d, 0.0);
}

TEST_F(GridRun, BlockLimitsThatDoNotLoadStopTheRun)
{
    UseNuggetProject();
    g_krigeSettings.m_strL3DFile = m_dir.File("missing.L3D");
    EXPECT_EQ(g_blockModel.EstimateBlocks(), FALSE);
    const auto& messages = ScriptedInteraction::Installed().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].strText, "Unable to load the Block Limits File.\nThe Kriging run will be aborted.");
    EXPECT_FALSE(IsRegularFile(g_krigeSettings.m_strOutputBlockFile));
}

TEST_F(GridRun, ARunThatWritesNoGradeShowsNoBlockValueAndNoReachOfAnEmptyLevel)
{
    // No block finds the 50 samples asked for, and none takes a default
    // grade: the run has no block value to report. Benches 3 and 4, at 20 and
    // 30, lie beyond the search's 6 from G1 at 13, the highest composite.
    UseNuggetProject();
    UseKrigingGrid(5, 4, 4, m_dir);
    KrigeSettings& s = g_krigeSettings;
    s.m_nDebugLevel = 1;
    s.m_bWriteDefaultValues = 0;
    s.m_nMinSamples = 50;
    s.m_nMaxSamples = 60;
    ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE);
    ASSERT_EQ(s.m_nKrigedBlocks, 0);
    ASSERT_EQ(s.m_nDefaultBlocks, 0);
    ASSERT_GT(s.m_nTotalBlocks, 0);

    const std::string strLog = TempDir::Read(s.m_strLogFile);
    for (const char* pszLevel : {"\nlevel:    3 => min:    N/A   max:    N/A   total:      0\n",
                                 "\nlevel:    4 => min:    N/A   max:    N/A   total:      0\n"})
        EXPECT_NE(strLog.find(pszLevel), std::string::npos) << pszLevel;

    const char* const pszValues = "\n\n    Minimum Block Value           N/A"
                                  "\n    Maximum Block Value           N/A"
                                  "\n    Mean Block Value              N/A"
                                  "\n\n  No Errors Were Detected";
    s.LogSummary();
    EXPECT_NE(TempDir::Read(s.m_strLogFile).find(pszValues), std::string::npos);
    CString strReport;
    s.LogSummaryToString(strReport);
    EXPECT_NE(std::string(strReport.GetString()).find(pszValues), std::string::npos);
}

TEST_F(GridRun, ShowsEachBenchInItsProgressWindowAndLogsTheBenchWindowsFromDebugLevelOne)
{
    UseNuggetProject();
    g_krigeSettings.m_nDebugLevel = 1;
    ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE);
    std::vector<CString> titles;
    for (const CString& entry : ScriptedInteraction::Installed().ProgressWindowRecord(0).aLog)
        if (entry.Left(6) == "title ")
            titles.push_back(entry.Mid(6));
    // Started before its first text; the loading ends full; the percentage is
    // the share of the run's 11 blocks kriged, 8 on bench 1 and 3 on bench 2,
    // shown as each is done.
    std::vector<CString> expected{" (0%)", "Estimating Blocks - loading and sorting (0%)",
                                  "Estimating Blocks - loading and sorting (100%)",
                                  "Estimating Bench 1/2 (0%)"};
    for (int nBlocks = 1; nBlocks <= 11; ++nBlocks)
    {
        CString strTitle;
        strTitle.Format("Estimating Bench %d/2 (%d%%)", nBlocks <= 8 ? 1 : 2, 100 * nBlocks / 11);
        if (nBlocks == 9)
            expected.push_back("Estimating Bench 2/2 (72%)");
        expected.push_back(strTitle);
    }
    EXPECT_EQ(titles, expected);
    // The 18 composites kept, by Z: C3 at -4, nine at 0, B1, C2, D3 and D5, E1 at
    // 5.5, H1 and H2 at 10, G1 at 13. Bench 1 reaches from -6 to 6: the 15 up to
    // E1 (its search window ends one further, at H1); bench 2 from 4 to 16.
    const std::string strLog = TempDir::Read(g_krigeSettings.m_strLogFile);
    EXPECT_NE(strLog.find("\n\nVariance of a Point in a Block   0.000000\n\nSamples Used By Level\n"
                          "level:    1 => min:      1   max:     15   total:     15\n"
                          "level:    2 => min:     15   max:     18   total:      4\n"),
              std::string::npos);
}

// A run whose steps all fall between two pumps: each step's end reaches the
// window before the next step's caption, and the last bench ends at 100 %
// before the window closes, on one thread and on many.
TEST_F(GridRun, EachStepEndsFullOnTheScreenAndTheLastBenchReachesAHundredPercent)
{
    for (unsigned nThreads : {1u, 3u})
    {
        SCOPED_TRACE(testing::Message() << nThreads << " threads");
        ResetTestGlobals();
        WorkerThreadsForTest threads(nThreads);
        const ScriptedInteraction& scripted = ScriptedInteraction::InstallRarelyPumping();
        UseNuggetProject();
        ASSERT_EQ(g_blockModel.EstimateBlocks(), TRUE);
        // 8 of the 11 blocks are on bench 1.
        EXPECT_EQ(scripted.ProgressTitles(0),
                  (std::vector<CString>{" (0%)", "Estimating Blocks - loading and sorting (0%)",
                                        "Estimating Blocks - loading and sorting (100%)",
                                        "Estimating Bench 1/2 (0%)", "Estimating Bench 2/2 (72%)",
                                        "Estimating Bench 2/2 (100%)"}));
        const std::vector<CString>& log = scripted.ProgressWindowRecord(0).aLog;
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log.back(), "close");
    }
}
