#include "data/ProjectSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Every flag and count of the record with a value unlike its default.
void SetEveryField(ProjectSettings& p)
{
    p.m_strWorkingDirectory = "/work";
    p.m_pView = reinterpret_cast<CVeltrixView*>(&p);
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
// What copies carry of SetEveryField: all but the refill and zoom-extents flags.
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
    SetEveryField(p);
    p.ResetToDefaults();
    ExpectFlags(p, kNewRecord);
    EXPECT_TRUE(p.m_strReserved.IsEmpty());
    EXPECT_EQ(p.m_nInputDataType + p.m_nNbAssays + p.m_nNbDirections, 0);
    EXPECT_EQ(p.m_strWorkingDirectory, "/work");
    EXPECT_EQ(p.m_pView, reinterpret_cast<CVeltrixView*>(&p));
    EXPECT_EQ(p.m_nDocumentVersion, 1007);
    EXPECT_EQ(p.m_bUpdateZoomLevel, 1);
}

TEST(ProjectSettings, AssignmentCopiesStateButNotEnvironmentOrViewRefresh)
{
    ProjectSettings source;
    SetEveryField(source);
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
    SetEveryField(source);
    const ProjectSettings copy(source);
    ExpectFlags(copy, kCopied);
    EXPECT_TRUE(copy.m_strWorkingDirectory.IsEmpty());
    EXPECT_EQ(copy.m_nDocumentVersion, 0);
    EXPECT_EQ(copy.m_pView, nullptr);
}

TEST(ProjectSettings, ClearSettingsEmptiesResultsAndClosesDialogs)
{
    ProjectSettings p;
    SetEveryField(p);
    p.ClearSettings();
    ExpectFlags(p, {0, 2, 0, 3, 0, 1, 1, 0, 0, 3});
    EXPECT_EQ(p.m_nNbAssays, 3);
    EXPECT_EQ(p.m_nNbDirections, 4);
    EXPECT_EQ(p.m_strReserved, "kept");
}
