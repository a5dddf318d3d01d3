#pragma once
// A small kriging project for the tests of the block runs: blocks of 10 whose
// centres lie at multiples of 10 from the origin, composites read from a
// fixture ("name x y z value..." per line), files in a test's own folder.

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "support/TempDir.h"
#include "support/core/KrigingTestSetup.h"
#include "support/platform/WorkerThreadsForTest.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

inline CString BlockRunFixture(const char* pszName)
{
    return CString(std::string(VELTRIX_FIXTURES) + "/blockruns/" + pszName);
}

// The composites of a fixture as the project's, with nAssays values each.
inline void LoadTestComposites(const CString& strPath, int nAssays = 1)
{
    std::ifstream in(strPath.GetString());
    std::string strLine;
    while (std::getline(in, strLine))
    {
        std::istringstream fields(strLine);
        std::string strName;
        double x = 0.0, y = 0.0, z = 0.0;
        if (!(fields >> strName >> x >> y >> z))
            continue;
        Composite composite(nAssays);
        composite.m_strName = strName.c_str();
        composite.m_pos = DPoint3D(x, y, z);
        for (int a = 0; a < nAssays; ++a)
        {
            fields >> composite.m_aValues[a];
            composite.m_aLogs[a] = LogarithmOfValue(composite.m_aValues[a]);
        }
        g_compositeSet.m_aComposites.Add(composite);
    }
    g_compositeSet.m_nNbComposites = static_cast<LONG>(g_compositeSet.m_aComposites.GetSize());
    g_compositeSet.m_nNbAssays = nAssays;
    g_projectSettings.m_nNbAssays = nAssays;
    g_compositeSet.m_aAssayMax.SetSize(nAssays);
    g_compositeSet.m_aAssayMin.SetSize(nAssays);
    for (int a = 0; a < nAssays; ++a)
    {
        g_compositeSet.m_aAssayMax[a] = g_compositeSet.CalcAssayMaximum(a);
        g_compositeSet.m_aAssayMin[a] = g_compositeSet.CalcAssayMinimum(a);
    }
}

// A grid of nx x ny x nz blocks of 10 from the origin, all of it the kriging
// area, set up as the kriging settings command leaves it; the run's output
// block file and log in dir.
inline void UseKrigingGrid(int nx, int ny, int nz, const TempDir& dir)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_dOriginX = s.m_dOriginY = s.m_dOriginZ = 0.0;
    s.m_dBlockSizeX = s.m_dBlockSizeY = s.m_dBlockSizeZ = 10.0;
    s.m_nMinIX = s.m_nMinIY = s.m_nMinIZ = 0;
    s.m_nMaxIX = nx - 1;
    s.m_nMaxIY = ny - 1;
    s.m_nMaxIZ = nz - 1;
    s.m_dMinX = s.m_dMinY = s.m_dMinZ = 0.0;
    s.m_dMaxX = 10.0 * (nx - 1);
    s.m_dMaxY = 10.0 * (ny - 1);
    s.m_dMaxZ = 10.0 * (nz - 1);
    s.m_bBlockModelDefined = 1;
    s.m_strOutputBlockFile = dir.File("out.blk");
    s.m_strLogFile = dir.File("kriging.log");
    g_blockModel.setGridA(10.0, 10.0, 10.0, 0.0, 0.0, 0.0, 1, 1, 1, nx, ny, nz);
}

// A composite of the random-hole projects.
struct RandomHoleSample
{
    std::string strHole;
    DPoint3D position;
    std::vector<double> values;
};

// Forty holes of ten composites at random collars over a grid of 12 x 10
// blocks of 10, each composite with nAssays random grades between 0.1 and 9.
inline std::vector<RandomHoleSample> RandomHoleSamples(unsigned nSeed, int nAssays = 1)
{
    std::mt19937 random(nSeed);
    std::uniform_real_distribution<double> along(-5.0, 115.0);
    std::uniform_real_distribution<double> grade(0.1, 9.0);
    std::vector<RandomHoleSample> samples;
    for (int hole = 0; hole < 40; ++hole)
    {
        const double x = along(random);
        const double y = along(random) * 0.8;
        for (int k = 0; k < 10; ++k)
        {
            RandomHoleSample sample{
                "DH" + std::to_string(hole), DPoint3D(x + 0.1 * k, y, -4.0 + 3.5 * k), {}};
            for (int a = 0; a < nAssays; ++a)
                sample.values.push_back(grade(random));
            samples.push_back(sample);
        }
    }
    return samples;
}

// The samples as the lines of a composite fixture, with six decimals.
inline std::string CompositeFixtureText(const std::vector<RandomHoleSample>& samples)
{
    std::string text;
    for (const RandomHoleSample& sample : samples)
    {
        text += sample.strHole + " " + std::to_string(sample.position.m_dX) + " " +
                std::to_string(sample.position.m_dY) + " " + std::to_string(sample.position.m_dZ);
        for (double dValue : sample.values)
            text += " " + std::to_string(dValue);
        text += "\n";
    }
    return text;
}

// The kriging of the random-hole projects: a nugget and a rotated anisotropic
// spherical model through a rotated search ellipsoid of 30 x 20 x 12, 3 to 8
// samples, 2 per octant and 3 per hole where limited, default grades of -1.
inline void UseRandomHoleKriging(KrigeSettings& s)
{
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
}

// The run over the blocks of an input block file of lines "IX IY IZ" in
// three columns each, then the local mean in 9 with 4 decimals.
inline void UseListedBlockFile(KrigeSettings& s, const CString& strPath)
{
    s.m_nBlockLimitsType = KrigeSettings::ScreenBlockFile;
    s.m_strBlockFile = strPath;
    s.m_nBlockFileVariables = 1;
    s.m_inputLayout = ColumnLayout();
    s.m_inputLayout.Add("IX (Column)", 1, 3, 0);
    s.m_inputLayout.Add("IY (Row)", 4, 3, 0);
    s.m_inputLayout.Add("IZ (Bench)", 7, 3, 0);
    s.m_inputLayout.Add("Local Mean", 10, 9, 4);
    s.m_nLocalMeanVariable = 0;
}

// The hand-computed project (tests/fixtures/blockruns/nugget-*): 5 x 4 x 2
// blocks, a pure nugget of 1, so that each block's ordinary estimate is the
// mean of the samples within 6 of its centre (the nearest 4 at most) and its
// error sqrt(1 + 1/n); blocks without a sample get the default grade -1.
inline void UseNuggetProject(const TempDir& dir)
{
    UseKrigingGrid(5, 4, 2, dir);
    KrigeSettings& s = g_krigeSettings;
    s.m_aVariograms[0].Add(KrigingStructure(0, 1.0, 0.0));
    SetWideSearch(s, 6.0);
    s.m_nMinSamples = 1;
    s.m_nMaxSamples = 4;
    s.m_bWriteDefaultValues = 1;
    s.m_dDefaultValue1 = -1.0;
    LoadTestComposites(BlockRunFixture("nugget-composites.txt"));
}

// The nugget project within its block limits, its settings defined as the
// kriging sheet leaves them.
inline void UseDefinedNuggetProject(const TempDir& dir)
{
    UseNuggetProject(dir);
    g_krigeSettings.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
    g_krigeSettings.m_strL3DFile = BlockRunFixture("nugget-limits.L3D");
    g_krigeSettings.m_bSettingsDefined = 1;
}

// The nugget project kriging the blocks of listed-blocks.blk: a header line, a
// block twice, an index of 0, a block beyond the kriging area, each line with
// its local mean.
inline void UseListedBlocks(const TempDir& dir)
{
    UseNuggetProject(dir);
    UseListedBlockFile(g_krigeSettings, BlockRunFixture("listed-blocks.blk"));
}

inline std::vector<std::string> ReadTextLines(const CString& strPath)
{
    std::vector<std::string> lines;
    std::ifstream in(strPath.GetString());
    std::string strLine;
    while (std::getline(in, strLine))
        lines.push_back(strLine);
    return lines;
}

// Every field of the run record, for comparing two runs.
inline std::string RunRecordText(const KrigeRunRecord& r)
{
    std::ostringstream text;
    text.precision(17);
    text << r.m_nTotalBlocks << ' ' << r.m_nKrigedBlocks << ' ' << r.m_nDefaultBlocks << ' '
         << r.m_nFailedBlocks << ' ' << r.m_nSamplesRead << ' ' << r.m_nSamplesUsed << ' '
         << r.m_nEquationErrors << ' ' << r.m_nNegativeVarianceErrors << ' ' << r.m_nNegativeGradeErrors
         << ' ' << r.m_nOutputFieldErrors << ' ' << r.m_dPointBlockVariance << ' ' << r.m_dMinBlockValue
         << ' ' << r.m_dMaxBlockValue << ' ' << r.m_dMeanBlockValue << ' ' << r.m_dBlockVariance << ' '
         << r.m_dBlockStdDev << ' ' << r.m_dCoefVariation << ' ' << r.m_bSearchRotated << '\n'
         << r.m_strRunReport.str();
    return text.str();
}
