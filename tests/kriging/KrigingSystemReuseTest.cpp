// Kriging with and without the reuse of what a block's system shares with the
// last one solved: the same numbers bit for bit, the same files and logs byte
// for byte, for every kriging type and the paths where systems differ.
#include "kriging/KrigingSystemReuse.h"
#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "kriging/BlockKriging.h"
#include "kriging/Kriging.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/BlockRunProject.h"
#include "support/core/KrigingTestSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The random holes with two grades each, and two samples at one place,
// which make the systems holding both singular.
std::vector<RandomHoleSample> RandomHolesWithTwins(unsigned nSeed)
{
    std::vector<RandomHoleSample> samples = RandomHoleSamples(nSeed, 2);
    for (int twin = 0; twin < 2; ++twin)
        samples.push_back({"TWIN", DPoint3D(55.0, 45.0, 5.0), {3.0 + twin, 2.0}});
    return samples;
}

// Samples along Y at one X, whose order by distance stays the same for every
// block of a row that they all reach: consecutive blocks then solve the same
// left-hand side. With bTwin, two of them at one place: every system is singular.
std::vector<RandomHoleSample> Fence(bool bTwin)
{
    std::vector<RandomHoleSample> samples;
    const double adOffsets[] = {1.0, -3.5, 7.0, -12.0, 18.0, -25.0};
    for (int k = 0; k < 6; ++k)
        samples.push_back({"F" + std::to_string(k),
                           DPoint3D(55.0, 40.0 + adOffsets[k], 5.0 + k),
                           {1.0 + 0.7 * k, 2.0 + 0.3 * k}});
    if (bTwin)
        samples.push_back({"F0", samples[0].position, {4.0, 1.0}});
    return samples;
}

struct Case
{
    const char* pszName;
    int nKrigingType;
    BOOL bSimpleKriging = FALSE;
    int nDiscretisation = 1;
    BOOL bOctantSearch = FALSE;
    BOOL bLimitSamplesPerHole = FALSE;
};

// The models, search and debug level the cases share: at most 8 of the
// samples that the ellipsoid holds, so that samples enter and leave the
// systems from block to block.
void UseSharedSettings(KrigeSettings& s, const Case& c)
{
    for (KrigeSettings::Model& model : s.m_aVariograms)
        model.RemoveAll();
    UseRandomHoleKriging(s);
    s.m_aVariograms[1].Add(KrigingStructure(0, 0.1, 0.0));
    s.m_aVariograms[1].Add(KrigingStructure(2, 0.8, 35.0, 20.0, 15.0, 30.0));
    s.m_aVariograms[2].Add(KrigingStructure(0, 0.4, 0.0));
    s.m_aVariograms[2].Add(KrigingStructure(2, 2.6, 40.0, 25.0, 15.0, 30.0));
    s.m_nVariable2 = 1;
    s.m_dIndicatorValue = 4.5;
    s.m_bAutomaticCutoffs = 1;
    s.m_bConstantMean = 1;
    s.m_dSimpleKrigingMean = 4.0;
    s.m_nKrigingType = c.nKrigingType;
    s.m_bSimpleKriging = c.bSimpleKriging;
    s.m_nDiscretizationX = s.m_nDiscretizationY = c.nDiscretisation;
    s.m_nDiscretizationZ = 1;
    s.m_bOctantSearch = c.bOctantSearch;
    s.m_bLimitSamplesPerHole = c.bLimitSamplesPerHole;
    // From level 3 the log holds every block's weights and proportions, and its errors.
    s.m_nDebugLevel = 3;
    s.m_nBlockPrinting = 1;
}

bool IsMedianIndicator(int nKrigingType)
{
    return nKrigingType == KrigeSettings::RegularMedianIndicator ||
           nKrigingType == KrigeSettings::NestedMedianIndicator;
}

const Case kTypeCases[] = {
    {"ordinary, points 1x1x1", KrigeSettings::Ordinary},
    {"ordinary, points 3x3x1, octants and the hole limit", KrigeSettings::Ordinary, FALSE, 3, TRUE, TRUE},
    {"simple, points 3x3x1", KrigeSettings::Ordinary, TRUE, 3},
    {"lognormal, points 1x1x1", KrigeSettings::Lognormal},
    {"simple lognormal, points 3x3x1", KrigeSettings::Lognormal, TRUE, 3},
    {"cokriging, points 1x1x1", KrigeSettings::Cokriging},
    {"cokriging, points 3x3x1, octants", KrigeSettings::Cokriging, FALSE, 3, TRUE},
    {"indicator, points 3x3x1", KrigeSettings::Indicator, FALSE, 3},
    {"regular median indicator, points 1x1x1", KrigeSettings::RegularMedianIndicator},
    {"nested median indicator, points 3x3x1, the hole limit", KrigeSettings::NestedMedianIndicator, FALSE, 3,
     FALSE, TRUE},
};

// ---------------------------------------------------------------------------
// The engine, block by block: every number it leaves, compared bit for bit.

// Everything a solved block leaves in the engine, as bits.
std::vector<std::uint64_t> BlockRecord(BlockOutcome outcome, const Kriging& krige)
{
    std::vector<std::uint64_t> record = {
        static_cast<std::uint64_t>(outcome), static_cast<std::uint64_t>(krige.m_nSamples),
        static_cast<std::uint64_t>(krige.m_nErrorLine), static_cast<std::uint64_t>(krige.m_nEquations)};
    const auto add = [&](double d) { record.push_back(std::bit_cast<std::uint64_t>(d)); };
    if (outcome == BlockOutcome::Defaulted)
        return record;
    for (int i = 0; i < krige.m_nEquations; ++i)
    {
        add(krige.m_adRhs[i]);
        add(krige.m_adRhsGamma[i]);
    }
    for (double d : krige.m_adEstimate)
        add(d);
    for (double d : krige.m_adAboveSums)
        add(d);
    for (double d : {krige.m_dStdError, krige.m_dSecondError, krige.m_dEtypeMean, krige.m_dEtypeSquare,
                     krige.m_dRemainingProbability})
        add(d);
    return record;
}

struct EngineCase
{
    Case c;
    // The project: random holes, or the fence with or without its twin.
    enum Samples
    {
        Holes,
        FenceSamples,
        FenceWithTwin,
    } samples = Holes;
    // Simple kriging's known means change from block to block.
    bool bLocalMeans = false;
    // Between rows the working set is turned round: every sample changes its index.
    bool bMoveSamples = false;
};

class KrigingSharedSystems : public testing::Test
{
protected:
    struct Walk
    {
        std::vector<std::vector<std::uint64_t>> blocks;
        std::string strLog;
        int nEquationErrors = 0;
        int nKriged = 0;
        KrigingSystemReuse::Counts counts;
    };

    // The blocks of rows 0 to 5 of benches 0 and 1, row after row, on an engine with the reuse or without.
    Walk KrigeRows(const EngineCase& e, bool bReuse)
    {
        KrigeSettings settings;
        UseSharedSettings(settings, e.c);
        if (e.samples != EngineCase::Holes)
            SetWideSearch(settings, 100.0);
        settings.m_strLogFile = m_dir.File(bReuse ? "reuse.log" : "plain.log");
        std::filesystem::remove(settings.m_strLogFile.GetString());
        BlockModel grid;
        grid.setGridA(10.0, 10.0, 10.0, 0.0, 0.0, 0.0, 1, 1, 1, 12, 10, 3);

        Kriging krige(settings, grid);
        krige.ReuseSharedSystems(bReuse);
        krige.SetRunValues(true);
        const std::vector<RandomHoleSample> samples = e.samples == EngineCase::Holes
                                                          ? RandomHolesWithTwins(5)
                                                          : Fence(e.samples == EngineCase::FenceWithTwin);
        std::vector<std::pair<DPoint3D, std::vector<double>>> data;
        for (const RandomHoleSample& s : samples)
            data.push_back({s.position, s.values});
        SetKrigingSamples(krige, 2, data);
        CArray<Composite, Composite>& composites = krige.m_samples.m_aComposites;
        for (std::size_t k = 0; k < samples.size(); ++k)
            composites[static_cast<INT_PTR>(k)].m_strName = samples[k].strHole.c_str();
        const LONG nLast = static_cast<LONG>(composites.GetSize()) - 1;
        if (IsMedianIndicator(e.c.nKrigingType))
        {
            CompositeSet::SortByAssay(composites, 0, nLast, settings.m_nVariable1, TRUE);
            EXPECT_EQ(krige.ComputeIndicatorBins(), 1);
        }

        Walk walk;
        for (int iz = 0; iz <= 1; ++iz)
            for (int iy = 0; iy <= 5; ++iy)
            {
                if (e.bMoveSamples)
                    std::reverse(composites.GetData(), composites.GetData() + nLast + 1);
                for (int ix = 0; ix <= 11; ++ix)
                {
                    const double dMean = e.bLocalMeans ? 2.0 + 0.25 * ix + 0.5 * iy : 4.0;
                    const BlockOutcome outcome =
                        KrigeBlock(krige, DPoint3D(10.0 * ix, 10.0 * iy, 10.0 * iz), 0, nLast, dMean, dMean);
                    walk.blocks.push_back(BlockRecord(outcome, krige));
                    walk.nKriged += outcome == BlockOutcome::Kriged ? 1 : 0;
                }
            }
        walk.strLog = TempDir::Read(settings.m_strLogFile);
        walk.nEquationErrors = settings.m_nEquationErrors;
        walk.counts = krige.SharedSystemCounts();
        return walk;
    }

    // Both walks agree to the bit; returns the reusing walk.
    Walk ExpectSameWalks(const EngineCase& e)
    {
        const Walk plain = KrigeRows(e, false);
        const Walk reuse = KrigeRows(e, true);
        const char* const pszName = e.c.pszName;
        EXPECT_EQ(plain.counts.nSystems, 0) << pszName;
        EXPECT_EQ(reuse.nKriged, plain.nKriged) << pszName;
        EXPECT_EQ(reuse.nEquationErrors, plain.nEquationErrors) << pszName;
        EXPECT_EQ(reuse.strLog, plain.strLog) << pszName;
        EXPECT_FALSE(reuse.strLog.empty()) << pszName;
        EXPECT_EQ(reuse.blocks.size(), plain.blocks.size()) << pszName;
        for (std::size_t b = 0; b < reuse.blocks.size() && b < plain.blocks.size(); ++b)
            EXPECT_EQ(reuse.blocks[b], plain.blocks[b]) << pszName << ", block " << b;
        return reuse;
    }

    TempDir m_dir;
};
} // namespace

TEST_F(KrigingSharedSystems, EveryTypeGivesTheNumbersOfTheSystemSolvedAfresh)
{
    for (const Case& c : kTypeCases)
    {
        const Walk reuse = ExpectSameWalks({c});
        EXPECT_GT(reuse.nKriged, 100) << c.pszName;
        // Pairs were shared, and the twins made some systems singular.
        EXPECT_GT(reuse.counts.nPairs - reuse.counts.nComputedPairs, reuse.counts.nPairs / 5) << c.pszName;
        EXPECT_GT(reuse.nEquationErrors, 0) << c.pszName;
    }
}

TEST_F(KrigingSharedSystems, SystemsThatDifferPerBlockGiveTheNumbersOfTheSystemSolvedAfresh)
{
    const Case ordinary = {"ordinary", KrigeSettings::Ordinary, FALSE, 3};
    const Case simple = {"simple", KrigeSettings::Ordinary, TRUE, 3};
    const Case simpleLognormal = {"simple lognormal", KrigeSettings::Lognormal, TRUE, 1};
    const Case cokriging = {"cokriging", KrigeSettings::Cokriging, FALSE, 1};
    const Case nested = {"nested median indicator", KrigeSettings::NestedMedianIndicator, FALSE, 1};
    struct SharingCase
    {
        const char* pszName;
        EngineCase e;
        // Most blocks take the last block's elimination, or none may.
        enum
        {
            Some,
            Most,
            None,
        } eliminations;
    };
    const SharingCase cases[] = {
        {"local means", {simple, EngineCase::Holes, true}, SharingCase::Some},
        {"local means, lognormal", {simpleLognormal, EngineCase::Holes, true}, SharingCase::Some},
        {"the working set turned round between rows",
         {ordinary, EngineCase::Holes, false, true},
         SharingCase::Some},
        {"the same samples in the same order", {ordinary, EngineCase::FenceSamples}, SharingCase::Most},
        {"the same samples with local means", {simple, EngineCase::FenceSamples, true}, SharingCase::Most},
        {"the same samples, cokriging", {cokriging, EngineCase::FenceSamples}, SharingCase::Most},
        {"the same samples, nested median indicator", {nested, EngineCase::FenceSamples}, SharingCase::Most},
        // Every system has a bad pivot: its elimination is never taken again.
        {"the same samples with a twin, singular", {ordinary, EngineCase::FenceWithTwin}, SharingCase::None},
    };
    for (const SharingCase& sharing : cases)
    {
        SCOPED_TRACE(sharing.pszName);
        const Walk reuse = ExpectSameWalks(sharing.e);
        EXPECT_EQ(reuse.nKriged > 0, sharing.e.samples != EngineCase::FenceWithTwin);
        EXPECT_GT(reuse.counts.nPairs, reuse.counts.nComputedPairs);
        if (sharing.eliminations == SharingCase::Most)
        {
            EXPECT_GT(reuse.counts.nSharedEliminations, reuse.counts.nSystems / 2);
        }
        else if (sharing.eliminations == SharingCase::None)
        {
            EXPECT_EQ(reuse.counts.nSharedEliminations, 0);
        }
    }
    const Walk singular = KrigeRows({ordinary, EngineCase::FenceWithTwin}, true);
    EXPECT_EQ(singular.nEquationErrors, static_cast<int>(singular.counts.nSystems));
}

// ---------------------------------------------------------------------------
// The runs: output block file and kriging log, compared byte for byte.

namespace
{
class GridRunSharedSystems : public testing::Test
{
protected:
    struct RunResult
    {
        BOOL bResult = FALSE;
        std::string strOutput;
        std::string strLog;
        std::string strRecord;
    };

    // The random holes over a grid of 12 x 10 x 3 blocks, all of it kriged.
    void UseProject(const Case& c)
    {
        UseKrigingGrid(12, 10, 3, m_dir);
        UseSharedSettings(g_krigeSettings, c);
        const std::string text = CompositeFixtureText(RandomHolesWithTwins(11));
        LoadTestComposites(m_dir.Write("composites.txt", text), 2);
    }

    // The blocks of rows 2 to 6 of every bench listed in walk order, one
    // twice, each with its local mean, for the run over a block file.
    void UseListedBlocks()
    {
        KrigeSettings& s = g_krigeSettings;
        std::string text;
        for (int iz = 1; iz <= 3; ++iz)
            for (int iy = 3; iy <= 7; ++iy)
                for (int ix = 1; ix <= 12; ++ix)
                {
                    char szLine[64];
                    std::snprintf(szLine, sizeof szLine, "%3d%3d%3d%9.4f\n", ix, iy, iz,
                                  1.5 + 0.3 * ix + 0.2 * iy);
                    text += szLine;
                    if (ix == 6)
                        text += szLine;
                }
        UseListedBlockFile(s, m_dir.Write("listed.blk", text));
        s.m_bConstantMean = 0;
    }

    RunResult Run(bool bReuse, bool bFromFile)
    {
        SetSharedSystemReuse(bReuse);
        std::filesystem::remove(g_krigeSettings.m_strLogFile.GetString());
        RunResult result;
        result.bResult = bFromFile ? g_blockModel.EstimateBlocksFromFile() : g_blockModel.EstimateBlocks();
        SetSharedSystemReuse(true);
        result.strOutput = TempDir::Read(g_krigeSettings.m_strOutputBlockFile);
        result.strLog = ReadLog(g_krigeSettings.m_strLogFile, m_dir);
        result.strRecord = RunRecordText(g_krigeSettings);
        return result;
    }

    TempDir m_dir;
};
} // namespace

TEST_F(GridRunSharedSystems, WritesTheFilesOfTheRunWithoutTheReuse)
{
    struct RunCase
    {
        Case c;
        unsigned nThreads = 1;
        bool bFromFile = false;
    };
    std::vector<RunCase> cases;
    for (const Case& c : kTypeCases)
        cases.push_back({c});
    // The engines of the threads write no log lines.
    cases.push_back({{"ordinary on three threads, points 3x3x1", KrigeSettings::Ordinary, FALSE, 3}, 3});
    cases.push_back({{"cokriging on three threads", KrigeSettings::Cokriging}, 3});
    cases.push_back({{"local means from a block file", KrigeSettings::Ordinary, TRUE, 3}, 1, true});
    for (const RunCase& run : cases)
    {
        SCOPED_TRACE(run.c.pszName);
        WorkerThreadsForTest threads(run.nThreads);
        RunResult results[2];
        for (bool bReuse : {false, true})
        {
            ResetTestGlobals();
            UseProject(run.c);
            if (run.nThreads > 1)
                g_krigeSettings.m_nDebugLevel = 0;
            if (run.bFromFile)
                UseListedBlocks();
            results[bReuse ? 1 : 0] = Run(bReuse, run.bFromFile);
        }
        const RunResult& plain = results[0];
        const RunResult& reuse = results[1];
        EXPECT_EQ(plain.bResult, TRUE);
        EXPECT_EQ(reuse.bResult, plain.bResult);
        EXPECT_EQ(reuse.strOutput, plain.strOutput);
        EXPECT_EQ(reuse.strLog, plain.strLog);
        EXPECT_EQ(reuse.strRecord, plain.strRecord);
        EXPECT_GT(g_krigeSettings.m_nKrigedBlocks, 100);
        EXPECT_GT(g_krigeSettings.m_nEquationErrors, 0);
    }
}
