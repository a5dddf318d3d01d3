// The kriging log of two small runs, made of the engine's own pieces in the
// order a run calls them, against texts under tests/fixtures/kriging/. Their
// numbers are chosen to be checked by hand: two samples placed symmetrically
// about a block share its weight equally, a single sample takes all of it.
#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "kriging/Kriging.h"
#include "support/TempDir.h"
#include "support/core/KrigingTestSetup.h"

#include <gtest/gtest.h>

namespace
{
std::string Fixture(const char* pszName)
{
    return TempDir::Read(CString(std::string(VELTRIX_FIXTURES) + "/kriging/" + pszName));
}

class KrigingRunLog : public testing::Test
{
protected:
    // Blocks of 10 with their centres at multiples of 10, one bench at Z 0,
    // kriged from 0 to 90; a search sphere of radius 15 without rotation.
    void SetUp() override
    {
        KrigeSettings& s = g_krigeSettings;
        s.m_strLogFile = m_dir.File("kriging.log");
        s.m_dBlockSizeX = s.m_dBlockSizeY = s.m_dBlockSizeZ = 10.0;
        g_blockModel.setGridA(10.0, 10.0, 10.0, 0.0, 0.0, 0.0, 1, 1, 1, 10, 10, 1);
        s.m_bBlockModelDefined = 1;
        s.m_dMinX = s.m_dMinY = s.m_dMinZ = 0.0;
        s.m_dMaxX = s.m_dMaxY = 90.0;
        s.m_dMaxZ = 0.0;
        s.m_nMinIX = s.m_nMinIY = s.m_nMinIZ = 0;
        s.m_nMaxIX = s.m_nMaxIY = 9;
        s.m_nMaxIZ = 0;
        s.m_nMinSamples = 1;
        s.m_nMaxSamples = 8;
        SetWideSearch(s, 15.0);
        s.m_strOutputBlockFile = "blocks.out";
        s.m_nDebugLevel = 3;
    }

    // The run's start: its values and banner, then the working copy made from
    // the project's composites and screened.
    void StartRun(Kriging& krige,
                  const std::vector<std::tuple<const char*, DPoint3D, double, double>>& composites)
    {
        KrigeSettings& s = g_krigeSettings;
        krige.SetRunValues(true);
        s.LogHeader();
        CompositeSet project;
        for (const auto& [pszName, position, v1, v2] : composites)
            AddTestComposite(project, pszName, position.m_dX, position.m_dY, position.m_dZ, {v1, v2});
        krige.m_samples = project;
        krige.m_samples.m_aAssayMax.SetSize(2);
        krige.m_samples.m_aAssayMin.SetSize(2);
        for (int a = 0; a < 2; ++a)
        {
            krige.m_samples.m_aAssayMax[a] = project.CalcAssayMaximum(a);
            krige.m_samples.m_aAssayMin[a] = project.CalcAssayMinimum(a);
        }
        s.m_nSamplesRead = static_cast<int>(composites.size());
        krige.m_samples.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet,
                                                   kInputData3D);
        s.m_nSamplesUsed = static_cast<int>(krige.m_samples.m_aComposites.GetSize());
    }

    // Searches, solves and counts one block as the runs do.
    void KrigeBlock(Kriging& krige, const DPoint3D& centre)
    {
        KrigeSettings& s = g_krigeSettings;
        ++s.m_nTotalBlocks;
        krige.m_blockCentre = centre;
        const LONG nFound =
            krige.DistanceSearch(krige.m_anSelected, krige.m_adDistances, 0,
                                 static_cast<LONG>(krige.m_samples.m_aComposites.GetSize()) - 1, centre);
        if (krige.TooFewSamples(nFound))
            return;
        krige.StartBlockSystem(nFound, 0.0, 0.0);
        if (krige.SolveKrigingSystem())
        {
            ++s.m_nKrigedBlocks;
            m_estimates.push_back(krige.m_adEstimate[0]);
        }
    }

    std::string Log() const { return ReadLog(g_krigeSettings.m_strLogFile, m_dir); }

    TempDir m_dir;
    std::vector<double> m_estimates;
};
} // namespace

TEST_F(KrigingRunLog, Cokriging)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_strTitle = "Cokriging Test Run";
    s.m_nKrigingType = KrigeSettings::Cokriging;
    s.m_nSamplePrintingLevel = 2;
    s.m_nVariable1 = 0;
    s.m_nVariable2 = 1;
    s.m_strVariable1 = "Cu";
    s.m_strVariable2 = "Mo";
    s.m_dDefaultValue2 = 0.25;
    HandVariogram::Spherical(0.1, 1.0, 10.0).AddTo(s.m_aVariograms[0]);
    HandVariogram::Spherical(0.2, 2.0, 10.0).AddTo(s.m_aVariograms[1]);
    HandVariogram::Spherical(0.3, 4.6, 10.0).AddTo(s.m_aVariograms[2]);

    Kriging krige(s, g_blockModel);
    StartRun(krige, {{"DH1", DPoint3D(17, 20, 0), 2.0, 4.0},
                     {"DH2", DPoint3D(23, 20, 0), 3.0, 5.0},
                     {"DH3", DPoint3D(200, 0, 0), 1.0, 1.0},
                     {"DH4", DPoint3D(20, 21, 0), 150.0, 1.0},
                     {"DH5", DPoint3D(50, 44, 0), 1.0, 2.0},
                     {"DH6", DPoint3D(50, 44, 0), 2.0, 3.0}});
    ASSERT_EQ(krige.m_samples.CalcCompositeRangeForBenches(g_krigeSettings, g_blockModel, kInputData3D), 1);
    s.LogSettings();
    // Between DH1 and DH2: half of the weight each. At DH5 and DH6, 4 from the block: one place twice.
    KrigeBlock(krige, DPoint3D(20, 20, 0));
    KrigeBlock(krige, DPoint3D(50, 40, 0));
    ASSERT_EQ(m_estimates.size(), 1u);
    EXPECT_NEAR(m_estimates[0], 2.5, 1e-12);
    s.m_dMinBlockValue = s.m_dMaxBlockValue = s.m_dMeanBlockValue = m_estimates[0];
    s.LogSummary();
    EXPECT_EQ(Log(), Fixture("cokriging-run.log"));
}

TEST_F(KrigingRunLog, RegularMedianIndicator)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_strTitle = "Median Indicator Test Run";
    s.m_nKrigingType = KrigeSettings::RegularMedianIndicator;
    s.m_nSamplePrintingLevel = 1;
    s.m_strVariable1 = "Zn";
    s.m_nNumCutoffs = 2;
    s.m_adCutoffs[0] = 1.0;
    s.m_adCutoffs[1] = 2.0;
    s.m_aVariograms[0].Add(KrigingStructure(2, 0.25, 30.0, 20.0, 10.0, 0.0, 0.0, 0.0));

    Kriging krige(s, g_blockModel);
    StartRun(krige, {{"A", DPoint3D(17, 20, 0), 0.5, 0.0},
                     {"B", DPoint3D(23, 20, 0), 2.5, 0.0},
                     {"C", DPoint3D(60, 60, 0), 1.5, 0.0},
                     {"D", DPoint3D(200, 0, 0), 1.0, 0.0}});
    CompositeSet::SortByAssay(krige.m_samples.m_aComposites, 0, s.m_nSamplesUsed - 1, 0, TRUE);
    ASSERT_EQ(krige.ComputeIndicatorBins(), 1);
    ASSERT_EQ(krige.m_samples.CalcCompositeRangeForBenches(g_krigeSettings, g_blockModel, kInputData3D), 1);
    s.LogSettings();
    // Between A and B: proportions 0.5 above both cut-offs. C alone: 1 above
    // the first, 0 above the second. Nothing within reach of the third block.
    KrigeBlock(krige, DPoint3D(20, 20, 0));
    KrigeBlock(krige, DPoint3D(60, 50, 0));
    KrigeBlock(krige, DPoint3D(90, 90, 0));
    // Class means 0.5, 1.5, 2.5: 0.5 x 0.5 + 0.5 x 2.5, then 1.5.
    ASSERT_EQ(m_estimates.size(), 2u);
    EXPECT_NEAR(m_estimates[0], 1.5, 1e-12);
    EXPECT_NEAR(m_estimates[1], 1.5, 1e-12);
    s.m_dMinBlockValue = s.m_dMaxBlockValue = s.m_dMeanBlockValue = 1.5;
    s.LogSummary();
    EXPECT_EQ(Log(), Fixture("median-indicator-run.log"));
}
