#pragma once
// The regular 3-D block grid. Its state is plain data that the block model,
// the envelopes, the kriging runs and the settings pages read and write field
// by field. Indices are 0-based in the fields; the index getters, setGridA and
// getBlockCenter count from 1. The block with 0-based indices (i, j, k) has its
// centre at origin + index x block size on each axis.

#include "data/base_classes/VelStream.h"
#include "platform/core/Types.h"

#include <string>

class VelBlocksGrid : public VelStream
{
public:
    VelBlocksGrid() = default;
    VelBlocksGrid(const VelBlocksGrid&) = default;
    VelBlocksGrid& operator=(const VelBlocksGrid&) = default;
    ~VelBlocksGrid() override = default;

    // Back to the defaults: unit blocks, one discretisation point per axis,
    // origin, centres and indices 0 (a grid of one block).
    void reset();

    // Blocks per axis: largest - smallest index + 1; along Z the absolute
    // difference + 1, so a grid stored top-down counts right too.
    LONG getXNumberOfBlocks() const;
    LONG getYNumberOfBlocks() const;
    LONG getZNumberOfBlocks() const;
    LONG getNumberOfBlocks() const;

    double getXBlockSize() const { return m_dBlockSizeX; }
    double getYBlockSize() const { return m_dBlockSizeY; }
    double getZBlockSize() const { return m_dBlockSizeZ; }
    LONG getXDiscretization() const { return m_nDiscretisationX; }
    LONG getYDiscretization() const { return m_nDiscretisationY; }
    LONG getZDiscretization() const { return m_nDiscretisationZ; }
    void setDiscretization(LONG nX, LONG nY, LONG nZ);

    // 1-based smallest and largest index, whichever way the axis is stored.
    LONG getXMinGridIndex() const;
    LONG getXMaxGridIndex() const;
    LONG getYMinGridIndex() const;
    LONG getYMaxGridIndex() const;
    LONG getZMinGridIndex() const;
    LONG getZMaxGridIndex() const;

    // Sizes, origin and 1-based smallest and largest indices; the centres follow.
    void setGridA(double dSizeX, double dSizeY, double dSizeZ, double dOriginX, double dOriginY,
                  double dOriginZ, LONG nMinX, LONG nMinY, LONG nMinZ, LONG nMaxX, LONG nMaxY, LONG nMaxZ);
    // Sizes, origin and the smallest and largest coordinates; each coordinate
    // moves up to the next block centre, from which the indices follow.
    void setGridB(double dSizeX, double dSizeY, double dSizeZ, double dOriginX, double dOriginY,
                  double dOriginZ, double dMinX, double dMinY, double dMinZ, double dMaxX, double dMaxY,
                  double dMaxZ);

    // Centre of the block with 1-based indices; true when the block lies in the grid.
    bool getBlockCenter(LONG i, LONG j, LONG k, double* pX, double* pY, double* pZ) const;

    // A whole-valued index computed in double as a LONG, saturating at the
    // LONG range; NaN gives the smallest LONG, which lies outside every grid.
    static LONG toIndex(double dWholeIndex);
    // 0-based index of the block whose extent holds a coordinate along one
    // axis (a coordinate halfway between two centres goes to the upper block).
    // Rounded down, not toward zero, so that a coordinate below the first
    // block's extent gets an index below it.
    static LONG nearestIndex(double dCoordinate, double dOrigin, double dSize);
    // A 1-based index of a file or dialog as a 0-based one, without overflow.
    static LONG zeroBased(LONG nOneBased);

    std::string getStream() const override;
    bool setStream(const std::string& strStream) override;

    double m_dBlockSizeX = 1.0;
    double m_dBlockSizeY = 1.0;
    double m_dBlockSizeZ = 1.0;
    LONG m_nDiscretisationX = 1;
    LONG m_nDiscretisationY = 1;
    LONG m_nDiscretisationZ = 1;
    double m_dOriginX = 0.0;
    double m_dOriginY = 0.0;
    double m_dOriginZ = 0.0;
    double m_dMinCentreX = 0.0;
    double m_dMinCentreY = 0.0;
    double m_dMinCentreZ = 0.0;
    double m_dMaxCentreX = 0.0;
    double m_dMaxCentreY = 0.0;
    double m_dMaxCentreZ = 0.0;
    LONG m_nMinIndexX = 0;
    LONG m_nMinIndexY = 0;
    LONG m_nMinIndexZ = 0;
    LONG m_nMaxIndexX = 0;
    LONG m_nMaxIndexY = 0;
    LONG m_nMaxIndexZ = 0;

private:
    void SetCentresFromIndices();
};
