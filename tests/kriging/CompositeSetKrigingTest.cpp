#include "data/CompositeSet.h"
#include "data/InputDataType.h"

#include "data/EnvelopeSet.h"
#include "support/TempDir.h"
#include "support/core/KrigingTestSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
// Kriging extents 0 .. 10 on every axis, searched 2 beyond them (an
// unrotated sphere of radius 2), the kriged variable limited to 0 .. 100.
class KrigingSelection : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::make_unique<TempDir>();
        KrigeSettings& s = g_krigeSettings;
        s.m_dMinX = s.m_dMinY = s.m_dMinZ = 0.0;
        s.m_dMaxX = s.m_dMaxY = s.m_dMaxZ = 10.0;
        SetWideSearch(s, 2.0);
        s.m_dMinCutoff1 = 0.0;
        s.m_dMaxCutoff1 = 100.0;
        s.m_strVariable1 = "Gold";
        s.m_strVariable2 = "Silver";
        s.m_nVariable1 = 0;
        s.m_nVariable2 = 1;
        s.m_strLogFile = m_dir->File("kriging.log");
        g_blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 11, 11, 11);
    }

    // Composites with two values each; the set's extremes as the run copies them.
    void SetComposites(const std::vector<std::tuple<const char*, DPoint3D, double, double>>& composites)
    {
        m_set = CompositeSet();
        for (const auto& [pszName, position, v1, v2] : composites)
            AddTestComposite(m_set, pszName, position.m_dX, position.m_dY, position.m_dZ, {v1, v2});
        m_set.m_aAssayMax.SetSize(2);
        m_set.m_aAssayMin.SetSize(2);
        m_set.m_aAssayMax[0] = m_set.m_aAssayMax[1] = 50.0;
        m_set.m_aAssayMin[0] = m_set.m_aAssayMin[1] = 0.5;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Composite& c : m_set.m_aComposites)
            names.push_back(c.m_strName.str());
        return names;
    }

    std::string Log() const { return TempDir::Read(g_krigeSettings.m_strLogFile); }

    std::unique_ptr<TempDir> m_dir;
    CompositeSet m_set;
};

const char* const kBegin = "\n\nBEGIN SAMPLE DATA LOGGING";
const char* const kEnd = "\n\nEND SAMPLE DATA LOGGING";
} // namespace

TEST_F(KrigingSelection, EachCompositeGetsItsVerdictTheLastFailingTestWinning)
{
    g_krigeSettings.m_nSamplePrintingLevel = 2;
    SetComposites({{"Inside", DPoint3D(5, 5, 5), 10.0, 1.0},
                   {"OnTheEdge", DPoint3D(-2, 12, 5), 10.0, 1.0},
                   {"TooRich", DPoint3D(5, 5, 5), 100.5, 1.0},
                   {"FarAndRich", DPoint3D(5, 5, 12.5), 100.5, 1.0},
                   {"FarZ", DPoint3D(5, 5, -2.5), 10.0, 1.0}});
    EXPECT_EQ(m_set.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet, kInputData3D),
              1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Inside", "OnTheEdge"}));
    EXPECT_EQ(m_set.m_nNbComposites, 2);
    // From the last composite to the first, each with its verdict.
    EXPECT_EQ(Log(), std::string(kBegin) +
                         "\n  Sample:             FarZ  X:      5.00  Y:      5.00  Z:     -2.50"
                         "  Grade             Gold =    10.0000  OUTSIDE KRIGING EXTENTS"
                         "\n  Sample:       FarAndRich  X:      5.00  Y:      5.00  Z:     12.50"
                         "  Grade             Gold =   100.5000  OUTSIDE KRIGING EXTENTS"
                         "\n  Sample:          TooRich  X:      5.00  Y:      5.00  Z:      5.00"
                         "  Grade             Gold =   100.5000  OUTSIDE CUTOFF"
                         "\n  Sample:        OnTheEdge  X:     -2.00  Y:     12.00  Z:      5.00"
                         "  Grade             Gold =    10.0000  ACCEPTED"
                         "\n  Sample:           Inside  X:      5.00  Y:      5.00  Z:      5.00"
                         "  Grade             Gold =    10.0000  ACCEPTED" +
                         kEnd);
}

TEST_F(KrigingSelection, LoggingLevelsChooseTheLines)
{
    struct Case
    {
        int P;
        int D;
        std::string expected;
    };
    const std::string accepted = "\n  Sample:                A  X:      1.00  Y:      1.00  Z:      1.00"
                                 "  Grade             Gold =     3.0000";
    const std::string rejected = "\n  Sample:                B  X:     20.00  Y:      1.00  Z:      1.00"
                                 "  Grade             Gold =     3.0000";
    const Case cases[] = {
        {0, 0, ""},
        {0, 1, ""},
        {1, 0, kBegin + accepted + kEnd},
        {0, 2, kBegin + accepted + kEnd},
        {2, 0, kBegin + rejected + "  OUTSIDE KRIGING EXTENTS" + accepted + "  ACCEPTED" + kEnd},
        {0, 3, kBegin + rejected + "  OUTSIDE KRIGING EXTENTS" + accepted + "  ACCEPTED" + kEnd},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove(g_krigeSettings.m_strLogFile.str());
        g_krigeSettings.m_nSamplePrintingLevel = c.P;
        g_krigeSettings.m_nDebugLevel = c.D;
        SetComposites({{"A", DPoint3D(1, 1, 1), 3.0, 1.0}, {"B", DPoint3D(20, 1, 1), 3.0, 1.0}});
        m_set.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet, kInputData3D);
        EXPECT_EQ(Log(), c.expected) << "P " << c.P << " D " << c.D;
        EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    }
}

TEST_F(KrigingSelection, ValuesAreTransformedForTheKrigingType)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_nSamplePrintingLevel = 2;

    // Lognormal: a grade of 0 is refused, the others become their logarithms.
    s.m_nKrigingType = KrigeSettings::Lognormal;
    SetComposites({{"Zero", DPoint3D(1, 1, 1), 0.0, 1.0}, {"Rich", DPoint3D(1, 1, 1), 80.0, 1.0}});
    m_set.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet, kInputData3D);
    EXPECT_EQ(Names(), std::vector<std::string>{"Rich"});
    EXPECT_DOUBLE_EQ(m_set.m_aComposites[0].m_aValues[0], std::log(80.0));
    EXPECT_EQ(m_set.m_aAssayMax[0], 80.0);
    EXPECT_NE(Log().find("Zero  X:      1.00  Y:      1.00  Z:      1.00  Grade             Gold =     "
                         "0.0000  OUT BY LOG"),
              std::string::npos);

    // Indicator: 1 from the indicator value on, 0 below it; the extremes take the indicators.
    s.m_nKrigingType = KrigeSettings::Indicator;
    s.m_dIndicatorValue = 2.0;
    SetComposites({{"Low", DPoint3D(1, 1, 1), 1.9, 1.0}, {"AtValue", DPoint3D(1, 1, 1), 2.0, 1.0}});
    m_set.m_aAssayMin[0] = 0.5;
    m_set.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet, kInputData3D);
    EXPECT_EQ(m_set.m_aComposites[0].m_aValues[0], 0.0);
    EXPECT_EQ(m_set.m_aComposites[1].m_aValues[0], 1.0);
    EXPECT_EQ(m_set.m_aAssayMin[0], 0.0);

    // Cokriging: the second variable's limits and lines; equal limits screen nothing.
    s.m_nKrigingType = KrigeSettings::Cokriging;
    s.m_dMinCutoff1 = s.m_dMaxCutoff1 = 5.0;
    s.m_dMinCutoff2 = 0.0;
    s.m_dMaxCutoff2 = 60.0;
    std::filesystem::remove(s.m_strLogFile.str());
    SetComposites({{"Kept", DPoint3D(1, 1, 1), 500.0, 60.0}, {"Silvery", DPoint3D(1, 1, 1), 1.0, 60.5}});
    m_set.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet, kInputData3D);
    EXPECT_EQ(Names(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(m_set.m_aAssayMax[0], 500.0);
    EXPECT_EQ(m_set.m_aAssayMax[1], 60.0);
    EXPECT_EQ(Log(), std::string(kBegin) +
                         "\n  Sample:          Silvery  X:      1.00  Y:      1.00  Z:      1.00"
                         "  Grade             Gold =     1.0000  Grade           Silver =    60.5000"
                         "  OUTSIDE CUTOFF"
                         "\n  Sample:             Kept  X:      1.00  Y:      1.00  Z:      1.00"
                         "  Grade             Gold =   500.0000  Grade           Silver =    60.0000"
                         "  ACCEPTED" +
                         kEnd);
}

TEST_F(KrigingSelection, EnvelopeAndDownwardBenches)
{
    KrigeSettings& s = g_krigeSettings;
    // Blocks of size 1 centred on 0 .. 4 along X and Y; the envelope holds
    // columns 2 to 4 of rows 2 and 3 (1-based) of the bench.
    SetUpScreeningGrid();
    ASSERT_TRUE(g_envelopeSet.LoadEnvelopeL3D(ScreeningFixture("inside-columns-2-to-4.L3D"), &g_blockModel));
    s.m_nSampleScreeningType = KrigeSettings::ScreenL3DFile;
    s.m_nSamplePrintingLevel = 2;
    SetComposites({{"In", DPoint3D(2, 2, 0), 1.0, 1.0}, {"Out", DPoint3D(0, 0, 0), 1.0, 1.0}});
    m_set.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet, kInputData3D);
    EXPECT_EQ(Names(), std::vector<std::string>{"In"});
    EXPECT_EQ(m_set.m_aComposites[0].m_nEnvelope, 0);
    EXPECT_NE(Log().find("OUTSIDE SCREENING LIMITS"), std::string::npos);

    // Benches numbered downwards: the extents' Z limits swap.
    s.m_nSampleScreeningType = KrigeSettings::ScreenNone;
    g_blockModel.m_dBlockSizeZ = -1.0;
    s.m_dMinZ = 10.0;
    s.m_dMaxZ = 0.0;
    SetComposites({{"Low", DPoint3D(5, 5, -2), 1.0, 1.0},
                   {"High", DPoint3D(5, 5, 12), 1.0, 1.0},
                   {"Above", DPoint3D(5, 5, 12.01), 1.0, 1.0}});
    m_set.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet, kInputData3D);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Low", "High"}));
}

TEST_F(KrigingSelection, BenchWindowsHoldEveryCompositeTheEllipsoidCanReach)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_nMaxIZ = 9;
    Ellipsoid& e = s.m_searchEllipsoid;
    e.m_dMajorRange = 6.0;
    e.m_dIntermediateRange = 3.0;
    e.m_dMinorRange = 1.5;
    e.m_dAzimuth = 40.0;
    e.m_dDip = 30.0;
    g_blockModel.setGridA(2.0, 2.0, 2.0, 0.0, 0.0, 1.0, 1, 1, 1, 10, 10, 10);

    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-6.0, 26.0);
    for (int trial = 0; trial < 10; ++trial)
    {
        std::vector<std::tuple<const char*, DPoint3D, double, double>> composites;
        for (int i = 0; i < 60; ++i)
            composites.push_back({"DH", DPoint3D(0.0, 0.0, coordinate(random)), 1.0, 1.0});
        SetComposites(composites);
        // The ellipsoid's rotated box, computed when the windows are: composites on its edges too.
        ASSERT_EQ(m_set.CalcCompositeRangeForBenches(g_krigeSettings, g_blockModel, kInputData3D), 1);
        EXPECT_EQ(s.m_bSearchRotated, 1);
        EXPECT_EQ(m_set.m_bSortedByZ, 1);
        const double hz = e.m_dHalfExtentZ;
        const double zc3 = 3 * 2.0 + 1.0;
        m_set.m_aComposites[0].m_pos.m_dZ = zc3 - hz;
        m_set.m_aComposites[1].m_pos.m_dZ = zc3 + hz;
        m_set.m_aComposites[2].m_pos.m_dZ = zc3 + hz;
        ASSERT_EQ(m_set.CalcCompositeRangeForBenches(g_krigeSettings, g_blockModel, kInputData3D), 1);

        const INT_PTR n = m_set.m_aComposites.GetSize();
        ASSERT_EQ(m_set.m_aBenchFirst.GetSize(), 10);
        for (int iz = 0; iz <= 9; ++iz)
        {
            const double zc = iz * 2.0 + 1.0;
            // Brute force: the composites within reach, and the window's loose ends.
            INT_PTR nFirst = n - 1, nLast = n - 1;
            for (INT_PTR k = n - 1; k >= 0; --k)
                if (m_set.m_aComposites[k].m_pos.m_dZ >= zc - hz)
                    nFirst = k;
            for (INT_PTR k = n - 1; k >= nFirst; --k)
                if (m_set.m_aComposites[k].m_pos.m_dZ > zc + hz)
                    nLast = k;
            EXPECT_EQ(m_set.m_aBenchFirst[iz], nFirst) << iz;
            EXPECT_EQ(m_set.m_aBenchLast[iz], nLast) << iz;
            LONG nWithin = 0;
            for (INT_PTR k = 0; k < n; ++k)
                if (std::fabs(m_set.m_aComposites[k].m_pos.m_dZ - zc) <= hz)
                {
                    ++nWithin;
                    EXPECT_GE(k, m_set.m_aBenchFirst[iz]);
                    EXPECT_LE(k, m_set.m_aBenchLast[iz]);
                }
            // The window's loose end is no composite within reach.
            EXPECT_EQ(m_set.CountInBenchWindow(g_krigeSettings, g_blockModel, iz, kInputData3D), nWithin)
                << iz;
        }
    }
}

// A composite without elevation stands in its whole column: whatever its Z (a
// thickness here) and the bench's elevation, it is inside the kriging extents
// and within reach of every bench, and the set keeps its order.
TEST_F(KrigingSelection, WithoutElevationEveryBenchReachesEveryCompositeInItsOrder)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_nMaxIZ = 2;
    s.m_dMinZ = s.m_dMaxZ = 100.0;
    s.m_searchEllipsoid.m_dMinorRange = 0.5;
    s.m_nSamplePrintingLevel = 2;
    g_blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 100.0, 1, 1, 1, 11, 11, 3);
    const std::vector<std::string> names = {"a", "b", "c", "d"};
    for (int nKind : {kInputDataGradeThickness, kInputData2D})
    {
        SCOPED_TRACE(nKind);
        const auto z = [&](double dThickness) { return nKind == kInputData2D ? 0.0 : dThickness; };
        SetComposites({{"a", DPoint3D(1, 1, z(3.0)), 1.0, 1.0},
                       {"b", DPoint3D(2, 2, z(1.0)), 1.0, 1.0},
                       {"c", DPoint3D(3, 3, z(2.5)), 1.0, 1.0},
                       {"d", DPoint3D(4, 4, z(1.5)), 1.0, 1.0}});
        m_set.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet, nKind);
        EXPECT_EQ(Names(), names);
        ASSERT_EQ(m_set.CalcCompositeRangeForBenches(g_krigeSettings, g_blockModel, nKind), 1);
        EXPECT_EQ(Names(), names);
        ASSERT_EQ(m_set.m_aBenchFirst.GetSize(), 3);
        for (LONG iz = 0; iz < 3; ++iz)
        {
            EXPECT_EQ(m_set.m_aBenchFirst[iz], 0) << iz;
            EXPECT_EQ(m_set.m_aBenchLast[iz], 3) << iz;
            EXPECT_EQ(m_set.CountInBenchWindow(g_krigeSettings, g_blockModel, iz, nKind), 4) << iz;
        }
    }
    // The sample lines keep the stored Z.
    EXPECT_NE(Log().find("Z:      2.50  Grade             Gold =     1.0000  ACCEPTED"), std::string::npos);
}

TEST_F(KrigingSelection, FewerThanTwoCompositesGiveNoBenchWindows)
{
    SetComposites({{"Alone", DPoint3D(1, 1, 1), 1.0, 1.0}});
    m_set.m_aBenchFirst.Add(4);
    EXPECT_EQ(m_set.CalcCompositeRangeForBenches(g_krigeSettings, g_blockModel, kInputData3D), 0);
    EXPECT_EQ(m_set.m_aBenchFirst.GetSize(), 1);
}

TEST_F(KrigingSelection, RowWindowsIncludeBothEdges)
{
    // Y sorted; row 5 of blocks of 1 reaches from 3 to 7 with a search radius of 2.
    SetComposites({{"a", DPoint3D(0, 1, 0), 1, 1},
                   {"b", DPoint3D(0, 3, 0), 1, 1},
                   {"c", DPoint3D(0, 3, 0), 1, 1},
                   {"d", DPoint3D(0, 5, 0), 1, 1},
                   {"e", DPoint3D(0, 7, 0), 1, 1},
                   {"f", DPoint3D(0, 7, 0), 1, 1},
                   {"g", DPoint3D(0, 8, 0), 1, 1},
                   {"h", DPoint3D(0, 9, 0), 1, 1}});
    g_krigeSettings.m_searchEllipsoid.m_dHalfExtentY = 2.0;
    struct Case
    {
        LONG column, start, end, first, last;
    };
    const Case cases[] = {
        {5, 0, 7, 1, 6},  // both edges in, ending at the first beyond
        {5, 0, 5, 1, 5},  // cut by the bench window
        {5, 0, 99, 1, 6}, // a window beyond the set is cut to it
        {20, 0, 7, 7, 7}, // nothing within reach: the last one, for the ellipsoid test to refuse
        {5, 2, 3, 2, 3},
    };
    for (const Case& c : cases)
    {
        LONG first = -1, last = -1;
        EXPECT_EQ(m_set.CalcCompositeRangeForColumn(g_krigeSettings, g_blockModel, c.column, c.start, c.end,
                                                    first, last),
                  1);
        EXPECT_EQ(first, c.first) << c.column << " " << c.start << " " << c.end;
        EXPECT_EQ(last, c.last) << c.column << " " << c.start << " " << c.end;
    }
}
