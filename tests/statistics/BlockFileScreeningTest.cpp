// The screenings by block file of the variograms, the histograms, the
// scattergrams and the composite export, each read with the layout of its own
// settings, against the blocks of the file counted apart.
#include "data/BlockModel.h"
#include "data/CompositeExportSetup.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "statistics/SampleScreening.h"
#include "support/TempDir.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/core/ScreeningTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace
{
// IX, IY, IZ in columns 2, 7 and 12, four wide: neither the default layout
// nor an unset one reads them.
ColumnLayout ShiftedBlockLayout()
{
    ColumnLayout layout;
    layout.Add("IX (Column)", 2, 4, 0);
    layout.Add("IY (Row)", 7, 4, 0);
    layout.Add("IZ (Bench)", 12, 4, 0);
    return layout;
}

// The block model's layout as the kriging settings leave it before the user sets it.
ColumnLayout UnsetBlockLayout()
{
    ColumnLayout layout;
    for (const char* pszName : {"IX (Column)", "IY (Row)", "IZ (Bench)"})
        layout.Add(pszName, 0, 0, 0);
    return layout;
}

// A composite in every block of the 5 x 5 grid, off its centre, and one beyond it.
void AddCompositeInEveryBlock()
{
    UseProject(kInputData3D, {{"Cu", -999.0}});
    for (int ix = 0; ix < 5; ++ix)
        for (int iy = 0; iy < 5; ++iy)
        {
            const std::string strName = "C" + std::to_string(ix) + std::to_string(iy);
            AddTestComposite(g_compositeSet, strName.c_str(), ix + 0.3, iy - 0.2, 0.1, {1.0});
        }
    AddTestComposite(g_compositeSet, "Beyond", 6.0, 6.0, 0.0, {1.0});
    ProjectSettings& ps = g_projectSettings;
    ps.m_dExportMinX = ps.m_dExportMinY = ps.m_dExportMinZ = -100.0;
    ps.m_dExportMaxX = ps.m_dExportMaxY = ps.m_dExportMaxZ = 100.0;
    ps.m_aAssayMinLimits[0] = 0.0;
    ps.m_aAssayMaxLimits[0] = 10.0;
}

// Composites whose nearest block (1-based) is a line of whitespace-separated
// indices of the file, with a plain loop over both.
int CountCompositesInListedBlocks(const CString& strBlockFile)
{
    std::set<std::tuple<long, long, long>> listed;
    std::ifstream in(strBlockFile.GetString());
    std::string strLine;
    while (std::getline(in, strLine))
    {
        std::istringstream fields(strLine);
        long ix = 0, iy = 0, iz = 0;
        if (fields >> ix >> iy >> iz)
            listed.insert({ix, iy, iz});
    }
    int nInside = 0;
    for (const Composite& composite : g_compositeSet.m_aComposites)
    {
        const DPoint3D& pos = composite.m_pos;
        if (listed.count({std::lround(pos.m_dX) + 1, std::lround(pos.m_dY) + 1, std::lround(pos.m_dZ) + 1}))
            ++nInside;
    }
    return nInside;
}

int CountPassing(const ScreeningCriteria& criteria)
{
    const SampleScreening screening(criteria, ProgramScreeningRecords());
    EXPECT_TRUE(screening.CheckBeforeRun());
    EXPECT_TRUE(screening.BuildEnvelope());
    int nPassing = 0;
    for (Composite& composite : g_compositeSet.m_aComposites)
        if (screening.PassesEnvelope(composite))
            ++nPassing;
    return nPassing;
}

int CountExported(const TempDir& dir)
{
    const CString strOutput = dir.File("export.csv");
    ScriptedFlatFileDialogs::Install().ChooseFile(strOutput.str());
    EXPECT_TRUE(LoadExportEnvelope(g_projectSettings, g_envelopeSet, g_blockModel));
    EXPECT_EQ(g_compositeSet.ExportComposites(g_projectSettings, g_envelopeSet, g_blockModel), 1);
    std::ifstream in(strOutput.GetString());
    std::string strLine;
    int nRows = -1; // the header
    while (std::getline(in, strLine))
        ++nRows;
    return nRows;
}
} // namespace

TEST(BlockFileScreening, EveryScreeningReadsItsBlockFileWithTheLayoutOfItsOwnSettings)
{
    AddCompositeInEveryBlock();
    SetUpScreeningGrid();
    g_blockModel.m_columnLayout = UnsetBlockLayout();
    const CString strBlockFile = ScreeningFixture("blocks-at-columns-2-7-12.blk");
    const int nExpected = CountCompositesInListedBlocks(strBlockFile);
    ASSERT_EQ(nExpected, 6);

    ProjectSettings& ps = g_projectSettings;
    ps.m_nScreeningMethod = kScreeningBlockFile;
    ps.m_strScreeningBlockFile = strBlockFile;
    ps.m_screeningBlockLayout = ShiftedBlockLayout();
    HistogramSettings histograms;
    histograms.m_nScreeningMethod = kScreeningBlockFile;
    histograms.m_strBlockFile = strBlockFile;
    histograms.m_blockColumnLayout = ShiftedBlockLayout();
    CorrelationSettings scattergrams;
    scattergrams.m_nScreeningMethod = kScreeningBlockFile;
    scattergrams.m_strBlockFile = strBlockFile;
    scattergrams.m_blockLayout = ShiftedBlockLayout();
    ps.m_nExportScreeningMethod = kScreeningBlockFile;
    ps.m_strExportBlockFile = strBlockFile;
    ps.m_exportBlockLayout = ShiftedBlockLayout();

    EXPECT_EQ(CountPassing(ScreeningCriteria::ForVariograms(ps)), nExpected);
    EXPECT_EQ(CountPassing(ScreeningCriteria::ForHistograms(histograms, kInputData3D)), nExpected);
    EXPECT_EQ(CountPassing(ScreeningCriteria::ForScattergrams(scattergrams, kInputData3D)), nExpected);
    TempDir dir;
    EXPECT_EQ(CountExported(dir), nExpected);
    // The block model's layout is the kriging runs' own.
    EXPECT_EQ(g_blockModel.m_columnLayout, UnsetBlockLayout());
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
}
