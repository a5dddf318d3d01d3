// Simulation > Simulate end to end: the realizations' statistics against the
// model, the data honoured, the output file and the statistics text checked
// against the values it holds, cancellation, what a run refuses, and the
// realizations' temporary files, unnamed or in a folder.
#include "data/NumericHelpers.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CCtrlPtDist.h"
#include "support/TestGlobals.h"
#include "support/core/RunRealizationFiles.h"
#include "support/core/SimulationTestProject.h"
#include "support/platform/ScriptedInteraction.h"
#include "support/platform/WatchedInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
const std::vector<std::string> kFixedColumns = {"Xi", "Yi", "Zi", "X", "Y", "Z"};
const std::vector<std::string> kStatisticsColumns = {"MIN", "MAX", "AVRG", "STD_DEV", "COEF_DEV"};

// The distribution composites whose values are their own normal scores, so that
// the back transform gives the simulated normal scores back unchanged.
void UseNormalScoreDistribution(int nPoints)
{
    for (int i = 0; i < nPoints; ++i)
    {
        bool bInRange = true;
        AddComposite(*g_simulationWrapper.m_pDistributionComposites, 0.0, 0.0, 0.0,
                     InverseNormalCDF((i + 0.5) / nPoints, &bInRange));
    }
    SimulationTestProject::Settings().m_bDistributionFromLoadedData = 0;
}

// Two composites on nodes of the project's 10 x 10 grid.
void AddTwoComposites()
{
    AddComposite(g_compositeSet, 2.0, 3.0, 0.0, 1.5);
    AddComposite(g_compositeSet, 7.0, 7.0, 0.0, 4.0);
}

double Spherical(double h, double dRange)
{
    const double r = std::min(h / dRange, 1.0);
    return 1.5 * r - 0.5 * r * r * r;
}

// The simulated values of the output: [realization][row].
std::vector<std::vector<double>> Realizations(const SimulationOutput& output, int nRealizations)
{
    std::vector<std::vector<double>> values(nRealizations);
    for (int r = 0; r < nRealizations; ++r)
        for (const std::vector<double>& row : output.rows)
            values[r].push_back(row[6 + r]);
    return values;
}

// Where a run's realization files are: unnamed files, or a folder's files on a
// file system without unnamed files.
struct FilesPlace
{
    const char* pszName;
    bool bUnnamed;
};
const FilesPlace kFilesPlaces[] = {{"unnamed files", true}, {"files in a folder", false}};

// The soft limit of descriptors lowered for a test, back as it was when it ends.
class DescriptorLimit
{
public:
    explicit DescriptorLimit(rlim_t nSoft)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_former);
        rlimit limit = m_former;
        limit.rlim_cur = nSoft;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_former); }

    const rlimit& Former() const { return m_former; }

private:
    rlimit m_former{};
};
} // namespace

TEST(SimulationRun, UnconditionalRealizationsReproduceTheNormalScoresAndTheModel)
{
    SimulationTestProject project;
    CSimulationSettings& s = project.Settings();
    constexpr LONG kSide = 40;
    constexpr int kRealizations = 30;
    constexpr double kRange = 6.0;
    SetNodeGrid(s.m_simulationGrid, kSide, kSide, 1, 1.0);
    SetModel(s, {KrigingStructure(2, 1.0, kRange)});
    SetSearch(s, kRange, 8, 16);
    s.m_nMinControlPoints = 0;
    s.m_nKrigingType = 1;
    s.m_nNumSimulations = kRealizations;
    UseNormalScoreDistribution(2001);
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());

    const SimulationOutput output = ReadSimulationOutput(project.OutputPath());
    ASSERT_EQ(output.rows.size(), static_cast<size_t>(kSide * kSide));
    const auto values = Realizations(output, kRealizations);
    double dSum = 0.0, dSquares = 0.0;
    int anBelow[3] = {0, 0, 0};
    for (const auto& realization : values)
        for (double v : realization)
        {
            dSum += v;
            dSquares += v * v;
            for (int q = 0; q < 3; ++q)
                anBelow[q] += v < q - 1.0 ? 1 : 0;
        }
    const double n = static_cast<double>(kRealizations) * kSide * kSide;
    EXPECT_NEAR(dSum / n, 0.0, 0.08);
    EXPECT_NEAR(dSquares / n - (dSum / n) * (dSum / n), 1.0, 0.1);
    // The standard normal histogram: below -1, 0 and 1.
    for (int q = 0; q < 3; ++q)
        EXPECT_NEAR(anBelow[q] / n, NormalCDF(q - 1.0), 0.03) << "below " << q - 1;

    // Experimental semivariogram along X and Y against the model, on a domain
    // several ranges wide.
    for (int lag : {1, 3, 6, 10})
    {
        double dHalfSquares = 0.0;
        int nPairs = 0;
        for (const auto& realization : values)
            for (LONG j = 0; j < kSide; ++j)
                for (LONG i = 0; i + lag < kSide; ++i)
                {
                    const double dx = realization[j * kSide + i + lag] - realization[j * kSide + i];
                    const double dy = realization[(i + lag) * kSide + j] - realization[i * kSide + j];
                    dHalfSquares += 0.5 * (dx * dx + dy * dy);
                    nPairs += 2;
                }
        EXPECT_NEAR(dHalfSquares / nPairs, Spherical(lag, kRange), 0.08) << "lag " << lag;
    }
}

TEST(SimulationRun, EveryRealizationHonoursTheDataAtTheirNodesWhichHaveNoSpread)
{
    SimulationTestProject project;
    project.Settings().m_nNumSimulations = 5;
    const double data[][3] = {{2.0, 3.0, 1.5}, {7.0, 7.0, 4.0}, {5.0, 1.0, 2.25}, {0.0, 9.0, 0.5},
                              {9.0, 0.0, 3.0}, {3.0, 6.0, 0.9}, {6.0, 4.0, 1.1}};
    for (const auto& d : data)
        AddComposite(g_compositeSet, d[0], d[1], 0.0, d[2]);
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    const SimulationOutput output = ReadSimulationOutput(project.OutputPath());
    ASSERT_EQ(output.rows.size(), 100u);
    int nRoundedSpreads = 0;
    for (const auto& d : data)
    {
        const std::vector<double>& row = output.rows[static_cast<size_t>(d[1] * 10 + d[0])];
        ASSERT_EQ(row[3], d[0]);
        ASSERT_EQ(row[4], d[1]);
        double dSum = 0.0, dSquares = 0.0;
        for (int r = 0; r < 5; ++r)
        {
            EXPECT_NEAR(row[6 + r], d[2], 1e-9) << "realization " << r + 1;
            EXPECT_EQ(row[6 + r], row[6]) << "realization " << r + 1;
            dSum += row[6 + r];
            dSquares += row[6 + r] * row[6 + r];
        }
        // The same value in every realization has no spread, whatever rounding
        // does to the sums of its squares.
        EXPECT_EQ(row[14], 0.0) << d[2];
        EXPECT_EQ(row[15], 0.0) << d[2];
        nRoundedSpreads += dSquares - dSum * dSum / 5 > 0.0 ? 1 : 0;
    }
    // Some data show what rounding alone makes of a spread.
    EXPECT_GT(nRoundedSpreads, 0);
}

TEST(SimulationRun, OutputColumnsRowsAndStatisticsTextFromTheValues)
{
    SimulationTestProject project;
    constexpr int N = 3;
    project.Settings().m_nNumSimulations = N;
    SetNodeGrid(project.Settings().m_simulationGrid, 6, 5, 2, 2.0, 1.5);
    AddComposite(g_compositeSet, 1.0, 2.0, 0.0, 1.0);
    AddComposite(g_compositeSet, 6.0, 6.0, 1.5, 3.0);
    AddComposite(g_compositeSet, 9.0, 1.0, 0.7, 6.0);
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());

    const SimulationOutput output = ReadSimulationOutput(project.OutputPath());
    std::vector<std::string> header = kFixedColumns;
    for (int r = 1; r <= N; ++r)
        header.push_back("Simulation_" + std::to_string(r));
    header.insert(header.end(), kStatisticsColumns.begin(), kStatisticsColumns.end());
    EXPECT_EQ(output.header, header);
    ASSERT_EQ(output.rows.size(), 60u);

    for (size_t b = 0; b < output.rows.size(); ++b)
    {
        const std::vector<double>& row = output.rows[b];
        // One row per block, X fastest, with 1-based indices and the block's centre.
        const LONG i = static_cast<LONG>(b % 6), j = static_cast<LONG>(b / 6 % 5),
                   k = static_cast<LONG>(b / 30);
        EXPECT_EQ(row[0], i + 1);
        EXPECT_EQ(row[1], j + 1);
        EXPECT_EQ(row[2], k + 1);
        EXPECT_EQ(row[3], 2.0 * i);
        EXPECT_EQ(row[4], 2.0 * j);
        EXPECT_EQ(row[5], 1.5 * k);
        double dMin = HUGE_VAL, dMax = -HUGE_VAL, dSum = 0.0;
        for (int r = 0; r < N; ++r)
        {
            dMin = std::min(dMin, row[6 + r]);
            dMax = std::max(dMax, row[6 + r]);
            dSum += row[6 + r];
        }
        const double dMean = dSum / N;
        double dDeviations = 0.0;
        for (int r = 0; r < N; ++r)
            dDeviations += (row[6 + r] - dMean) * (row[6 + r] - dMean);
        const double dStdDev = std::sqrt(dDeviations / (N - 1));
        EXPECT_EQ(row[6 + N], dMin);
        EXPECT_EQ(row[7 + N], dMax);
        EXPECT_NEAR(row[8 + N], dMean, 1e-12);
        EXPECT_NEAR(row[9 + N], dStdDev, 1e-9);
        EXPECT_NEAR(row[10 + N], dStdDev / dMean, 1e-9);
    }

    // The statistics text, composed here from the values of the output.
    CString expected;
    expected.Format("===============================================\n STATISTICS FOR  Cu\n"
                    "===============================================\n\n"
                    " #Control Points without Value \t0 \n #Distribution Points without Value \t0 \n\n"
                    " #Blocks in Grid  \t\t60 \n #Blocks in Limits \t\t60 \n #Estimated Blocks \t\t60 \n"
                    " #Unestimated Blocks \t0 \n\n");
    const auto values = Realizations(output, N);
    std::vector<double> means, stdDevs, coefficients;
    for (const auto& realization : values)
    {
        double dSum = 0.0;
        for (double v : realization)
            dSum += v;
        const double dMean = dSum / realization.size();
        double dDeviations = 0.0;
        for (double v : realization)
            dDeviations += (v - dMean) * (v - dMean);
        means.push_back(dMean);
        stdDevs.push_back(std::sqrt(dDeviations / (realization.size() - 1)));
        coefficients.push_back(stdDevs.back() / dMean);
    }
    const auto spread = [&](const char* pszName, const std::vector<double>& v, const char* pszEnd)
    {
        const double dMean = (v[0] + v[1] + v[2]) / 3.0;
        const double dStd = std::sqrt(((v[0] - dMean) * (v[0] - dMean) + (v[1] - dMean) * (v[1] - dMean) +
                                       (v[2] - dMean) * (v[2] - dMean)) /
                                      2.0);
        expected.AppendFormat(" Minimum %s \t\t%6.4lf \n", pszName, std::min({v[0], v[1], v[2]}));
        expected.AppendFormat(" Mean %s \t\t%6.4lf \xC2\xB1 %6.4lf or %4.2lf%% (one std. dev.)\n", pszName,
                              dMean, dStd, 100.0 * dStd / dMean);
        expected.AppendFormat(" Maximum %s \t\t%6.4lf \n%s", pszName, std::max({v[0], v[1], v[2]}), pszEnd);
    };
    spread("Average", means, "\n");
    spread("Std. Dev.", stdDevs, "\n");
    spread("Coef. Dev.", coefficients, "");
    for (int r = 0; r < N; ++r)
    {
        expected.AppendFormat(
            "\n===============================================\n STATISTICS FOR SIMULATION %d\n"
            "===============================================\n\n",
            r + 1);
        expected.AppendFormat(" Minimum Value \t\t%6.4lf \n Maximum Value \t\t%6.4lf \n",
                              *std::min_element(values[r].begin(), values[r].end()),
                              *std::max_element(values[r].begin(), values[r].end()));
        expected.AppendFormat(" Average \t\t\t%6.4lf \n Std. Dev. \t\t\t%6.4lf \n Coef. Dev. \t\t\t%6.4lf \n",
                              means[r], stdDevs[r], coefficients[r]);
    }
    EXPECT_EQ(g_simulationWrapper.getStatisticsText().str(), expected.str());
    // The written output is shown to the user; no temporary file stays.
    EXPECT_EQ(ScriptedInteraction::Installed().ShellOpens(), std::vector<CString>{project.OutputPath()});
    EXPECT_EQ(project.LeftFolders(), 0);
}

TEST(SimulationRun, TheSameSeedGivesTheSameRealizationsAnotherSeedOthers)
{
    SimulationTestProject project;
    project.Settings().m_nNumSimulations = 2;
    AddTwoComposites();
    project.Run();
    const std::string first = TempDir::Read(project.OutputPath());
    project.Run();
    EXPECT_EQ(TempDir::Read(project.OutputPath()), first);
    project.Settings().m_nSeed = 69070;
    project.Run();
    EXPECT_NE(TempDir::Read(project.OutputPath()), first);
}

TEST(SimulationRun, CancelWhileComputingWritesNoFileAndTakesTheFinishedRealizations)
{
    for (const FilesPlace& place : kFilesPlaces)
    {
        SCOPED_TRACE(place.pszName);
        ResetTestGlobals();
        const RealizationFilesForTest files(place.bUnnamed);
        SimulationTestProject project;
        project.Settings().m_nNumSimulations = 3;
        AddTwoComposites();
        // The run is at realization 3 once two are written, and says so at the latest
        // when the last is written, before the realizations are merged.
        WatchedInteraction& script =
            WatchStep("Simulation 3/3 - computing", [](WatchedInteraction& self) { self.PressEscape(); });
        project.Run();

        EXPECT_FALSE(g_simulationWrapper.isSimulationDone());
        EXPECT_TRUE(script.ShellOpens().empty());
        // Neither the output nor realization 1 nor the run's folder is left.
        EXPECT_EQ(project.Dir().Entries(), std::vector<std::string>{});
        EXPECT_TRUE(OpenRealizationFiles().empty());
    }
}

namespace
{
// The step of a progress title "caption (n%)": its caption, the computing
// step's without its realization, as its share runs over all of them.
std::string StepOf(const CString& strTitle)
{
    const std::string strCaption = strTitle.str().substr(0, strTitle.str().rfind(" ("));
    if (strCaption.starts_with("Simulation ") && strCaption.ends_with(" - computing"))
        return "Simulation - computing";
    return strCaption;
}

int PercentOf(const CString& strTitle)
{
    return std::stoi(strTitle.str().substr(strTitle.str().rfind('(') + 1));
}
} // namespace

// A run whose steps all fall between two pumps: the computing step's bar is the
// share of all the realizations' nodes, never going back, and each step's end,
// 100 %, reaches the window before the next step's caption and the window's end.
TEST(SimulationRun, TheBarShowsTheRunsShareAndEachStepEndsFullOnTheScreen)
{
    SimulationTestProject project;
    project.Settings().m_nNumSimulations = 3;
    AddTwoComposites();
    const ScriptedInteraction& scripted = ScriptedInteraction::InstallRarelyPumping();
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    ASSERT_EQ(scripted.ProgressWindowCount(), 1u);
    const std::vector<CString> titles = scripted.ProgressTitles(0);
    std::vector<std::string> steps;
    int nComputed = 0;
    for (size_t i = 0; i < titles.size(); ++i)
    {
        SCOPED_TRACE(titles[i].str());
        const std::string strStep = StepOf(titles[i]);
        if (steps.empty() || steps.back() != strStep)
            steps.push_back(strStep);
        if (strStep == "Simulation - computing")
        {
            EXPECT_GE(PercentOf(titles[i]), nComputed);
            nComputed = PercentOf(titles[i]);
        }
        if (i + 1 == titles.size() || StepOf(titles[i + 1]) != strStep)
        {
            EXPECT_EQ(PercentOf(titles[i]), 100);
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Initializing Simulation Grid",
                                               "Initializing Simulation 1/3 - randomizing ",
                                               "Initializing Simulation 2/3 - randomizing ",
                                               "Initializing Simulation 3/3 - randomizing ",
                                               "Simulation - computing", "Computing Statistics"}));
    EXPECT_EQ(scripted.ProgressWindowRecord(0).aLog.back(), "close");
}

TEST(SimulationRun, CancelWhileMergingWritesTheRowsWithoutTheRunStatistics)
{
    SimulationTestProject project;
    project.Settings().m_nNumSimulations = 2;
    AddTwoComposites();
    project.Dir().Write("output.csv", "the former output\n");
    WatchStep("Computing Statistics", [](WatchedInteraction& self) { self.PressEscape(); });
    project.Run();
    EXPECT_TRUE(g_simulationWrapper.isSimulationDone());
    EXPECT_EQ(ReadSimulationOutput(project.OutputPath()).rows.size(), 100u);
    EXPECT_EQ(g_simulationWrapper.getStatisticsText().str().find("#Blocks in Grid"), std::string::npos);
    EXPECT_EQ(project.Dir().Entries(), std::vector<std::string>{"output.csv"});
    EXPECT_EQ(ScriptedInteraction::Installed().StatusTexts().size(), 1u);
    EXPECT_TRUE(ScriptedInteraction::Installed().StatusTexts()[0].str().starts_with("Simulation finished: "));
}

TEST(SimulationRun, ARealizationThatCannotBeReadBackStopsTheRunWithoutRows)
{
    struct Case
    {
        const char* pszName;
        std::function<void(int fd)> damage;
    };
    const Case cases[] = {
        // The descriptor now leads where nothing can be read, as after a read error of the disk.
        {"reads fail",
         [](int fd)
         {
             const int nWriteOnly = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
             ASSERT_GE(nWriteOnly, 0);
             ASSERT_EQ(::dup2(nWriteOnly, fd), fd);
             ::close(nWriteOnly);
         }},
        // Rows are matched by their block: a row of another block is no row of this one.
        {"rows of other blocks",
         [](int fd)
         {
             std::string text = OpenRealizationFile{fd, {}}.Text();
             text.replace(text.find("\n0,0,0,"), 7, "\n1,0,0,");
             ASSERT_EQ(::pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
         }},
        {"cut short",
         [](int fd)
         {
             struct stat info
             {
             };
             ASSERT_EQ(::fstat(fd, &info), 0);
             ASSERT_EQ(::ftruncate(fd, info.st_size / 2), 0);
         }},
    };
    for (const FilesPlace& place : kFilesPlaces)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(place.pszName) + ", " + c.pszName);
            ResetTestGlobals();
            const RealizationFilesForTest files(place.bUnnamed);
            SimulationTestProject project;
            project.Settings().m_nNumSimulations = 2;
            AddTwoComposites();
            std::vector<std::string> entriesWhileMerging;
            std::filesystem::path damaged;
            WatchedInteraction& script = WatchStep("Computing Statistics",
                                                   [&](WatchedInteraction&)
                                                   {
                                                       entriesWhileMerging = project.Dir().Entries();
                                                       const auto open = OpenRealizationFiles();
                                                       ASSERT_EQ(open.size(), 2u);
                                                       damaged = open[1].target;
                                                       c.damage(open[1].fd);
                                                   });
            project.Run();
            EXPECT_FALSE(g_simulationWrapper.isSimulationDone());
            // Unnamed files leave no entry, not even while the run reads them; an
            // unnamed file is named by the path it would have had.
            const std::filesystem::path dir = project.Dir().Path();
            std::filesystem::path named = dir / "Simulation_2.csv";
            if (place.bUnnamed)
            {
                EXPECT_EQ(entriesWhileMerging, std::vector<std::string>{});
                EXPECT_EQ(damaged.parent_path(), dir);
            }
            else
            {
                ASSERT_EQ(entriesWhileMerging.size(), 1u);
                EXPECT_TRUE(entriesWhileMerging[0].starts_with("Simulation_"));
                named = dir / entriesWhileMerging[0] / "Simulation_2.csv";
                EXPECT_EQ(damaged, named);
            }
            ASSERT_EQ(script.Messages().size(), 1u);
            EXPECT_EQ(script.Messages()[0].strText.str(),
                      "Error Reading File " + named.string() + "\nThe simulation was stopped.");
            EXPECT_TRUE(script.ShellOpens().empty());
            EXPECT_EQ(project.Dir().Entries(), std::vector<std::string>{});
            EXPECT_TRUE(OpenRealizationFiles().empty());
        }
    }
}

// Every realization keeps its file open through the run: a run of more
// realizations than the soft limit of descriptors allows still runs.
TEST(SimulationRun, MoreRealizationsThanTheSoftLimitOfDescriptorsStillRun)
{
    constexpr LONG kRealizations = 300;
    const DescriptorLimit limit(64);
    if (limit.Former().rlim_max != RLIM_INFINITY && limit.Former().rlim_max < 1024)
        GTEST_SKIP() << "the hard limit of descriptors leaves no room for the run";
    SimulationTestProject project;
    SetNodeGrid(project.Settings().m_simulationGrid, 3, 3, 1, 1.0);
    project.Settings().m_nNumSimulations = kRealizations;
    AddTwoComposites();
    size_t nOpenWhileMerging = 0;
    WatchStep("Computing Statistics",
              [&](WatchedInteraction&) { nOpenWhileMerging = OpenRealizationFiles().size(); });
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    EXPECT_EQ(nOpenWhileMerging, static_cast<size_t>(kRealizations));
    const SimulationOutput output = ReadSimulationOutput(project.OutputPath());
    ASSERT_EQ(output.rows.size(), 9u);
    EXPECT_EQ(output.rows[0].size(), 6u + kRealizations + 5u);
    EXPECT_EQ(project.Dir().Entries(), std::vector<std::string>{"output.csv"});
}

TEST(SimulationRun, RefusesBeforeWritingAnyFileWhatCannotRun)
{
    struct Case
    {
        const char* pszName;
        std::function<void(CSimulationSettings&)> change;
        const char* pszMessage;
        bool bOutputChosen;
    };
    const Case cases[] = {
        {"linear structure", [](CSimulationSettings& s) { SetModel(s, {KrigingStructure(1, 0.0, 0.1)}); },
         "A linear model (variogram component) is not a legitimate\nmodel for a Gaussian phenomenon.", false},
        {"no structure", [](CSimulationSettings& s) { s.m_nNumVariogramComponents = 0; },
         "The variogram model has no structure: a simulation needs at least one.", false},
        {"node spacing 0", [](CSimulationSettings& s) { s.m_simulationGrid.m_dBlockSizeY = 0.0; },
         "The node spacing and the search ellipsoid's ranges must not be 0.", false},
        {"range 0", [](CSimulationSettings& s) { s.m_searchEllipsoid.m_dMinorRange = 0.0; },
         "The node spacing and the search ellipsoid's ranges must not be 0.", false},
        // 1,000,000 x 1,000,000 nodes: their count no longer fits the run's 32-bit node numbers.
        {"a node grid past the limit",
         [](CSimulationSettings& s)
         {
             s.m_simulationGrid.m_nMaxIndexX = 999999;
             s.m_simulationGrid.m_nMaxIndexY = 999999;
         },
         "The simulation grid and the reblocking grid may hold at most 16777216 nodes, in at most 1048576 "
         "rows.",
         false},
        {"a reblocking grid past the limit",
         [](CSimulationSettings& s) { s.m_reblockGrid.m_nMaxIndexY = 2000000; },
         "The simulation grid and the reblocking grid may hold at most 16777216 nodes, in at most 1048576 "
         "rows.",
         false},
        {"1001 realizations", [](CSimulationSettings& s) { s.m_nNumSimulations = 1001; },
         "The number of simulations must lie between 1 and 1000.", false},
        {"no realization", [](CSimulationSettings& s) { s.m_nNumSimulations = 0; },
         "The number of simulations must lie between 1 and 1000.", false},
        {"node limits unset",
         [](CSimulationSettings& s)
         {
             s.m_dMinValue = -999999.0;
             s.m_dMaxValue = -999999.0;
         },
         "The minimum and maximum values for simulated nodes are not set.\nSet them in the Simulation "
         "Settings.",
         false},
        {"one distribution point", [](CSimulationSettings&) { g_compositeSet.m_nNbComposites = 1; },
         "The distribution of \"Cu\" needs at least 2 composites with a value; 1 found.", true},
        {"variable removed", [](CSimulationSettings& s) { s.m_strVariable = "Zn"; },
         "The variable \"Zn\" does not exist any more in this project.", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        ResetTestGlobals();
        SimulationTestProject project;
        AddTwoComposites();
        c.change(project.Settings());
        ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Installed();
        dialogs.ChooseFile(project.OutputPath().str());
        g_simulationWrapper.startSimulation();
        const auto& messages = ScriptedInteraction::Installed().Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].strText.str(), c.pszMessage);
        EXPECT_EQ(dialogs.Requests().size(), c.bOutputChosen ? 1u : 0u);
        EXPECT_FALSE(std::filesystem::exists(project.OutputPath().str()));
        EXPECT_EQ(project.LeftFolders(), 0);
        EXPECT_FALSE(g_simulationWrapper.isSimulationDone());
    }
}

TEST(SimulationRun, CompositesWithoutValueAreLeftOutAndCounted)
{
    SimulationTestProject project;
    AddComposite(g_compositeSet, 2.0, 3.0, 0.0, 1.5);
    AddComposite(g_compositeSet, 4.0, 4.0, 0.0, -999.0);
    AddComposite(g_compositeSet, 7.0, 7.0, 0.0, 4.0);
    AddComposite(g_compositeSet, 8.0, 1.0, 0.0, -999.0);
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    EXPECT_EQ(g_simulationWrapper.m_pControlPoints->m_aCtrlPts.GetSize(), 2);
    EXPECT_EQ(g_simulationWrapper.m_pDistribution->m_aCtrlPts.GetSize(), 2);
    const std::string text = g_simulationWrapper.getStatisticsText().str();
    EXPECT_NE(text.find(" #Control Points without Value \t2 \n #Distribution Points without Value \t2 \n"),
              std::string::npos);
    for (const std::vector<double>& row : ReadSimulationOutput(project.OutputPath()).rows)
        EXPECT_GE(row[6], -5.0);
}

TEST(SimulationRun, BlocksNotSimulatedAreLeftOutOrGivenTheDefault)
{
    for (bool bAssignDefault : {false, true})
    {
        SCOPED_TRACE(bAssignDefault);
        ResetTestGlobals();
        SimulationTestProject project;
        CSimulationSettings& s = project.Settings();
        s.m_nNumSimulations = 2;
        // Only nodes within 2.5 of a composite find one.
        SetSearch(s, 2.5, 8, 8);
        s.m_bAssignDefault = bAssignDefault ? 1 : 0;
        s.m_dDefaultValue = -77.0;
        AddComposite(g_compositeSet, 1.0, 1.0, 0.0, 1.5);
        AddComposite(g_compositeSet, 2.0, 1.0, 0.0, 4.0);
        project.Run();
        ASSERT_TRUE(g_simulationWrapper.isSimulationDone());

        std::map<std::pair<int, int>, std::vector<double>> rows;
        for (const std::vector<double>& row : ReadSimulationOutput(project.OutputPath()).rows)
            rows[{static_cast<int>(row[0]) - 1, static_cast<int>(row[1]) - 1}] = row;
        LONG nReached = 0;
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
            {
                const double d1 = std::hypot(i - 1.0, j - 1.0), d2 = std::hypot(i - 2.0, j - 1.0);
                const bool bReached = std::min(d1, d2) <= 2.5;
                nReached += bReached ? 1 : 0;
                const auto found = rows.find({i, j});
                if (bReached)
                {
                    ASSERT_NE(found, rows.end());
                    EXPECT_NE(found->second[6], -77.0);
                }
                else if (!bAssignDefault)
                {
                    EXPECT_EQ(found, rows.end());
                }
                else
                {
                    ASSERT_NE(found, rows.end());
                    EXPECT_EQ(std::vector<double>(found->second.begin() + 6, found->second.end()),
                              (std::vector<double>{-77.0, -77.0, -77.0, -77.0, -77.0, 0.0, 0.0}));
                }
            }
        CString counts;
        counts.Format(" #Blocks in Limits \t\t100 \n #Estimated Blocks \t\t%d \n #Unestimated Blocks \t%d \n",
                      static_cast<int>(nReached), static_cast<int>(100 - nReached));
        EXPECT_NE(g_simulationWrapper.getStatisticsText().str().find(counts.str()), std::string::npos);
    }
}

TEST(SimulationRun, NodesOutsideTheLimitsAreNeitherSimulatedNorWritten)
{
    SimulationTestProject project;
    project.LimitNodes(2, 9, 3, 6);
    AddComposite(g_compositeSet, 3.0, 3.0, 0.0, 1.5);
    AddComposite(g_compositeSet, 4.0, 5.0, 0.0, 4.0);
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    const SimulationOutput output = ReadSimulationOutput(project.OutputPath());
    ASSERT_EQ(output.rows.size(), 32u);
    for (const std::vector<double>& row : output.rows)
    {
        EXPECT_TRUE(row[0] >= 3 && row[0] <= 6 && row[1] >= 2 && row[1] <= 9) << row[0] << " " << row[1];
        EXPECT_GT(row[6], -5.0);
    }
    EXPECT_NE(g_simulationWrapper.getStatisticsText().str().find(
                  " #Blocks in Grid  \t\t100 \n #Blocks in Limits \t\t32 \n"),
              std::string::npos);
}

TEST(SimulationRun, NodesAreTheBlocksOfAGridThatStartsPastItsOrigin)
{
    SimulationTestProject project;
    // Blocks 4 to 7 along X and 3 to 5 along Y (1-based) of spacing 10 from 100.
    project.Settings().m_simulationGrid.setGridA(10.0, 10.0, 1.0, 100.0, 200.0, 0.0, 4, 3, 1, 7, 5, 1);
    SetSearch(project.Settings(), 60.0, 8, 8);
    AddComposite(g_compositeSet, 140.0, 230.0, 0.0, 1.5);
    AddComposite(g_compositeSet, 160.0, 240.0, 0.0, 4.0);
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    const SimulationOutput output = ReadSimulationOutput(project.OutputPath());
    ASSERT_EQ(output.rows.size(), 12u);
    EXPECT_EQ(std::vector<double>(output.rows[0].begin(), output.rows[0].begin() + 6),
              (std::vector<double>{4, 3, 1, 130.0, 220.0, 0.0}));
    EXPECT_EQ(std::vector<double>(output.rows[11].begin(), output.rows[11].begin() + 6),
              (std::vector<double>{7, 5, 1, 160.0, 240.0, 0.0}));
    // The composites lie on nodes, and those nodes keep their values.
    EXPECT_NEAR(output.rows[5][6], 1.5, 1e-9);
    EXPECT_NEAR(output.rows[11][6], 4.0, 1e-9);
}

TEST(SimulationRun, AOneNodeGridRuns)
{
    SimulationTestProject project;
    SetNodeGrid(project.Settings().m_simulationGrid, 1, 1, 1, 1.0);
    AddComposite(g_compositeSet, 0.3, 0.0, 0.0, 1.5);
    AddComposite(g_compositeSet, 0.0, 0.6, 0.0, 4.0);
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    EXPECT_EQ(ReadSimulationOutput(project.OutputPath()).rows.size(), 1u);
}

TEST(SimulationRun, ReblockedValuesAreTheMeansOfTheirNodes)
{
    SimulationTestProject project;
    project.Settings().m_nNumSimulations = 2;
    AddTwoComposites();
    project.Run();
    const SimulationOutput nodes = ReadSimulationOutput(project.OutputPath());

    // Blocks of 2 x 2 nodes: block (i, j) holds nodes 2i - 1 .. 2i of each axis (1-based block centres at 2i
    // - 1.5).
    CSimulationSettings& s = project.Settings();
    s.m_reblockGrid.setGridA(2.0, 2.0, 1.0, -1.5, -1.5, 0.0, 1, 1, 1, 6, 6, 1);
    s.m_bReblock = 1;
    s.m_nMinReblockValues = 1;
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    const SimulationOutput blocks = ReadSimulationOutput(project.OutputPath());
    ASSERT_EQ(blocks.rows.size(), 25u);
    for (const std::vector<double>& block : blocks.rows)
    {
        for (int r = 0; r < 2; ++r)
        {
            double dSum = 0.0;
            int nNodes = 0;
            for (const std::vector<double>& node : nodes.rows)
                if (std::fabs(node[3] - block[3]) < 1.0 && std::fabs(node[4] - block[4]) < 1.0)
                {
                    dSum += node[6 + r];
                    ++nNodes;
                }
            ASSERT_EQ(nNodes, 4);
            EXPECT_NEAR(block[6 + r], dSum / nNodes, 1e-9) << block[0] << " " << block[1];
        }
    }
}

TEST(SimulationRun, NoFileOfTheUsersIsTouchedAndAFolderThatCannotBeMadeStopsTheRun)
{
    for (const FilesPlace& place : kFilesPlaces)
    {
        SCOPED_TRACE(place.pszName);
        ResetTestGlobals();
        const RealizationFilesForTest files(place.bUnnamed);
        SimulationTestProject project;
        AddTwoComposites();
        const CString strUsers = project.Dir().Write("Simulation_1.csv", "the user's own file\n");
        project.Run();
        ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
        EXPECT_EQ(TempDir::Read(strUsers), "the user's own file\n");
        EXPECT_EQ(project.Dir().Entries(), (std::vector<std::string>{"Simulation_1.csv", "output.csv"}));
        const std::string strOutput = TempDir::Read(project.OutputPath());

        // Neither unnamed files nor a folder can be made where there is no folder.
        g_projectSettings.m_strWorkingDirectory = project.Dir().File("no such folder");
        project.Run();
        // The failed run leaves the completed one's output and statistics.
        EXPECT_TRUE(g_simulationWrapper.isSimulationDone());
        const auto& messages = ScriptedInteraction::Installed().Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].strText.str(), "Error Creating Folder " +
                                                 project.Dir().File("no such folder").str() +
                                                 "/Simulation_XXXXXX\nThe simulation was stopped.");
        EXPECT_EQ(TempDir::Read(project.OutputPath()), strOutput);
    }
}
