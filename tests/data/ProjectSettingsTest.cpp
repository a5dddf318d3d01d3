#include "data/ProjectSettings.h"

#include "support/core/ProjectSettingsTestRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace
{
struct TestView : ViewHandle
{
};
TestView g_testView;

// The environment, the view's and the project's flags, the data kind and the
// two counts unlike their defaults (PopulateProjectSettings sets every
// archived field).
void SetStateFlagsAndEnvironment(ProjectSettings& p)
{
    p.m_strWorkingDirectory = "/work";
    p.m_pView = &g_testView;
    p.m_nDocumentVersion = 1007;
    p.m_bUpdateZoomLevel = 1;
    p.m_bDirectionsDialogOpen = p.m_bVariogramDisplayDialogOpen = p.m_bModellingDialogOpen = 1;
    p.m_bGraphPropertiesDialogOpen = p.m_bScattergramPropertiesDialogOpen =
        p.m_bHistogramPropertiesDialogOpen = 1;
    p.m_bGraphToolbarVisible = p.m_bViewToolbarVisible = 0;
    p.m_bExtentsDialogOpen = 1;
    p.m_bRefillGraphTypeCombo = p.m_bRefillAssayCombo = p.m_bRefillVarioCombo = 0;
    p.m_strReserved = "kept";
    p.m_bProjectOpen = p.m_bSettingsDefined = p.m_bCompositesLoaded = 1;
    p.m_bVariogramsCalculated = p.m_bHistogramsCalculated = p.m_bScattergramsCalculated = 1;
    p.m_bUseMaxDx = p.m_bUseMaxDy = p.m_bUseMaxDz = 1;
    p.m_bZoomExtentsValid = 1;
    p.m_nInputDataType = 2;
    p.m_nNbAssays = 3;
    p.m_nNbDirections = 4;
}

struct Flags
{
    int dialogs, toolbars, extents, refill, zoomValid, projectOpen, settings, loaded, results, useMax;
};

Flags FlagsOf(const ProjectSettings& p)
{
    return {p.m_bDirectionsDialogOpen + p.m_bVariogramDisplayDialogOpen + p.m_bModellingDialogOpen +
                p.m_bGraphPropertiesDialogOpen + p.m_bScattergramPropertiesDialogOpen +
                p.m_bHistogramPropertiesDialogOpen,
            p.m_bGraphToolbarVisible + p.m_bViewToolbarVisible,
            p.m_bExtentsDialogOpen,
            p.m_bRefillGraphTypeCombo + p.m_bRefillAssayCombo + p.m_bRefillVarioCombo,
            p.m_bZoomExtentsValid,
            p.m_bProjectOpen,
            p.m_bSettingsDefined,
            p.m_bCompositesLoaded,
            p.m_bVariogramsCalculated + p.m_bHistogramsCalculated + p.m_bScattergramsCalculated,
            p.m_bUseMaxDx + p.m_bUseMaxDy + p.m_bUseMaxDz};
}

void ExpectFlags(const ProjectSettings& p, const Flags& expected)
{
    const Flags actual = FlagsOf(p);
    EXPECT_EQ(actual.dialogs, expected.dialogs);
    EXPECT_EQ(actual.toolbars, expected.toolbars);
    EXPECT_EQ(actual.extents, expected.extents);
    EXPECT_EQ(actual.refill, expected.refill);
    EXPECT_EQ(actual.zoomValid, expected.zoomValid);
    EXPECT_EQ(actual.projectOpen, expected.projectOpen);
    EXPECT_EQ(actual.settings, expected.settings);
    EXPECT_EQ(actual.loaded, expected.loaded);
    EXPECT_EQ(actual.results, expected.results);
    EXPECT_EQ(actual.useMax, expected.useMax);
}

constexpr Flags kNewRecord{0, 2, 0, 3, 0, 0, 0, 0, 0, 0};
// What copies carry of SetStateFlagsAndEnvironment: all but the refill and zoom-extents flags.
constexpr Flags kCopied{6, 0, 1, 3, 0, 1, 1, 1, 3, 3};
} // namespace

TEST(ProjectSettings, NewRecordHasTheDefaultsAndTheCurrentDirectory)
{
    const ProjectSettings p;
    ExpectFlags(p, kNewRecord);
    EXPECT_EQ(p.m_nDocumentVersion, 0);
    EXPECT_EQ(p.m_bUpdateZoomLevel, 0);
    EXPECT_EQ(p.m_pView, nullptr);
    EXPECT_TRUE(p.m_strReserved.IsEmpty());
    EXPECT_EQ(p.m_nInputDataType + p.m_nNbAssays + p.m_nNbDirections, 0);
    EXPECT_EQ(p.m_strWorkingDirectory, CString(std::filesystem::current_path().string()));
}

TEST(ProjectSettings, ResetToDefaultsKeepsTheEnvironmentAndZoomRequest)
{
    ProjectSettings p;
    SetStateFlagsAndEnvironment(p);
    p.ResetToDefaults();
    ExpectFlags(p, kNewRecord);
    EXPECT_TRUE(p.m_strReserved.IsEmpty());
    EXPECT_EQ(p.m_nInputDataType + p.m_nNbAssays + p.m_nNbDirections, 0);
    EXPECT_EQ(p.m_strWorkingDirectory, "/work");
    EXPECT_EQ(p.m_pView, &g_testView);
    EXPECT_EQ(p.m_nDocumentVersion, 1007);
    EXPECT_EQ(p.m_bUpdateZoomLevel, 1);
}

TEST(ProjectSettings, AssignmentCopiesStateButNotEnvironmentOrViewRefresh)
{
    ProjectSettings source;
    SetStateFlagsAndEnvironment(source);
    ProjectSettings target;
    target.m_strWorkingDirectory = "/mine";
    target.m_nDocumentVersion = 1014;
    target = source;
    ExpectFlags(target, kCopied);
    EXPECT_EQ(target.m_strReserved, "kept");
    EXPECT_EQ(target.m_nInputDataType, 2);
    EXPECT_EQ(target.m_nNbAssays, 3);
    EXPECT_EQ(target.m_nNbDirections, 4);
    EXPECT_EQ(target.m_strWorkingDirectory, "/mine");
    EXPECT_EQ(target.m_nDocumentVersion, 1014);
    EXPECT_EQ(target.m_pView, nullptr);
    EXPECT_EQ(target.m_bUpdateZoomLevel, 0);

    ProjectSettings settingsCopy;
    settingsCopy.CopySettingsData(source);
    ExpectFlags(settingsCopy, kCopied);
    EXPECT_EQ(settingsCopy.m_nNbAssays, 3);
}

TEST(ProjectSettings, CopyConstructorLeavesTheEnvironmentEmpty)
{
    ProjectSettings source;
    SetStateFlagsAndEnvironment(source);
    const ProjectSettings copy(source);
    ExpectFlags(copy, kCopied);
    EXPECT_TRUE(copy.m_strWorkingDirectory.IsEmpty());
    EXPECT_EQ(copy.m_nDocumentVersion, 0);
    EXPECT_EQ(copy.m_pView, nullptr);
}

TEST(ProjectSettings, ClearSettingsEmptiesResultsAndClosesDialogs)
{
    ProjectSettings p;
    SetStateFlagsAndEnvironment(p);
    p.ClearSettings();
    ExpectFlags(p, {0, 2, 0, 3, 0, 1, 1, 0, 0, 3});
    EXPECT_EQ(p.m_nNbAssays, 3);
    EXPECT_EQ(p.m_nNbDirections, 4);
    EXPECT_EQ(p.m_strReserved, "kept");
}

namespace
{
struct ExpectedLayout
{
    const char* names[3];
    LONG positions[3];
    LONG length;
};

constexpr ExpectedLayout kBlockLayout{{"IX (Column)", "IY (Row)", "IZ (Bench)"}, {1, 4, 7}, 3};
constexpr ExpectedLayout kDigLayout{{"X Coordinate", "Y Coordinate", "Z Coordinate"}, {2, 12, 22}, 10};

void ExpectLayout(const ColumnLayout& layout, const ExpectedLayout& expected)
{
    ASSERT_EQ(layout.m_astrNames.GetSize(), 3);
    ASSERT_EQ(layout.m_anPositions.GetSize(), 3);
    ASSERT_EQ(layout.m_anLengths.GetSize(), 3);
    ASSERT_EQ(layout.m_anDecimals.GetSize(), 3);
    for (INT_PTR i = 0; i < 3; ++i)
    {
        EXPECT_EQ(layout.m_astrNames[i], expected.names[i]);
        EXPECT_EQ(layout.m_anPositions[i], expected.positions[i]);
        EXPECT_EQ(layout.m_anLengths[i], expected.length);
        EXPECT_EQ(layout.m_anDecimals[i], 0);
    }
}

bool SameFont(const LOGFONT& a, const LOGFONT& b)
{
    return std::memcmp(&a, &b, sizeof(LOGFONT)) == 0;
}

// The screen's font as the view records it, with bytes after its face's end.
LOGFONT ScreenFont()
{
    return TestFont(-13, "DejaVu Sans Mono", 0x5A);
}

// font is the screen's font with the graph's height, width 0, weight 400 and face:
// only the face and its terminating zero replace the screen font's face bytes.
void ExpectGraphFont(const LOGFONT& font, const LOGFONT& screen, LONG height, const char* face)
{
    LOGFONT expected = screen;
    expected.lfHeight = height;
    expected.lfWidth = 0;
    expected.lfWeight = 400;
    std::memcpy(expected.lfFaceName, face, std::strlen(face) + 1);
    EXPECT_TRUE(SameFont(font, expected)) << "face " << font.lfFaceName << ", height " << font.lfHeight;
}

void ExpectDirectionColours(const ProjectSettings& p)
{
    const COLORREF expected[7] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00, 0xFF00FF};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(p.m_acrDirectionColours[i], expected[i]) << i;
}
} // namespace

TEST(ProjectSettingsDefaults, NewRecordHasItsDefaultAppearanceLimitsAndLayouts)
{
    const ProjectSettings p;
    EXPECT_EQ(p.m_nGraphKind, 3);
    EXPECT_EQ(p.m_nModellingComponent, -1);
    EXPECT_EQ(p.m_dReserved, 1.0);
    EXPECT_EQ(p.m_dZoomMinX, 1e38);
    EXPECT_EQ(p.m_dZoomMaxX, -1e38);
    EXPECT_EQ(p.m_dZoomMinY, 1e38);
    EXPECT_EQ(p.m_dZoomMaxY, -1e38);
    for (double limit : {p.m_dExportMinX, p.m_dExportMinY, p.m_dExportMinZ})
        EXPECT_EQ(limit, -10000.0);
    for (double limit : {p.m_dExportMaxX, p.m_dExportMaxY, p.m_dExportMaxZ})
        EXPECT_EQ(limit, 10000.0);
    for (double limit : {p.m_dVarioMinX, p.m_dVarioMinY, p.m_dVarioMinZ})
        EXPECT_EQ(limit, -1e38);
    for (double limit : {p.m_dVarioMaxX, p.m_dVarioMaxY, p.m_dVarioMaxZ})
        EXPECT_EQ(limit, 1e38);
    EXPECT_EQ(p.m_dCellSizeX + p.m_dCellSizeY + p.m_dCellSizeZ, 3000.0);
    EXPECT_EQ(p.m_dMaxDx + p.m_dMaxDy + p.m_dMaxDz, 3.0);
    EXPECT_TRUE(p.m_strGraphTitle.IsEmpty());
    EXPECT_EQ(p.m_strXAxisTitle, "Distance");
    EXPECT_EQ(p.m_strYAxisTitle, "Gamma");
    EXPECT_EQ(p.m_crBackground, 0xFFFFFFu);
    EXPECT_EQ(p.m_crTitle | p.m_crAxisText | p.m_crPointLabels | p.m_crLegend | p.m_crAxes, 0u);
    ExpectDirectionColours(p);
    EXPECT_EQ(p.m_bGridLines, 1);
    EXPECT_EQ(p.m_bLegend, 0);

    ExpectLayout(p.m_screeningBlockLayout, kBlockLayout);
    ExpectLayout(p.m_exportBlockLayout, kBlockLayout);
    ExpectLayout(p.m_screeningDigLayout, kDigLayout);
    ExpectLayout(p.m_exportDigLayout, kDigLayout);
    EXPECT_TRUE(p.m_exportColumnLayout.m_astrNames.IsEmpty());
    EXPECT_TRUE(p.m_exportColumnLayout.m_anDecimals.IsEmpty());
    EXPECT_TRUE(p.m_aAssays.IsEmpty());
    EXPECT_TRUE(p.m_aModelVariograms.IsEmpty());
}

TEST(ProjectSettingsDefaults, FontsStartFromTheScreenFontAtConstructionAndAtReset)
{
    // Before the view has drawn, the screen's font is all zeros.
    const LOGFONT zeros{};
    {
        const ProjectSettings p;
        ExpectGraphFont(p.m_lfAxis, zeros, 100, "Courier New");
        ExpectGraphFont(p.m_lfTitle, zeros, 200, "Veltrix");
        ExpectGraphFont(p.m_lfLegend, zeros, 100, "Courier New");
        ExpectGraphFont(p.m_lfPointLabels, zeros, 100, "Courier New");
    }

    g_defaultLogFont = ScreenFont();
    ProjectSettings p;
    ExpectGraphFont(p.m_lfTitle, ScreenFont(), 200, "Veltrix");

    // A reset takes the screen's font of its own time, and the title's face becomes the text face.
    PopulateProjectSettings(p);
    g_defaultLogFont.lfItalic = 0;
    g_defaultLogFont.lfWidth = 11;
    const LOGFONT screenAtReset = g_defaultLogFont;
    p.ResetToDefaults();
    ExpectGraphFont(p.m_lfAxis, screenAtReset, 100, "Courier New");
    ExpectGraphFont(p.m_lfTitle, screenAtReset, 200, "Courier New");
    ExpectGraphFont(p.m_lfLegend, screenAtReset, 100, "Courier New");
    ExpectGraphFont(p.m_lfPointLabels, screenAtReset, 100, "Courier New");
    for (const LOGFONT* font : {&p.m_lfAxis, &p.m_lfTitle, &p.m_lfLegend, &p.m_lfPointLabels})
        EXPECT_EQ(font->lfWidth, 0);
}

TEST(ProjectSettingsDefaults, ResetEmptiesTheProjectAndKeepsLayoutsAndEnvironment)
{
    ProjectSettings p;
    PopulateProjectSettings(p);
    p.m_strWorkingDirectory = "/projects";
    p.m_nDocumentVersion = 1011;
    p.m_bUpdateZoomLevel = 1;
    p.m_bRefillAssayCombo = 0;
    p.m_bZoomExtentsValid = 1;
    p.m_acrDirectionColours[3] = RGB(9, 9, 9);
    const ProjectSettings before(p);

    p.ResetToDefaults();

    for (double limit : {p.m_dExportMinX, p.m_dExportMinY, p.m_dExportMinZ})
        EXPECT_EQ(limit, -1e38);
    for (double limit : {p.m_dExportMaxX, p.m_dExportMaxY, p.m_dExportMaxZ})
        EXPECT_EQ(limit, 1e38);
    EXPECT_EQ(p.m_strWorkingDirectory, "/projects");
    EXPECT_EQ(p.m_nDocumentVersion, 1011);
    EXPECT_EQ(p.m_bUpdateZoomLevel, 1);
    EXPECT_EQ(p.m_bRefillAssayCombo, 1);
    EXPECT_EQ(p.m_bZoomExtentsValid, 0);
    ExpectDirectionColours(p);

    // The five layouts stay as the user left them.
    EXPECT_EQ(p.m_screeningBlockLayout, before.m_screeningBlockLayout);
    EXPECT_EQ(p.m_screeningBlockLayout.m_anPositions[0], 5);
    EXPECT_EQ(p.m_screeningDigLayout, before.m_screeningDigLayout);
    EXPECT_EQ(p.m_exportBlockLayout, before.m_exportBlockLayout);
    EXPECT_EQ(p.m_exportDigLayout, before.m_exportDigLayout);
    EXPECT_EQ(p.m_exportColumnLayout, before.m_exportColumnLayout);

    // Everything else is as in a new record whose title font uses the text face.
    ProjectSettings expected;
    expected.m_dExportMinX = expected.m_dExportMinY = expected.m_dExportMinZ = -1e38;
    expected.m_dExportMaxX = expected.m_dExportMaxY = expected.m_dExportMaxZ = 1e38;
    std::strcpy(expected.m_lfTitle.lfFaceName, "Courier New");
    expected.m_screeningBlockLayout = p.m_screeningBlockLayout;
    expected.m_screeningDigLayout = p.m_screeningDigLayout;
    expected.m_exportBlockLayout = p.m_exportBlockLayout;
    expected.m_exportDigLayout = p.m_exportDigLayout;
    expected.m_exportColumnLayout = p.m_exportColumnLayout;
    EXPECT_EQ(StoredSettings(p), StoredSettings(expected));
}

TEST(ProjectSettingsCopy, SettingsCopyLeavesTheStoredResultsWhereAssignmentReplacesThem)
{
    ProjectSettings source;
    PopulateProjectSettings(source);
    source.m_aSavedVariograms.Add(TestModel("Second", 2.0));

    ProjectSettings target;
    target.m_aSavedVariograms.Add(TestModel("Own", 9.0));
    target.m_aSavedDirections.Add(TestDirection("Own", 1));
    target.m_aCells.SetSize(5);
    target.m_aModelVariograms.SetSize(1);
    target.m_aAssays.Add(TestAssay("Old", 4.0));
    target.m_aAssays.Add(TestAssay("Older", 5.0));

    ProjectSettings settingsCopy(target);
    settingsCopy.m_aAssays[0].m_bInVariogramRun = 1;
    settingsCopy.CopySettingsData(source);
    ASSERT_EQ(settingsCopy.m_aSavedVariograms.GetSize(), 1);
    EXPECT_EQ(settingsCopy.m_aSavedVariograms[0].m_strName, "Own");
    ASSERT_EQ(settingsCopy.m_aSavedDirections.GetSize(), 1);
    EXPECT_EQ(settingsCopy.m_aSavedDirections[0].m_strName, "Own");
    EXPECT_EQ(settingsCopy.m_aCells.GetSize(), 5);
    EXPECT_EQ(settingsCopy.m_aModelVariograms.GetSize(), 1);
    // The assays are assigned in place: the run flag of an existing record stays.
    ASSERT_EQ(settingsCopy.m_aAssays.GetSize(), 2);
    EXPECT_EQ(settingsCopy.m_aAssays[0].m_strName, "Au");
    EXPECT_EQ(settingsCopy.m_aAssays[0].m_bInVariogramRun, 1);
    EXPECT_EQ(settingsCopy.m_aAssays[1].m_strName, "Ag");
    ASSERT_EQ(settingsCopy.m_aDirections.GetSize(), 1);
    EXPECT_EQ(settingsCopy.m_aDirections[0].m_strName, "N45E");
    // An external set comes with the file chosen for it.
    EXPECT_EQ(settingsCopy.m_aDistributionComposites[1].m_pFlatFile->getFullPath(), "/data/external.csv");

    // With the four stored lists made equal, the settings copy carries every archived field.
    settingsCopy.m_aSavedVariograms = source.m_aSavedVariograms;
    settingsCopy.m_aSavedDirections = source.m_aSavedDirections;
    settingsCopy.m_aCells = source.m_aCells;
    settingsCopy.m_aModelVariograms = source.m_aModelVariograms;
    EXPECT_EQ(StoredSettings(settingsCopy), StoredSettings(source));

    ProjectSettings assigned(target);
    assigned.m_aAssays[0].m_bInVariogramRun = 1;
    assigned = source;
    EXPECT_EQ(assigned.m_aSavedVariograms.GetSize(), 2);
    EXPECT_EQ(assigned.m_aAssays[0].m_bInVariogramRun, 0);
    EXPECT_EQ(StoredSettings(assigned), StoredSettings(source));
}

TEST(ProjectSettingsCopy, CopiesKeepTheirOwnDirectionColoursAndEnvironment)
{
    ProjectSettings source;
    PopulateProjectSettings(source);
    source.m_acrDirectionColours[0] = RGB(1, 1, 1);
    source.m_nDocumentVersion = 1005;

    ProjectSettings target;
    target.m_strWorkingDirectory = "/mine";
    target.m_nDocumentVersion = 1014;
    target = source;
    ExpectDirectionColours(target);
    EXPECT_EQ(target.m_strWorkingDirectory, "/mine");
    EXPECT_EQ(target.m_nDocumentVersion, 1014);

    const ProjectSettings copy(source);
    ExpectDirectionColours(copy);
    EXPECT_TRUE(SameFont(copy.m_lfTitle, source.m_lfTitle));
    EXPECT_EQ(copy.m_nDocumentVersion, 0);
}

TEST(ProjectSettingsClear, ClearKeepsSettingsAndEmptiesTheStoredResults)
{
    ProjectSettings p;
    PopulateProjectSettings(p);
    // A direction beyond those in use keeps its results.
    p.m_aDirections.Add(TestDirection("Spare", 2));

    p.ClearSettings();

    EXPECT_EQ(p.m_bProjectOpen, 1);
    EXPECT_EQ(p.m_bSettingsDefined, 1);
    EXPECT_EQ(p.m_bCompositesLoaded + p.m_bVariogramsCalculated + p.m_bHistogramsCalculated +
                  p.m_bScattergramsCalculated,
              0);
    ASSERT_EQ(p.m_aAssays.GetSize(), 2);
    EXPECT_EQ(p.m_aAssays[1].m_strName, "Ag");
    ASSERT_EQ(p.m_aDirections.GetSize(), 2);
    EXPECT_EQ(p.m_aDirections[0].m_strName, "N45E");
    EXPECT_EQ(p.m_aDirections[0].m_dAzimuth, 45.0);
    EXPECT_EQ(p.m_aDirections[0].m_aColour.GetSize(), 2);
    EXPECT_TRUE(p.m_aDirections[0].m_aNbPairs.IsEmpty());
    EXPECT_TRUE(p.m_aDirections[0].m_aGraphPoints.IsEmpty());
    EXPECT_EQ(p.m_aDirections[1].m_aNbPairs.GetSize(), 2);
    EXPECT_TRUE(p.m_aSavedDirections.IsEmpty());
    EXPECT_TRUE(p.m_aModelVariograms.IsEmpty());
    EXPECT_TRUE(p.m_aSavedVariograms.IsEmpty());
    EXPECT_TRUE(p.m_aCells.IsEmpty());
    EXPECT_EQ(p.m_strGraphTitle, "Gold");
    EXPECT_EQ(p.m_aAssayMaxLimits.GetSize(), 2);

    // One cleared external distribution per assay.
    ASSERT_EQ(p.m_aUseExternalDistribution.GetSize(), 2);
    ASSERT_EQ(p.m_aDistributionComposites.GetSize(), 2);
    EXPECT_EQ(p.m_aUseExternalDistribution[1], 0);
    EXPECT_TRUE(p.m_aDistributionComposites[1].m_aComposites.IsEmpty());
}

TEST(ProjectSettingsClear, ClearedProjectSavesAndLoadsBack)
{
    ProjectSettings p;
    PopulateProjectSettings(p);
    p.ClearSettings();
    const std::vector<BYTE> bytes = StoredSettings(p);

    ProjectSettings loaded;
    loaded.m_nDocumentVersion = kCurrentDocumentVersion;
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_nNbAssays, 2);
    EXPECT_EQ(loaded.m_aUseExternalDistribution.GetSize(), 2);
    EXPECT_EQ(StoredSettings(loaded), bytes);
}
