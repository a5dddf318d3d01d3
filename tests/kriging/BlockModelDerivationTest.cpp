#include "kriging/BlockModelDerivation.h"

#include "data/BlockModel.h"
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
    DeriveBlockModel(s, model);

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
    DeriveBlockModel(s, model);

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
    DeriveBlockModel(s, model);
    EXPECT_EQ(model.m_nMaxIndexZ, 9 + 1);
    EXPECT_DOUBLE_EQ(model.m_dMaxCentreZ, -45.0);
    EXPECT_EQ(model.m_nMaxIndexX, 2147483647);
}
