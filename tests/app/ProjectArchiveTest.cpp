#include "app/ProjectArchive.h"
#include "app/ProjectReset.h"
#include "app/ProjectSnapshot.h"
#include "support/TestGlobals.h"
#include "support/app/RichProject.h"
#include "support/core/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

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
