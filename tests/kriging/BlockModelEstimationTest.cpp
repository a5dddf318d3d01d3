// The kriging run over the block grid, end to end on small projects.
#include "data/BlockModel.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "platform/core/Globals.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/BlockRunProject.h"
#include "support/core/KrigingTestSetup.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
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
    // The hand-computed project: a pure nugget of 1, so that each block's
    // estimate is the mean of the samples within 6 of its centre (at most 4,
    // the nearest) and its error sqrt(1 + 1/n); blocks without a sample get -1.
    void UseNuggetProject()
    {
        UseKrigingGrid(5, 4, 2, m_dir);
        KrigeSettings& s = g_krigeSettings;
        s.m_aVariograms[0].Add(KrigingStructure(0, 1.0, 0.0));
        SetWideSearch(s, 6.0);
        s.m_nMinSamples = 1;
        s.m_nMaxSamples = 4;
        s.m_bWriteDefaultValues = 1;
        s.m_dDefaultValue1 = -1.0;
        s.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
        s.m_strL3DFile = BlockRunFixture("nugget-limits.L3D");
        LoadTestComposites(BlockRunFixture("nugget-composites.txt"));
    }

    TempDir m_dir;
};
} // namespace

TEST_F(GridRun, NuggetProjectWritesTheHandComputedBlocksOnOneThreadAndOnMany)
{
    for (unsigned nThreads : {1u, 4u})
    {
        ResetTestGlobals();
        KrigingThreadsForTest threads(nThreads);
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
        s.m_aVariograms[0].Add(KrigingStructure(0, 0.2, 0.0));
        s.m_aVariograms[0].Add(KrigingStructure(2, 1.0, 40.0, 25.0, 15.0, 30.0));
        s.m_searchEllipsoid.m_dMajorRange = 30.0;
        s.m_searchEllipsoid.m_dIntermediateRange = 20.0;
        s.m_searchEllipsoid.m_dMinorRange = 12.0;
        s.m_searchEllipsoid.m_dAzimuth = 30.0;
        s.m_nMinSamples = 3;
        s.m_nMaxSamples = 8;
        s.m_nMaxSamplesPerOctant = 2;
        s.m_nMaxSamplesPerHole = 3;
        s.m_bWriteDefaultValues = 1;
        s.m_dDefaultValue1 = -1.0;
        s.m_nDiscretizationX = s.m_nDiscretizationY = 2;

        std::mt19937 random(nSeed);
        std::uniform_real_distribution<double> along(-5.0, 115.0);
        std::uniform_real_distribution<double> grade(0.1, 9.0);
        std::string text;
        for (int hole = 0; hole < 40; ++hole)
        {
            const double x = along(random);
            const double y = along(random) * 0.8;
            for (int k = 0; k < 10; ++k)
                text += "DH" + std::to_string(hole) + " " + std::to_string(x + 0.1 * k) + " " +
                        std::to_string(y) + " " + std::to_string(-4.0 + 3.5 * k) + " " +
                        std::to_string(grade(random)) + "\n";
        }
        LoadTestComposites(m_dir.Write("composites.txt", text));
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
        krige.m_samples.ScreenCompositesForKriging();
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
        KrigingThreadsForTest threads(c.nThreads);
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
    const std::string strDig = "1 square\n"
                               "2     5.000     5.000     0.000\n"
                               "2    35.000     5.000     0.000\n"
                               "2    35.000    25.000     0.000\n"
                               "2     5.000    25.000     0.000\n";
    struct Case
    {
        int nLimitsType;
        std::set<BlockIndices> expected;
    };
    const Case cases[] = {
        {KrigeSettings::ScreenL3DFile,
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
        {KrigeSettings::ScreenDigFile, {{2, 2, 1}, {3, 2, 1}, {4, 2, 1}, {2, 3, 1}, {3, 3, 1}, {4, 3, 1}}},
    };
    for (const Case& c : cases)
    {
        ResetTestGlobals();
        UseNuggetProject();
        KrigeSettings& s = g_krigeSettings;
        s.m_nBlockLimitsType = c.nLimitsType;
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
