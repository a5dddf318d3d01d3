// The analysis log of a run that cannot write it: the user is told once, and
// the run goes on to the results it gives without a log.
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "support/TempDir.h"
#include "support/core/SavedProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace
{
struct AnalysisRun
{
    const char* pszRun; // as the warning names it
    int (CompositeSet::*run)();
};

void PrintTo(const AnalysisRun& run, std::ostream* pStream)
{
    *pStream << run.pszRun;
}

const AnalysisRun kRuns[] = {
    {"Variogram", &CompositeSet::ScreenCompositesForVariograms},
    {"Histogram", &CompositeSet::ScreenCompositesForHistograms},
    {"Scattergram", &CompositeSet::ScreenCompositesForCorrelograms},
};

class AnalysisRunLog : public ::testing::TestWithParam<AnalysisRun>
{
protected:
    void SetUp() override
    {
        BuildFixtureProject();
        m_start = SaveProject(ProgramProject());
    }

    // The project the run leaves, started from the fixture project with the
    // log strLog at the two levels; the log's name is not part of it.
    std::vector<BYTE> RunWithLog(const CString& strLog, int nDataLoggingLevel, int nSamplePrintingLevel)
    {
        EXPECT_TRUE(LoadProject(m_start, ProgramProject()));
        g_projectSettings.m_strLogFile = strLog;
        g_projectSettings.m_nDataLoggingLevel = nDataLoggingLevel;
        g_projectSettings.m_nSamplePrintingLevel = nSamplePrintingLevel;
        EXPECT_EQ((g_compositeSet.*GetParam().run)(), 1);
        g_projectSettings.m_strLogFile.Empty();
        return SaveProject(ProgramProject());
    }

    CString LostLog() const { return m_dir.File("gone/analysis.log"); }

    TempDir m_dir;
    std::vector<BYTE> m_start;
};
} // namespace

TEST_P(AnalysisRunLog, ALogInAFolderThatDoesNotExistIsToldOnceAndTheResultsAreThoseWithoutALog)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const std::vector<BYTE> withoutLog = RunWithLog(CString(), 2, 2);
    ASSERT_TRUE(ui.Messages().empty());

    const std::vector<BYTE> withLostLog = RunWithLog(LostLog(), 2, 2);

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "The log file " + LostLog() +
                                            " could not be written: No such file or directory\nThe " +
                                            GetParam().pszRun + " run goes on without its log.");
    EXPECT_EQ(ui.UnscriptedCount(), 0);
    EXPECT_TRUE(withLostLog == withoutLog);
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("gone").GetString()));
}

// Either level writes lines and so asks for the log; with both off the run
// writes none and tells nothing, and a log that can be written is not told of.
TEST_P(AnalysisRunLog, OnlyALogTheRunWouldWriteToAndCannotIsToldOf)
{
    const struct
    {
        bool bLost;
        int nDataLoggingLevel;
        int nSamplePrintingLevel;
        bool bTold;
    } cases[] = {
        {true, 0, 0, false}, {true, 1, 0, true}, {true, 0, 1, true}, {true, 3, 2, true}, {false, 3, 2, false},
    };
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.bLost << " " << c.nDataLoggingLevel << " " << c.nSamplePrintingLevel);
        const size_t nBefore = ui.Messages().size();
        const CString strLog = c.bLost ? LostLog() : m_dir.File("analysis.log");
        RunWithLog(strLog, c.nDataLoggingLevel, c.nSamplePrintingLevel);
        EXPECT_EQ(ui.Messages().size() - nBefore, c.bTold ? 1u : 0u);
        if (!c.bLost)
        {
            EXPECT_FALSE(TempDir::Read(strLog).empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AnalysisRuns, AnalysisRunLog, ::testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<AnalysisRun>& runInfo)
                         { return std::string(runInfo.param.pszRun); });
