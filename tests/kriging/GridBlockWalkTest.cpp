// The grid run on worker threads against the run on one: long benches whose
// rows go through several windows, rows with gaps in their block limits and
// blocks short of samples; Escape at any row; a fault in a worker's kriging.
#include "kriging/GridBlockWalk.h"

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "kriging/KrigingRun.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Globals.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/BlockRunProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
// A strip of blocks 7 wide and 300 long, 3 benches deep: at 8 threads a bench
// takes three windows of rows, at 2 threads ten.
constexpr int kNX = 7;
constexpr int kNY = 300;
constexpr int kNZ = 3;
constexpr int kHoles = 300;
constexpr unsigned kThreadCounts[] = {2, 8};

// The columns (from 1) of row iy's block limits on every bench: no limits on
// some rows, a gap in others, part of the row or all of it.
std::vector<std::pair<int, int>> LimitRuns(int iy)
{
    if (iy % 9 == 4)
        return {};
    if (iy % 3 == 0)
        return {{1, 3}, {5, 7}};
    if (iy % 5 == 1)
        return {{2, 6}};
    return {{1, kNX}};
}

std::string LimitsText()
{
    std::string text;
    for (int iz = 1; iz <= kNZ; ++iz)
        for (int iy = 1; iy <= kNY; ++iy)
        {
            const std::vector<std::pair<int, int>> runs = LimitRuns(iy);
            if (runs.empty())
                continue;
            char szField[16];
            std::snprintf(szField, sizeof szField, "  %3d%3d", iz, iy);
            text += szField;
            for (const auto& [nFirst, nLast] : runs)
            {
                std::snprintf(szField, sizeof szField, "%3d%3d", nFirst, nLast);
                text += szField;
            }
            text += "\n";
        }
    return text;
}

// The blocks the walk visits before row iy of bench iz (both from 1).
int BlocksBefore(int iz, int iy)
{
    int nBlocks = 0;
    for (int z = 1; z <= iz; ++z)
        for (int y = 1; y <= (z < iz ? kNY : iy - 1); ++y)
            for (const auto& [nFirst, nLast] : LimitRuns(y))
                nBlocks += nLast - nFirst + 1;
    return nBlocks;
}

// Holes of ten composites at random collars along the strip, and two
// composites at one place, which make the systems holding both singular.
std::vector<RandomHoleSample> StripSamples()
{
    std::mt19937 random(31);
    std::uniform_real_distribution<double> alongX(-5.0, 10.0 * kNX + 5.0);
    std::uniform_real_distribution<double> alongY(-5.0, 10.0 * kNY + 5.0);
    std::uniform_real_distribution<double> grade(0.1, 9.0);
    std::vector<RandomHoleSample> samples;
    for (int hole = 0; hole < kHoles; ++hole)
    {
        const double x = alongX(random);
        const double y = alongY(random);
        for (int k = 0; k < 10; ++k)
            samples.push_back(
                {"DH" + std::to_string(hole), DPoint3D(x + 0.1 * k, y, -4.0 + 3.5 * k), {grade(random)}});
    }
    for (int twin = 0; twin < 2; ++twin)
        samples.push_back({"TWIN", DPoint3D(35.0, 1505.0, 5.0), {2.5}});
    return samples;
}

struct ProjectCase
{
    const char* pszName;
    int nKrigingType;
    BOOL bOctantSearch;
    BOOL bLimitSamplesPerHole;
    BOOL bWriteDefaultValues;
    int nBlockPrinting;
};

const ProjectCase kProjects[] = {
    {"ordinary, distance search, blocks short of samples skipped", KrigeSettings::Ordinary, FALSE, FALSE,
     FALSE, 0},
    {"lognormal, octant search, hole limit, default grades, lines in the log", KrigeSettings::Lognormal, TRUE,
     TRUE, TRUE, 1},
};

// What a run leaves.
struct WalkResult
{
    BOOL bResult = FALSE;
    std::string strOutput;
    std::string strLog;
    std::string strRecord;
    std::vector<CString> messages;
};

class GridWalkOnThreads : public testing::Test
{
protected:
    void UseProject(const ProjectCase& project)
    {
        ResetTestGlobals();
        UseKrigingGrid(kNX, kNY, kNZ, m_dir);
        KrigeSettings& s = g_krigeSettings;
        UseRandomHoleKriging(s);
        s.m_nKrigingType = project.nKrigingType;
        s.m_bOctantSearch = project.bOctantSearch;
        s.m_bLimitSamplesPerHole = project.bLimitSamplesPerHole;
        s.m_bWriteDefaultValues = project.bWriteDefaultValues;
        s.m_nBlockPrinting = project.nBlockPrinting;
        s.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
        s.m_strL3DFile = m_dir.Write("limits.L3D", LimitsText());
        LoadTestComposites(m_dir.Write("composites.txt", CompositeFixtureText(StripSamples())));
    }

    WalkResult Run(unsigned nThreads)
    {
        WorkerThreadsForTest threads(nThreads);
        std::remove(g_krigeSettings.m_strLogFile.GetString());
        WalkResult result;
        result.bResult = g_blockModel.EstimateBlocks();
        result.strOutput = TempDir::Read(g_krigeSettings.m_strOutputBlockFile);
        result.strLog = TempDir::Read(g_krigeSettings.m_strLogFile);
        result.strRecord = RunRecordText(g_krigeSettings);
        for (const ScriptedInteraction::MessageRecord& message : ScriptedInteraction::Installed().Messages())
            result.messages.push_back(message.strText);
        return result;
    }

    static void ExpectSameRun(const WalkResult& one, const WalkResult& many)
    {
        EXPECT_EQ(many.bResult, one.bResult);
        EXPECT_TRUE(many.strOutput == one.strOutput) << "the output block files differ";
        EXPECT_TRUE(many.strLog == one.strLog) << "the logs differ";
        EXPECT_EQ(many.strRecord, one.strRecord);
        EXPECT_EQ(many.messages, one.messages);
    }

    TempDir m_dir;
};

// Escape in the first pump after the rows before row iy of bench iz (from 1)
// were written: on one thread the run pumps after each block, on threads
// whenever it looks for a cancel, before each row it writes and in between.
class EscapeBeforeRow : public ScriptedInteraction
{
public:
    EscapeBeforeRow(int iz, int iy)
        : m_strBench("Estimating Bench " + std::to_string(iz) + "/"), m_nBlocksBefore(BlocksBefore(iz, iy))
    {
    }

    void PumpEvents() override
    {
        ScriptedInteraction::PumpEvents();
        if (m_bPressed || !BenchShown() || g_krigeSettings.m_nTotalBlocks != m_nBlocksBefore)
            return;
        m_bPressed = true;
        EXPECT_TRUE(PressEscape());
    }

private:
    // The run's progress window shows the bench (the block limits' loading has a window of its own).
    bool BenchShown() const
    {
        for (std::size_t w = 0; w < ProgressWindowCount(); ++w)
        {
            const ProgressRecord& record = ProgressWindowRecord(w);
            if (record.bOpen && record.strTitle.str().starts_with(m_strBench))
                return true;
        }
        return false;
    }

    std::string m_strBench;
    int m_nBlocksBefore;
    bool m_bPressed = false;
};

void PressEscapeBeforeRow(int iz, int iy)
{
    InstallUserInteraction(std::make_unique<EscapeBeforeRow>(iz, iy));
}

// The grid run's steps up to its walk, as the Krige command takes them, then
// the walk with the kriged variable moved to an assay the composites lack: the
// first block kriged reads it, on the walk's own thread or on a worker.
void WalkWithAFault(unsigned nThreads)
{
    KrigeSettings& s = g_krigeSettings;
    KrigingRun run(s, g_blockModel, g_envelopeSet, g_compositeSet, 1, kInputData3D);
    run.Begin();
    run.StartEngine(true);
    run.BuildEnvelope(s.m_nSampleScreeningType);
    run.SelectSamples();
    run.StartStatistics();
    if (!run.OpenOutputFile())
        return;
    s.m_nVariable1 = 5;
    CThreadedProgressBar progress;
    GridBlockWalk walk(s, g_blockModel, run.Engine(), run.Envelopes().m_aEnvelopes[0], progress);
    walk.Run(nThreads);
}
} // namespace

TEST_F(GridWalkOnThreads, WriteTheBytesLogAndRecordOfTheOneThreadRun)
{
    // The grid is long enough for several windows of rows on every thread count.
    ASSERT_GT(kNY, 2 * static_cast<int>(GridBlockWalk::WindowRows(8, kNX)));
    for (const ProjectCase& project : kProjects)
    {
        SCOPED_TRACE(project.pszName);
        UseProject(project);
        const WalkResult one = Run(1);
        ASSERT_EQ(one.bResult, TRUE);
        const KrigeSettings& s = g_krigeSettings;
        EXPECT_EQ(s.m_nTotalBlocks, BlocksBefore(kNZ + 1, 1));
        EXPECT_GT(s.m_nKrigedBlocks, s.m_nTotalBlocks / 2);
        if (project.bWriteDefaultValues)
            EXPECT_GT(s.m_nDefaultBlocks, 0);
        else
            EXPECT_GT(s.m_nTotalBlocks, s.m_nKrigedBlocks + 100);
        EXPECT_GT(s.m_nEquationErrors, 0);
        for (unsigned nThreads : kThreadCounts)
        {
            SCOPED_TRACE(testing::Message() << nThreads << " threads");
            UseProject(project);
            ExpectSameRun(one, Run(nThreads));
        }
    }
}

TEST_F(GridWalkOnThreads, EscapeAtAnyRowStopsTheRunThereAndLeavesTheFormerFile)
{
    UseProject(kProjects[0]);
    const WalkResult former = Run(8);
    ASSERT_EQ(former.bResult, TRUE);
    const std::vector<std::string> entries = m_dir.Entries();
    const int nWindow = static_cast<int>(GridBlockWalk::WindowRows(8, kNX));
    struct Point
    {
        int iz;
        int iy;
    };
    // Before the first row, early in the first window, at the start of a later
    // window on 8 threads (and on 2), and before the last row of the run.
    for (const Point& point : {Point{1, 1}, Point{1, 6}, Point{2, nWindow + 1}, Point{kNZ, kNY}})
    {
        SCOPED_TRACE(testing::Message() << "bench " << point.iz << ", row " << point.iy);
        WalkResult one;
        for (unsigned nThreads : {1u, 2u, 8u})
        {
            SCOPED_TRACE(testing::Message() << nThreads << " threads");
            UseProject(kProjects[0]);
            PressEscapeBeforeRow(point.iz, point.iy);
            const WalkResult result = Run(nThreads);
            EXPECT_EQ(result.bResult, FALSE);
            EXPECT_EQ(result.messages, std::vector<CString>{"The Kriging run was cancelled."});
            EXPECT_EQ(g_bCancelRequested, 1);
            EXPECT_TRUE(result.strOutput == former.strOutput) << "the former file changed";
            EXPECT_EQ(m_dir.Entries(), entries);
            EXPECT_TRUE(result.strLog.ends_with("\n\nThe Kriging run was cancelled."));
            // The record counts the rows before the cancel alone.
            EXPECT_EQ(g_krigeSettings.m_nTotalBlocks, BlocksBefore(point.iz, point.iy));
            if (nThreads == 1)
                one = result;
            else
                ExpectSameRun(one, result);
        }
    }
}

TEST_F(GridWalkOnThreads, AFaultInAWorkersKrigingReachesTheCallerAndLeavesTheFormerFile)
{
    UseProject(kProjects[0]);
    KrigeSettings& s = g_krigeSettings;
    s.m_nBlockLimitsType = s.m_nSampleScreeningType = KrigeSettings::ScreenNone;
    ASSERT_EQ(Run(1).bResult, TRUE);
    const std::string strFormer = TempDir::Read(s.m_strOutputBlockFile);
    const std::vector<std::string> entries = m_dir.Entries();
    for (unsigned nThreads : {1u, 2u, 8u})
    {
        SCOPED_TRACE(testing::Message() << nThreads << " threads");
        EXPECT_THROW(WalkWithAFault(nThreads), CInvalidArgException);
        s.m_nVariable1 = 0;
        EXPECT_EQ(g_blockModel.m_runEnd, BlockModel::RunEnd::Failed);
        EXPECT_EQ(g_blockModel.m_pOutputFile, nullptr);
        EXPECT_TRUE(TempDir::Read(s.m_strOutputBlockFile) == strFormer) << "the former file changed";
        EXPECT_EQ(m_dir.Entries(), entries);
    }
}
