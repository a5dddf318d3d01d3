// Kriging the grid of a project without elevation: a 2-D project keeps Z 0 and
// a grade-times-thickness one the thickness where a 3-D project keeps Z, and
// both are kriged on the plan, their composites standing in their columns.
#include "data/BlockModel.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/BlockRunProject.h"
#include "support/core/DenseSolve.h"
#include "support/core/KrigingTestSetup.h"
#include "support/core/ThicknessProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The grid of the thickness holes (6 x 5 blocks of 50 on one bench at dBenchZ),
// the rest of a run as the kriging sheet leaves it: a nugget and a spherical
// structure much shorter across the bench than along it, searched within
// 120 m on the plan and dVerticalRange across it.
struct PlanRun
{
    double dBenchZ;
    double dVerticalRange;
    int nDiscretizationZ;
};

// One hole's value: a grade times its thickness, as the import leaves it.
double HoleValue(int i, int j)
{
    return (1.0 + 0.5 * ((3 * i + 5 * j) % 7)) * ThicknessOfHole(i, j);
}

// The thickness holes as the project's composites, of kind nInputDataType,
// each hole's Z given by storedZ from its thickness.
template <class StoredZ> void UseHoles(int nInputDataType, StoredZ storedZ)
{
    g_projectSettings.m_nInputDataType = nInputDataType;
    g_projectSettings.m_nNbAssays = 1;
    CompositeSet& set = g_compositeSet;
    AddThicknessHoles(set, 1, storedZ);
    for (int j = 0; j < kThicknessHolesY; ++j)
        for (int i = 0; i < kThicknessHolesX; ++i)
        {
            Composite& composite = set.m_aComposites[j * kThicknessHolesX + i];
            composite.m_aValues[0] = HoleValue(i, j);
            composite.m_aLogs[0] = LogarithmOfValue(composite.m_aValues[0]);
        }
    set.m_aAssayMax.SetSize(1);
    set.m_aAssayMin.SetSize(1);
    set.m_aAssayMax[0] = set.CalcAssayMaximum(0);
    set.m_aAssayMin[0] = set.CalcAssayMinimum(0);
}

void UseGrid(const PlanRun& run, const TempDir& dir)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_dOriginX = 1025.0;
    s.m_dOriginY = 2025.0;
    s.m_dOriginZ = run.dBenchZ;
    s.m_dBlockSizeX = s.m_dBlockSizeY = 50.0;
    s.m_dBlockSizeZ = 10.0;
    s.m_nMinIX = s.m_nMinIY = s.m_nMinIZ = 0;
    s.m_nMaxIX = 5;
    s.m_nMaxIY = 4;
    s.m_nMaxIZ = 0;
    s.m_dMinX = 1025.0;
    s.m_dMaxX = 1275.0;
    s.m_dMinY = 2025.0;
    s.m_dMaxY = 2225.0;
    s.m_dMinZ = s.m_dMaxZ = run.dBenchZ;
    s.m_nDiscretizationX = s.m_nDiscretizationY = 2;
    s.m_nDiscretizationZ = run.nDiscretizationZ;
    s.m_bBlockModelDefined = 1;
    s.m_strOutputBlockFile = dir.File("out.blk");
    s.m_strLogFile = dir.File("kriging.log");
    s.m_nSamplePrintingLevel = 2;
    s.m_aVariograms[0].Add(KrigingStructure(0, 0.1, 0.0));
    s.m_aVariograms[0].Add(KrigingStructure(2, 1.0, 150.0, 150.0, 5.0));
    s.m_searchEllipsoid.m_dMajorRange = s.m_searchEllipsoid.m_dIntermediateRange = 120.0;
    s.m_searchEllipsoid.m_dMinorRange = run.dVerticalRange;
    s.m_searchEllipsoid.m_dAzimuth = 90.0;
    s.m_nMinSamples = 3;
    s.m_nMaxSamples = 8;
    g_blockModel.setGridA(50.0, 50.0, 10.0, 1025.0, 2025.0, run.dBenchZ, 1, 1, 1, 6, 5, 1);
}

struct RunResult
{
    std::string strBlocks;
    std::string strRecord;
    std::string strLog;
    int nKrigedBlocks;
};

// Krige the grid of run over the holes as a project of kind nInputDataType.
template <class StoredZ> RunResult KrigeHoles(int nInputDataType, StoredZ storedZ, const PlanRun& run)
{
    ResetTestGlobals();
    const TempDir dir;
    UseHoles(nInputDataType, storedZ);
    UseGrid(run, dir);
    g_blockModel.EstimateBlocks();
    return {TempDir::Read(g_krigeSettings.m_strOutputBlockFile), RunRecordText(g_krigeSettings),
            ReadLog(g_krigeSettings.m_strLogFile, dir), g_krigeSettings.m_nKrigedBlocks};
}

RunResult Krige2D(const PlanRun& run)
{
    return KrigeHoles(
        kInputData2D, [](double) { return 0.0; }, run);
}

RunResult KrigeGradeThickness(const PlanRun& run)
{
    return KrigeHoles(
        kInputDataGradeThickness, [](double dThickness) { return dThickness; }, run);
}
} // namespace

// The same holes, values and logarithms as a 2-D project (Z 0) and as a
// grade-times-thickness one (Z the thickness, 1 to 3 m): whatever the bench's
// elevation and the search's reach across it, both krige every block of the
// grid to the same bytes, the two discretisation points across the bench
// included.
TEST(PlanProjectKriging, TwinsWithAndWithoutTheThicknessAsZWriteTheSameBlocks)
{
    const struct
    {
        const char* pszName;
        PlanRun run;
    } cases[] = {
        {"bench at Z 0, vertical range 0.5 m", {0.0, 0.5, 2}},
        {"bench at Z 0, vertical range 50 m", {0.0, 50.0, 2}},
        {"bench at Z 100, vertical range 0.5 m", {100.0, 0.5, 2}},
        {"bench at Z 100, vertical range 50 m", {100.0, 50.0, 2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const RunResult twin2D = Krige2D(c.run);
        const RunResult twinThickness = KrigeGradeThickness(c.run);
        EXPECT_EQ(twin2D.nKrigedBlocks, 30);
        EXPECT_EQ(twinThickness.nKrigedBlocks, 30);
        EXPECT_FALSE(twin2D.strBlocks.empty());
        EXPECT_EQ(twinThickness.strBlocks, twin2D.strBlocks);
        EXPECT_EQ(twinThickness.strRecord, twin2D.strRecord);
        // The sample log keeps the stored Z: hole H1-0 is 1.5 m thick.
        EXPECT_NE(
            twinThickness.strLog.find("Sample:             H1-0  X:   1060.00  Y:   2010.00  Z:      1.50"),
            std::string::npos);
        EXPECT_NE(twin2D.strLog.find("Sample:             H1-0  X:   1060.00  Y:   2010.00  Z:      0.00"),
                  std::string::npos);
    }
}

// With one discretisation point across the bench, a composite standing in its
// column is where a 3-D composite at the bench's elevation is: the 2-D
// project krige the blocks of a 3-D project whose holes all lie at Z 100.
TEST(PlanProjectKriging, A2DProjectKrigesAsA3DProjectWithEveryHoleAtTheBenchesElevation)
{
    const PlanRun run = {100.0, 0.5, 1};
    const RunResult flat3D = KrigeHoles(
        kInputData3D, [](double) { return 100.0; }, run);
    const RunResult twin2D = Krige2D(run);
    EXPECT_EQ(flat3D.nKrigedBlocks, 30);
    EXPECT_EQ(twin2D.strBlocks, flat3D.strBlocks);
    EXPECT_EQ(KrigeGradeThickness(run).strBlocks, flat3D.strBlocks);
}

// The first block, centred at X 1025, Y 2025, has exactly eight holes within
// the search's 120 m on the plan; its grade is their ordinary kriging, worked
// out here with covariances 1.1 - gamma on the plan distances alone and the
// block's four points across the plan, whatever the thickness.
TEST(PlanProjectKriging, FirstBlockIsTheOrdinaryKrigingOfItsEightHolesOnThePlan)
{
    const RunResult run = KrigeGradeThickness({100.0, 0.5, 2});
    const std::vector<std::string> lines = [&]
    {
        std::vector<std::string> all;
        std::size_t start = 0;
        for (std::size_t end = run.strBlocks.find('\n'); end != std::string::npos;
             start = end + 1, end = run.strBlocks.find('\n', start))
            all.push_back(run.strBlocks.substr(start, end - start));
        return all;
    }();
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines[0].substr(0, 12), "  1  1  1  8");

    const auto gamma = [](double dx, double dy)
    {
        const double h = std::sqrt(dx * dx + dy * dy);
        if (h * h < 1e-6)
            return 0.0;
        const double r = std::min(h / 150.0, 1.0);
        return 0.1 + 1.5 * r - 0.5 * r * r * r;
    };
    const std::pair<int, int> holes[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {2, 1}, {1, 2}};
    const std::size_t n = std::size(holes);
    DenseMatrix a(n + 1, std::vector<double>(n + 1, 1.0));
    std::vector<double> b(n + 1, 1.0);
    a[n][n] = 0.0;
    for (std::size_t i = 0; i < n; ++i)
    {
        const double xi = ThicknessHoleX(holes[i].first), yi = ThicknessHoleY(holes[i].second);
        for (std::size_t j = 0; j < n; ++j)
            a[i][j] = 1.1 - gamma(xi - ThicknessHoleX(holes[j].first), yi - ThicknessHoleY(holes[j].second));
        double dMean = 0.0;
        for (double qx : {1012.5, 1037.5})
            for (double qy : {2012.5, 2037.5})
                dMean += gamma(qx - xi, qy - yi) / 4.0;
        b[i] = 1.1 - dMean;
    }
    // The run drops the negative weights (its default) and divides by the sum of the others.
    const std::vector<double> w = DenseSolve(a, b);
    double dWeighted = 0.0;
    double dWeights = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        if (w[i] > 0.0)
        {
            dWeighted += w[i] * HoleValue(holes[i].first, holes[i].second);
            dWeights += w[i];
        }
    const double dGrade = dWeighted / dWeights;
    EXPECT_NEAR(std::stod(lines[0].substr(12, 10)), dGrade, 0.5e-4);
}
