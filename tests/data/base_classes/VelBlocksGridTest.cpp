#include "data/base_classes/VelBlocksGrid.h"

#include <gtest/gtest.h>

#include <limits>

TEST(VelBlocksGrid, SetGridAStoresZeroBasedIndicesInOrder)
{
    VelBlocksGrid grid;
    grid.setGridA(2.0, 3.0, 5.0, 100.0, 200.0, 300.0, 10, 1, 4, 1, 6, 2);
    EXPECT_EQ(grid.m_nMinIndexX, 0);
    EXPECT_EQ(grid.m_nMaxIndexX, 9);
    EXPECT_EQ(grid.getXNumberOfBlocks(), 10);
    EXPECT_EQ(grid.getXMinGridIndex(), 1);
    EXPECT_EQ(grid.getXMaxGridIndex(), 10);
    EXPECT_EQ(grid.getYNumberOfBlocks(), 6);
    EXPECT_EQ(grid.getZNumberOfBlocks(), 3);
    EXPECT_EQ(grid.getNumberOfBlocks(), 180);
    EXPECT_DOUBLE_EQ(grid.m_dMinCentreX, 100.0);
    EXPECT_DOUBLE_EQ(grid.m_dMaxCentreX, 118.0);
    EXPECT_DOUBLE_EQ(grid.m_dMinCentreZ, 305.0);
    EXPECT_DOUBLE_EQ(grid.m_dMaxCentreZ, 315.0);
}

TEST(VelBlocksGrid, SetGridBMovesCoordinatesUpToTheNextCentre)
{
    VelBlocksGrid grid;
    grid.setGridB(10.0, 10.0, 10.0, 0.0, 0.0, 0.0, 15.0, 0.0, 42.0, 42.0, 20.0, 15.0);
    EXPECT_EQ(grid.m_nMinIndexX, 2);
    EXPECT_EQ(grid.m_nMaxIndexX, 5);
    EXPECT_DOUBLE_EQ(grid.m_dMinCentreX, 20.0);
    EXPECT_DOUBLE_EQ(grid.m_dMaxCentreX, 50.0);
    EXPECT_EQ(grid.m_nMinIndexY, 0);
    EXPECT_EQ(grid.m_nMaxIndexY, 2);
    // Reversed Z coordinates are swapped.
    EXPECT_EQ(grid.m_nMinIndexZ, 2);
    EXPECT_EQ(grid.m_nMaxIndexZ, 5);
}

TEST(VelBlocksGrid, CountsAlongZWhicheverWayItIsStored)
{
    VelBlocksGrid grid;
    grid.m_nMinIndexZ = 7;
    grid.m_nMaxIndexZ = 3;
    EXPECT_EQ(grid.getZNumberOfBlocks(), 5);
    EXPECT_EQ(grid.getZMinGridIndex(), 4);
    EXPECT_EQ(grid.getZMaxGridIndex(), 8);
}

TEST(VelBlocksGrid, BlockCentreFromOneBasedIndices)
{
    VelBlocksGrid grid;
    grid.setGridA(2.0, 3.0, 5.0, 100.0, 200.0, 300.0, 1, 1, 1, 4, 4, 4);
    double x = 0.0, y = 0.0, z = 0.0;
    EXPECT_TRUE(grid.getBlockCenter(1, 2, 4, &x, &y, &z));
    EXPECT_DOUBLE_EQ(x, 100.0);
    EXPECT_DOUBLE_EQ(y, 203.0);
    EXPECT_DOUBLE_EQ(z, 315.0);
    EXPECT_FALSE(grid.getBlockCenter(5, 1, 1, &x, &y, &z));
    EXPECT_FALSE(grid.getBlockCenter(0, 1, 1, &x, &y, &z));
}

TEST(VelBlocksGrid, NearestIndexRoundsHalvesUpAndBelowTheGridDown)
{
    EXPECT_EQ(VelBlocksGrid::nearestIndex(0.49, 0.0, 1.0), 0);
    EXPECT_EQ(VelBlocksGrid::nearestIndex(0.5, 0.0, 1.0), 1);
    EXPECT_EQ(VelBlocksGrid::nearestIndex(-0.49, 0.0, 1.0), 0);
    EXPECT_EQ(VelBlocksGrid::nearestIndex(-0.7, 0.0, 1.0), -1); // toward zero would say 0
    EXPECT_EQ(VelBlocksGrid::nearestIndex(1e300, 0.0, 1.0), std::numeric_limits<LONG>::max());
    EXPECT_EQ(VelBlocksGrid::nearestIndex(5.0, 0.0, 0.0), std::numeric_limits<LONG>::max());
    EXPECT_EQ(VelBlocksGrid::nearestIndex(0.0, 0.0, 0.0), std::numeric_limits<LONG>::min()); // 0/0
}

TEST(VelBlocksGrid, StreamCopiesTheGridIntoAnotherObject)
{
    VelBlocksGrid source;
    source.setGridA(0.1, 1.0 / 3.0, 7.0, -12.5, 1e6, 3.0, 2, 3, 4, 20, 30, 40);
    source.setDiscretization(2, 3, 4);
    VelBlocksGrid target;
    ASSERT_TRUE(target.setStream(source.getStream()));
    EXPECT_EQ(target.getStream(), source.getStream());
    EXPECT_EQ(target.m_dBlockSizeY, 1.0 / 3.0); // exact round trip
    EXPECT_EQ(target.m_nMaxIndexZ, 39);
    EXPECT_EQ(target.m_nDiscretisationZ, 4);

    const std::string text = source.getStream();
    VelBlocksGrid unchanged;
    EXPECT_FALSE(unchanged.setStream(""));
    EXPECT_FALSE(unchanged.setStream(text.substr(0, text.size() - 3)));
    EXPECT_FALSE(unchanged.setStream(text + " 1"));
    EXPECT_FALSE(unchanged.setStream("Other" + text.substr(13)));
    EXPECT_EQ(unchanged.getStream(), VelBlocksGrid().getStream());
}

TEST(VelBlocksGrid, ResetRestoresTheDefaultGrid)
{
    VelBlocksGrid grid;
    grid.setGridA(2.0, 3.0, 5.0, 100.0, 200.0, 300.0, 1, 1, 1, 4, 4, 4);
    grid.reset();
    EXPECT_EQ(grid.getStream(), VelBlocksGrid().getStream());
    EXPECT_EQ(grid.getNumberOfBlocks(), 1);
    EXPECT_EQ(grid.getXBlockSize(), 1.0);
    EXPECT_EQ(grid.getZDiscretization(), 1);
}
