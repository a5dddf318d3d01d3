#include "kriging/BlockModelDerivation.h"

#include "data/BlockModel.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A kriging area from block 0 to (49, 29, 9) ending at 500, 300 and -45 on
// blocks of 10, 10 and -5, searched by an ellipsoid of the given ranges and azimuth.
KrigeSettings AreaSettings(double dMajor, double dIntermediate, double dMinor, double dAzimuth)
{
    KrigeSettings s;
    s.m_dOriginX = 10.0;
    s.m_dOriginY = 20.0;
    s.m_dOriginZ = 0.0;
    s.m_dBlockSizeX = 10.0;
    s.m_dBlockSizeY = 10.0;
    s.m_dBlockSizeZ = -5.0;
    s.m_nDiscretizationX = 2;
    s.m_nDiscretizationY = 3;
    s.m_nDiscretizationZ = 4;
    s.m_dMinX = 200.0; // larger than the origin: the model still starts there
    s.m_nMinIX = 19;
    s.m_dMaxX = 500.0;
    s.m_dMaxY = 300.0;
    s.m_dMaxZ = -45.0;
    s.m_nMaxIX = 49;
    s.m_nMaxIY = 28;
    s.m_nMaxIZ = 9;
    Ellipsoid& e = s.m_searchEllipsoid;
    e.m_dMajorRange = dMajor;
    e.m_dIntermediateRange = dIntermediate;
    e.m_dMinorRange = dMinor;
    e.m_dAzimuth = dAzimuth;
    e.m_dDip = 0.0;
    e.m_dSpin = 0.0;
    s.m_inputLayout.Add("Local Mean", 10, 8, 2);
    return s;
}
} // namespace

TEST(BlockModelDerivation, GrowsTheKrigingAreaByTheSearchBoxInBlocks)
{
    // Half extents 25, 25, 5: borders ceil(2.5) + 1 = 4 along X and Y, ceil(5 / 5) + 1 = 2 along Z.
    KrigeSettings s = AreaSettings(25.0, 25.0, 5.0, 0.0);
    BlockModel model;
    DeriveBlockModel(s, model, kInputData3D);

    EXPECT_DOUBLE_EQ(s.m_searchEllipsoid.m_dHalfExtentX, 25.0);
    EXPECT_DOUBLE_EQ(s.m_searchEllipsoid.m_dHalfExtentY, 25.0);
    EXPECT_DOUBLE_EQ(s.m_searchEllipsoid.m_dHalfExtentZ, 5.0);
    EXPECT_DOUBLE_EQ(model.m_dMaxCentreX, 540.0);
    EXPECT_DOUBLE_EQ(model.m_dMaxCentreY, 340.0);
    EXPECT_DOUBLE_EQ(model.m_dMaxCentreZ, -55.0); // MaxZ - 10: a downward grid ends lower
    EXPECT_EQ(model.m_nMaxIndexX, 53);
    EXPECT_EQ(model.m_nMaxIndexY, 32);
    EXPECT_EQ(model.m_nMaxIndexZ, 11);
    EXPECT_EQ(model.m_nMinIndexX, 0);
    EXPECT_EQ(model.m_nMinIndexY, 0);
    EXPECT_EQ(model.m_nMinIndexZ, 0);
    EXPECT_EQ(model.m_dMinCentreX, 10.0);
    EXPECT_EQ(model.m_dMinCentreY, 20.0);
    EXPECT_EQ(model.m_dMinCentreZ, 0.0);
    EXPECT_EQ(model.m_dOriginX, 10.0);
    EXPECT_EQ(model.m_dBlockSizeZ, -5.0);
    EXPECT_EQ(model.m_nDiscretisationX, 2);
    EXPECT_EQ(model.m_nDiscretisationY, 3);
    EXPECT_EQ(model.m_nDiscretisationZ, 4);
    EXPECT_EQ(model.m_columnLayout, s.m_inputLayout);
    EXPECT_EQ(s.m_anGrownMinIndex, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(s.m_anGrownMaxIndex, (std::array<int, 3>{53, 32, 11}));
}

TEST(BlockModelDerivation, TurnedEllipsoidWidensTheBorderByItsRotatedBox)
{
    // Semi-axes 40 and 20 turned by 45 degrees: a horizontal half extent of
    // sqrt((40^2 + 20^2) / 2) = 31.62 on both axes, so ceil(3.162) + 1 = 5 blocks.
    KrigeSettings s = AreaSettings(40.0, 20.0, 12.0, 45.0);
    s.m_searchEllipsoid.m_adRotation[0][0] = 7.0; // a stale matrix is recomputed
    BlockModel model;
    DeriveBlockModel(s, model, kInputData3D);

    const double dHalf = std::sqrt((40.0 * 40.0 + 20.0 * 20.0) / 2.0);
    EXPECT_NEAR(s.m_searchEllipsoid.m_dHalfExtentX, dHalf, 1e-9);
    EXPECT_NEAR(s.m_searchEllipsoid.m_dHalfExtentY, dHalf, 1e-9);
    EXPECT_NEAR(s.m_searchEllipsoid.m_dHalfExtentZ, 12.0, 1e-9);
    EXPECT_EQ(model.m_nMaxIndexX, 49 + 5);
    EXPECT_EQ(model.m_nMaxIndexY, 28 + 5);
    EXPECT_EQ(model.m_nMaxIndexZ, 9 + 4); // ceil(12 / 5) + 1
    EXPECT_DOUBLE_EQ(model.m_dMaxCentreZ, -45.0 - 4 * 5.0);
}

TEST(BlockModelDerivation, BorderOfSizesTooSmallOrValuesNotNumbersIsOneBlock)
{
    struct Case
    {
        double dHalfExtent;
        double dBlockSize;
        int nBorder;
    };
    const Case cases[] = {
        {25.0, 10.0, 4},   {5.0, -5.0, 2},      {5.0, 5.0, 2},          {0.0, 10.0, 1},      {1.0, 0.01, 101},
        {1.0, -0.01, 101}, {25.0, 0.0, 1},      {25.0, 0.009, 1},       {25.0, -0.0099, 1},  {25.0, NAN, 1},
        {NAN, 10.0, 1},    {INFINITY, 10.0, 1}, {1e300, 0.01, 1000000}, {25.0, INFINITY, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BorderBlocks(c.dHalfExtent, c.dBlockSize), c.nBorder)
            << c.dHalfExtent << " " << c.dBlockSize;
}

TEST(BlockModelDerivation, ZeroZSizeGivesAFiniteGridAndAnEndNearTheLimitDoesNotOverflow)
{
    KrigeSettings s = AreaSettings(25.0, 25.0, 5.0, 0.0);
    s.m_dBlockSizeZ = 0.0;
    s.m_nMaxIX = 2147483647;
    BlockModel model;
    DeriveBlockModel(s, model, kInputData3D);
    EXPECT_EQ(model.m_nMaxIndexZ, 9 + 1);
    EXPECT_DOUBLE_EQ(model.m_dMaxCentreZ, -45.0);
    EXPECT_EQ(model.m_nMaxIndexX, 2147483647);
}

// The composites of a project without elevation (2-D, or grade times thickness
// with the thickness kept as Z) lie on the plan: its grid takes no border
// along Z, so its size follows from the plan alone; a 3-D grid keeps its Z border.
TEST(BlockModelDerivation, AGridWithoutElevationTakesNoVerticalBorder)
{
    // 1000 x 1000 blocks of 5 x 5 m on one bench, searched within 200, 200 and 50.
    KrigeSettings s;
    s.m_dBlockSizeX = s.m_dBlockSizeY = 5.0;
    s.m_dBlockSizeZ = 1.0;
    s.m_dMaxX = s.m_dMaxY = 4995.0;
    s.m_dMaxZ = 0.0;
    s.m_nMaxIX = s.m_nMaxIY = 999;
    s.m_nMaxIZ = 0;
    s.m_searchEllipsoid.m_dMajorRange = s.m_searchEllipsoid.m_dIntermediateRange = 200.0;
    s.m_searchEllipsoid.m_dMinorRange = 50.0;
    struct Case
    {
        int nInputDataType;
        LONG nMaxIndexZ;
        double dMaxCentreZ;
        bool bUsable;
    };
    // X and Y: ceil(200 / 5) + 1 = 41 blocks of border, 1041 blocks a side;
    // along Z in 3-D only, ceil(50 / 1) + 1 = 51: 1041 x 1041 x 52 blocks, over 2^24.
    const Case cases[] = {
        {kInputData2D, 0, 0.0, true},
        {kInputData3D, 51, 51.0, false},
        {kInputDataGradeThickness, 0, 0.0, true},
    };
    for (const Case& c : cases)
    {
        BlockModel model;
        DeriveBlockModel(s, model, c.nInputDataType);
        EXPECT_EQ(model.m_nMaxIndexX, 1040) << c.nInputDataType;
        EXPECT_EQ(model.m_nMaxIndexY, 1040) << c.nInputDataType;
        EXPECT_EQ(model.m_nMaxIndexZ, c.nMaxIndexZ) << c.nInputDataType;
        EXPECT_DOUBLE_EQ(model.m_dMaxCentreZ, c.dMaxCentreZ) << c.nInputDataType;
        EXPECT_EQ(s.m_anGrownMaxIndex[2], c.nMaxIndexZ) << c.nInputDataType;
        EXPECT_EQ(BlockModel::IsUsableGrid(model), c.bUsable) << c.nInputDataType;
    }
}
