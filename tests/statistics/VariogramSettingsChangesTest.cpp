#include "statistics/VariogramSettingsChanges.h"

#include "data/ProjectSettings.h"
#include "support/core/ScreeningTestProject.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Graph points of every kind and assay, and one marked table entry per lag.
Direction ShapedDirection(const char* pszName, LONG nNbLags, LONG nNbAssays)
{
    Direction direction(nNbAssays);
    direction.m_strName = pszName;
    direction.m_nNbLags = nNbLags;
    direction.ShapeForSettings(nNbAssays);
    for (LONG lag = 0; lag < nNbLags; ++lag)
        direction.m_aNbPairs[lag][0] = 100 + lag;
    return direction;
}

// Two assays and directions "N" and "E", of which the first nInUse are in use.
void SetUpTwoDirections(ProjectSettings& settings, int nInUse)
{
    AddTestAssays(settings, 2);
    settings.m_aDirections.Add(ShapedDirection("N", 3, 2));
    settings.m_aDirections.Add(ShapedDirection("E", 3, 2));
    settings.m_nNbDirections = nInUse;
}
} // namespace

TEST(RelativeVariogramCellCounts, CeilingOfExtentOverSizeCappedThenPlusOne)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double dMin, dMax, dSize;
        int nCount;
    };
    const Case cases[] = {
        {0.0, 2500.0, 100.0, 26},
        {0.0, 2500.0, 1.0, 101},
        {0.0, 2450.0, 100.0, 26},
        {0.0, 0.0, 100.0, 1},
        {kUnsetLow, kUnsetHigh, 1000.0, 101},
        {10.0, 0.0, 1.0, 1},  // maximum below the minimum
        {0.0, 5.0, 0.0, 101}, // zero size with an extent
        {5.0, 5.0, 0.0, 1},   // zero size without one
        {0.0, 5.0, -1.0, 1},  // negative size
        {0.0, inf, 1.0, 101},
    };
    for (const Case& c : cases)
    {
        ProjectSettings settings;
        settings.m_dVarioMinY = c.dMin;
        settings.m_dVarioMaxY = c.dMax;
        settings.m_dCellSizeY = c.dSize;
        settings.m_dVarioMinX = settings.m_dVarioMinZ = 0.0;
        settings.m_dVarioMaxX = settings.m_dVarioMaxZ = 1.0;
        ComputeRelativeVariogramCellCounts(settings);
        EXPECT_EQ(settings.m_nNbCellsY, c.nCount) << c.dMin << " " << c.dMax << " " << c.dSize;
        EXPECT_EQ(settings.m_nNbCellsX, 2);
    }
}

TEST(RelativeVariogramCellCounts, LargeGridsLimitEachCountTo50)
{
    struct Case
    {
        double dMaxZ;
        int nx, ny, nz;
    };
    const Case cases[] = {
        {1.0, 101, 101, 2}, // product 20402 stays
        {10.0, 50, 50, 11}, // 101 x 101 x 11 is above 100000
        {1000.0, 50, 50, 50},
    };
    for (const Case& c : cases)
    {
        ProjectSettings settings;
        settings.m_dVarioMinX = settings.m_dVarioMinY = settings.m_dVarioMinZ = 0.0;
        settings.m_dVarioMaxX = settings.m_dVarioMaxY = 1000.0;
        settings.m_dVarioMaxZ = c.dMaxZ;
        settings.m_dCellSizeX = settings.m_dCellSizeY = settings.m_dCellSizeZ = 1.0;
        ComputeRelativeVariogramCellCounts(settings);
        EXPECT_EQ(settings.m_nNbCellsX, c.nx) << c.dMaxZ;
        EXPECT_EQ(settings.m_nNbCellsY, c.ny) << c.dMaxZ;
        EXPECT_EQ(settings.m_nNbCellsZ, c.nz) << c.dMaxZ;
    }
}

TEST(ApplyVariogramSettings, DefinesTheSettingsSizesCellsAndShapesDirections)
{
    ProjectSettings settings;
    AddTestAssays(settings, 2);
    settings.m_dVarioMinX = settings.m_dVarioMinY = settings.m_dVarioMinZ = 0.0;
    settings.m_dVarioMaxX = 250.0;
    settings.m_dVarioMaxY = 100.0;
    settings.m_dVarioMaxZ = 0.0;
    settings.m_dCellSizeX = settings.m_dCellSizeY = settings.m_dCellSizeZ = 100.0;
    settings.m_aCells.SetSize(2);
    settings.m_aCells[0].SizeArrays(2);
    settings.m_aCells[0].m_aMean[0] = 9.0;

    settings.m_aDirections.Add(ShapedDirection("lowered", 10, 2));
    settings.m_aDirections.Add(ShapedDirection("raised", 10, 2));
    settings.m_aDirections.Add(ShapedDirection("changed", 3, 2));
    settings.m_aDirections[0].m_nNbLags = 5;
    settings.m_aDirections[1].m_nNbLags = 12;
    settings.m_aDirections[2].m_bChanged = 1;
    settings.m_aDirections[2].m_aGraphPoints[1][0][2] = DPoint3D(1.0, 2.0, 0.0);
    settings.m_aDirections[1].m_aGraphPoints[1][0][2] = DPoint3D(1.0, 2.0, 0.0);

    ApplyVariogramSettings(settings, 3);

    EXPECT_EQ(settings.m_bSettingsDefined, 1);
    EXPECT_EQ(settings.m_nNbDirections, 3);
    EXPECT_EQ(settings.m_nNbCellsX, 4);
    EXPECT_EQ(settings.m_nNbCellsY, 2);
    EXPECT_EQ(settings.m_nNbCellsZ, 1);
    ASSERT_EQ(settings.m_aCells.GetSize(), 8);
    for (const RelativeVariogramCell& cell : settings.m_aCells)
    {
        ASSERT_EQ(cell.m_aMean.GetSize(), 3);
        EXPECT_EQ(cell.m_aMean[0], 0.0);
    }

    const Direction& lowered = settings.m_aDirections[0];
    ASSERT_EQ(lowered.m_aNbPairs.GetSize(), 5);
    EXPECT_EQ(lowered.m_aNbPairs[4][0], 104);
    EXPECT_EQ(lowered.m_aGraphPoints[3][1].GetSize(), 5);
    const Direction& raised = settings.m_aDirections[1];
    ASSERT_EQ(raised.m_aNbPairs.GetSize(), 12);
    EXPECT_EQ(raised.m_aNbPairs[9][0], 109);
    EXPECT_EQ(raised.m_aNbPairs[11][0], 0);
    EXPECT_EQ(raised.m_aGraphPoints[1][0][2], DPoint3D(1.0, 2.0, 0.0));
    // A changed direction's points start afresh.
    EXPECT_EQ(settings.m_aDirections[2].m_aGraphPoints[1][0][2], DPoint3D());
}

TEST(StoreEditedDirection, UpdatesTheDirectionOfThatNameOrAppendsAColouredOne)
{
    ProjectSettings settings;
    for (int i = 0; i < 7; ++i)
    {
        CString name;
        name.Format("D%d", i);
        settings.m_aDirections.Add(ShapedDirection(name, 4, 2));
    }
    ClearDirectionChanges(settings);

    DirectionPageValues values;
    values.m_strName = "  D3 ";
    values.m_nNbLags = 8;
    values.m_dAzimuth = 45.0;
    values.m_dDip = -10.0;
    values.m_dLag = 25.0;
    values.m_dTolerance = 30.0;
    EXPECT_EQ(StoreEditedDirection(settings, values, 2), 3);
    const Direction& updated = settings.m_aDirections[3];
    EXPECT_EQ(updated.m_strName, "D3");
    EXPECT_EQ(updated.m_nNbLags, 8);
    EXPECT_EQ(updated.m_dAzimuth, 45.0);
    EXPECT_EQ(updated.m_dDip, -10.0);
    EXPECT_EQ(updated.m_dLag, 25.0);
    EXPECT_EQ(updated.m_dTolerance, 30.0);
    EXPECT_EQ(updated.m_bChanged, 1);
    EXPECT_EQ(updated.m_aNbPairs[0][0], 100);
    EXPECT_EQ(settings.m_aDirections[2].m_bChanged, 0);

    // Names match exactly, case included: "d3" is new, the eighth direction.
    values.m_strName = "d3";
    EXPECT_EQ(StoreEditedDirection(settings, values, 3), 7);
    ASSERT_EQ(settings.m_aDirections.GetSize(), 8);
    const Direction& added = settings.m_aDirections[7];
    EXPECT_EQ(added.m_strName, "d3");
    EXPECT_EQ(added.m_nNbLags, 8);
    EXPECT_EQ(added.m_bChanged, 1);
    ASSERT_EQ(added.m_aColour.GetSize(), 3);
    for (COLORREF colour : added.m_aColour)
        EXPECT_EQ(colour, settings.m_acrDirectionColours[7 % 7]);

    values.m_strName = "D8";
    StoreEditedDirection(settings, values, 1);
    EXPECT_EQ(settings.m_aDirections[8].m_aColour[0], settings.m_acrDirectionColours[1]);

    values.m_strName = "   ";
    EXPECT_EQ(StoreEditedDirection(settings, values, 1), -1);
    EXPECT_EQ(settings.m_aDirections.GetSize(), 9);
}

TEST(StoreExperimentalVariogram, KeepsOnlyTheChosenKindAndAssayOfTheCopy)
{
    ProjectSettings settings;
    SetUpTwoDirections(settings, 2);

    ASSERT_TRUE(StoreExperimentalVariogram(settings, 1, 2, 1));
    EXPECT_EQ(settings.m_aDirections[1].m_nStoredType, 2);
    EXPECT_EQ(settings.m_aDirections[1].m_strStoredAssay, "A2");
    ASSERT_EQ(settings.m_aSavedDirections.GetSize(), 1);
    const Direction& stored = settings.m_aSavedDirections[0];
    EXPECT_EQ(stored.m_strName, "E");
    EXPECT_EQ(stored.m_nStoredType, 2);
    EXPECT_EQ(stored.m_aNbPairs[2][0], 102);
    for (int kind = 0; kind < 4; ++kind)
        for (int assay = 0; assay < 2; ++assay)
        {
            const bool bKept = kind == 3 || (kind == 2 && assay == 1);
            EXPECT_EQ(stored.m_aGraphPoints[kind][assay].GetSize(), bKept ? 3 : 0) << kind << " " << assay;
        }
    // The current direction keeps its points.
    EXPECT_EQ(settings.m_aDirections[1].m_aGraphPoints[0][0].GetSize(), 3);

    ASSERT_TRUE(StoreExperimentalVariogram(settings, 0, 0, 0));
    EXPECT_EQ(settings.m_aSavedDirections.GetSize(), 2);
}

TEST(StoreExperimentalVariogram, AnIndexNamingNothingChangesNothing)
{
    ProjectSettings settings;
    SetUpTwoDirections(settings, 1);
    const int cases[][3] = {{-1, 0, 0}, {1, 0, 0}, {0, 3, 0}, {0, -1, 0}, {0, 0, 2}, {0, 0, -1}};
    for (const auto& c : cases)
    {
        EXPECT_FALSE(StoreExperimentalVariogram(settings, c[0], c[1], c[2]));
        EXPECT_TRUE(settings.m_aSavedDirections.IsEmpty());
        EXPECT_TRUE(settings.m_aDirections[0].m_strStoredAssay.IsEmpty());
    }
}
