#include "app/ProjectArchive.h"
#include "app/ProjectReset.h"
#include "app/ProjectSnapshot.h"
#include "support/TestGlobals.h"
#include "support/app/RichProject.h"
#include "support/core/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

namespace
{
void LoadIntoResetProject(CArchive& ar)
{
    ResetProjectGlobalsForLoading();
    SerializeProject(ar);
}
} // namespace

TEST(ProjectArchive, StartsWithVersion1014AndLoadsBackToTheSameBytes)
{
    BuildRichProject();
    const std::vector<BYTE> image = ProjectImage();
    ASSERT_GE(image.size(), 4u);
    EXPECT_EQ(std::vector<BYTE>(image.begin(), image.begin() + 4),
              (std::vector<BYTE>{0xF6, 0x03, 0x00, 0x00}));

    ResetTestGlobals();
    LoadAll(image, [](CArchive& ar) { LoadIntoResetProject(ar); });
    EXPECT_EQ(g_projectSettings.m_nDocumentVersion, 1014);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 3);
    EXPECT_EQ(g_krigeSettings.m_aVariograms[0].GetSize(), 1);
    EXPECT_EQ(ProjectImage(), image);
}

TEST(ProjectArchive, LoadingAsksForANewGraphWindowAndNewCombos)
{
    BuildRichProject();
    const std::vector<BYTE> image = ProjectImage();
    g_projectSettings.m_bZoomExtentsValid = 1;
    g_projectSettings.m_bRefillAssayCombo = g_projectSettings.m_bRefillGraphTypeCombo = 0;
    g_projectSettings.m_bRefillVarioCombo = 0;
    LoadAll(image, [](CArchive& ar) { SerializeProject(ar); });
    EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 0);
    EXPECT_EQ(g_projectSettings.m_bRefillAssayCombo, 1);
    EXPECT_EQ(g_projectSettings.m_bRefillGraphTypeCombo, 1);
    EXPECT_EQ(g_projectSettings.m_bRefillVarioCombo, 1);
}

TEST(ProjectArchive, EveryTruncationAndALaterVersionThrowArchiveException)
{
    BuildRichProject();
    std::vector<BYTE> image = ProjectImage();
    ExpectEveryTruncationThrows(image, [](CArchive& ar) { LoadIntoResetProject(ar); });

    image[0] = 0xF7; // 1015
    CArchive ar(image.data(), image.size());
    EXPECT_THROW(LoadIntoResetProject(ar), CArchiveException);
}

TEST(ProjectArchive, RandomBytesThrowArchiveException)
{
    std::mt19937 random(20240611);
    for (int nFile = 0; nFile < 200; ++nFile)
    {
        std::vector<BYTE> bytes(64 + random() % 4096);
        for (BYTE& byte : bytes)
            byte = static_cast<BYTE>(random());
        // Versions at or below the current one reach the parts.
        if (nFile % 2 == 0)
            bytes[3] = 0x00;
        CArchive ar(bytes.data(), bytes.size());
        EXPECT_THROW(LoadIntoResetProject(ar), CArchiveException) << "file " << nFile;
    }
}

TEST(ProjectSnapshot, RestoresTheProjectAndWhatTheDocumentDoesNotHold)
{
    BuildRichProject();
    g_projectSettings.m_nDocumentVersion = 1008;
    g_krigeSettings.m_bKrigingDone = 1;
    g_envelopeSet.CreateDefaultL3D(&g_blockModel);
    g_projectSettings.m_bRefillGraphTypeCombo = g_projectSettings.m_bRefillAssayCombo = 0;
    g_projectSettings.m_bRefillVarioCombo = 0;
    g_projectSettings.m_bZoomExtentsValid = 1;
    g_projectSettings.m_bUpdateZoomLevel = 1;
    const std::vector<BYTE> image = ProjectImage();
    const ProjectSnapshot snapshot;

    ResetProjectGlobalsForLoading();
    g_projectSettings.m_nDocumentVersion = 1014;
    g_krigeSettings.m_bKrigingDone = 0;
    snapshot.Restore();

    EXPECT_EQ(ProjectImage(), image);
    EXPECT_EQ(g_projectSettings.m_nDocumentVersion, 1008);
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 1);
    EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 1);
    // The project put back asks for no new graph lists.
    EXPECT_EQ(g_projectSettings.m_bRefillGraphTypeCombo + g_projectSettings.m_bRefillAssayCombo +
                  g_projectSettings.m_bRefillVarioCombo,
              0);
    // Nor a new graph window: the one shown and the stored one it waits for stand.
    EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 1);
    EXPECT_EQ(g_projectSettings.m_bUpdateZoomLevel, 1);
}

TEST(ProjectArchive, AssayCountThatDisagreesWithTheAssaysIsRefused)
{
    BuildRichProject();
    const size_t nSettingsEnd = 4 + StoredSettings(g_projectSettings).size();
    std::vector<BYTE> image = ProjectImage();
    // The assay count follows the version, nine flags, the reserved text
    // "reserved", seven flags and the input data type. One assay more than
    // the list holds, and the external-distribution flag that it reads last.
    const size_t nAssayCountAt = 4 + 9 * 4 + (1 + 8) + 7 * 4 + 4;
    ASSERT_EQ(image[nAssayCountAt], 2);
    image[nAssayCountAt] = 3;
    image.insert(image.begin() + static_cast<std::ptrdiff_t>(nSettingsEnd), 4, 0);
    CArchive ar(image.data(), image.size());
    EXPECT_THROW(LoadIntoResetProject(ar), CArchiveException);
}

namespace
{
// A number of the project that the runs compute with, in each record that holds one.
struct FiniteNumber
{
    const char* pszWhere;
    std::function<double&()> number;
};

CSimulationSettings& SimulationSettings()
{
    return *g_simulationWrapper.m_pSettings;
}

const FiniteNumber kFiniteNumbers[] = {
    {"composite X", []() -> double& { return g_compositeSet.m_aComposites[0].m_pos.m_dX; }},
    {"composite Y", []() -> double& { return g_compositeSet.m_aComposites[1].m_pos.m_dY; }},
    {"composite Z", []() -> double& { return g_compositeSet.m_aComposites[2].m_pos.m_dZ; }},
    {"assay value", []() -> double& { return g_compositeSet.m_aComposites[1].m_aValues[0]; }},
    {"logarithm", []() -> double& { return g_compositeSet.m_aComposites[0].m_aLogs[1]; }},
    {"data extent", []() -> double& { return g_compositeSet.m_dMaxY; }},
    {"assay maximum", []() -> double& { return g_compositeSet.m_aAssayMax[1]; }},
    {"external distribution X",
     []() -> double& { return g_projectSettings.m_aDistributionComposites[1].m_aComposites[0].m_pos.m_dX; }},
    {"simulated distribution value",
     []() -> double&
     { return g_simulationWrapper.m_pDistributionComposites->m_aComposites[0].m_aValues[1]; }},
    {"variogram screening extent", []() -> double& { return g_projectSettings.m_dVarioMinX; }},
    {"export extent", []() -> double& { return g_projectSettings.m_dExportMaxZ; }},
    {"relative-variogram cell size", []() -> double& { return g_projectSettings.m_dCellSizeY; }},
    {"pair distance limit", []() -> double& { return g_projectSettings.m_dMaxDz; }},
    {"export assay limit", []() -> double& { return g_projectSettings.m_aAssayMaxLimits[1]; }},
    {"missing value", []() -> double& { return g_projectSettings.m_aAssays[1].m_dMissingValue; }},
    {"variogram value limit", []() -> double& { return g_projectSettings.m_aAssays[0].m_dVarioMaxValue; }},
    {"histogram value limit", []() -> double& { return g_projectSettings.m_aAssays[1].m_dHistMinValue; }},
    {"scattergram value limit", []() -> double& { return g_projectSettings.m_aAssays[0].m_dScatMaxValue; }},
    {"histogram screening extent", []() -> double& { return g_histogramSettings.m_dMinX; }},
    {"scattergram screening extent", []() -> double& { return g_correlationSettings.m_dMaxZ; }},
    {"block grid origin", []() -> double& { return g_blockModel.m_dOriginZ; }},
    {"kriging grid origin", []() -> double& { return g_krigeSettings.m_dOriginX; }},
    {"kriged area", []() -> double& { return g_krigeSettings.m_dMaxY; }},
    {"kriging value limit", []() -> double& { return g_krigeSettings.m_dMinCutoff1; }},
    {"cokriging value limit", []() -> double& { return g_krigeSettings.m_dMaxCutoff2; }},
    {"node grid origin", []() -> double& { return SimulationSettings().m_simulationGrid.m_dOriginY; }},
    {"node size", []() -> double& { return SimulationSettings().m_simulationGrid.m_dBlockSizeX; }},
    {"reblocking size", []() -> double& { return SimulationSettings().m_reblockGrid.m_dBlockSizeZ; }},
    {"simulated value limit", []() -> double& { return SimulationSettings().m_dMinValue; }},
    {"simulated variable limit", []() -> double& { return SimulationSettings().m_dVariableMax; }},
};

// The document image of the rich project with one number set to a value.
std::vector<BYTE> RichProjectImageWith(const FiniteNumber& number, double dValue)
{
    ResetTestGlobals();
    BuildRichProject();
    number.number() = dValue;
    return ProjectImage();
}
} // namespace

TEST(ProjectArchive, NumberThatIsNotFiniteWhereRunsNeedOneIsRefusedNamingTheFile)
{
    const double dInfinity = std::numeric_limits<double>::infinity();
    for (const FiniteNumber& number : kFiniteNumbers)
        for (const double dValue : {std::numeric_limits<double>::quiet_NaN(), dInfinity, -dInfinity})
        {
            SCOPED_TRACE(testing::Message() << number.pszWhere << " " << dValue);
            const std::vector<BYTE> image = RichProjectImageWith(number, dValue);
            ResetTestGlobals();
            CArchive ar(image.data(), image.size());
            ar.SetFileName("/data/damaged.vtd");
            try
            {
                LoadIntoResetProject(ar);
                ADD_FAILURE() << "loaded";
            }
            catch (const CArchiveException& e)
            {
                EXPECT_EQ(e.m_strFileName, "/data/damaged.vtd");
            }
        }
}

TEST(ProjectArchive, MissingValuesAndUnsetExtentsAreNumbersThatLoad)
{
    for (const FiniteNumber& number : kFiniteNumbers)
        for (const double dValue : {-999.0, -999999999.0, -1e38, 1e38})
        {
            SCOPED_TRACE(testing::Message() << number.pszWhere << " " << dValue);
            const std::vector<BYTE> image = RichProjectImageWith(number, dValue);
            ResetTestGlobals();
            LoadAll(image, [](CArchive& ar) { LoadIntoResetProject(ar); });
            EXPECT_EQ(number.number(), dValue);
            EXPECT_EQ(ProjectImage(), image);
        }
}
