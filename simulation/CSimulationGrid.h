#pragma once
// The working copy of the node grid for one run: node counts, spacings and the
// centre of the first node taken from the settings' node grid, one value per
// node and the random path that visits them. Node index = ix + iy·nx + iz·nx·ny
// (0-based axis indices); node (ix, iy, iz) is the grid's block
// (first index + ix, ...), its centre the first node's centre + index × spacing.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"

class CSimulationSettings;
class CThreadedProgressBar;
class VelBlocksGrid;

class CSimulationGrid
{
public:
    CSimulationGrid() = default;
    CSimulationGrid(const CSimulationGrid&) = default;
    CSimulationGrid& operator=(const CSimulationGrid&) = default;
    virtual ~CSimulationGrid() = default;

    void SetSettings(CSimulationSettings* pSettings) { m_pSettings = pSettings; }
    // Counts, spacings and origin from the settings' node grid; every value
    // not simulated, every path entry -1. True.
    bool InitializeSimulationGrid();

    // The Z of the first layer of nodes of grid.
    static double FirstNodeZ(const VelBlocksGrid& grid);

    // Nearest cell along one axis of n cells, brought into 0 .. n - 1.
    static LONG GetNodeIndex(LONG n, double origin, double size, double c);

    // Orders the path by the node values, which hold one uniform draw per node.
    void SortRandomPath(CThreadedProgressBar* pProgress);
    // Quicksort of the keys ascending carrying the longs along, with the
    // percentage of the passes done on the progress window. True.
    bool QuickSort(CArray<LONG, LONG>* pCarried, CArray<double, double>* pKeys,
                   CThreadedProgressBar* pProgress);

    double GetNodeSizeX() const { return m_dNodeSizeX; }
    double GetNodeSizeY() const { return m_dNodeSizeY; }
    double GetNodeSizeZ() const { return m_dNodeSizeZ; }

    LONG NodeIndex(LONG ix, LONG iy, LONG iz) const
    {
        return ix + iy * m_nNodesX + iz * m_nNodesX * m_nNodesY;
    }
    void NodeCentre(LONG ix, LONG iy, LONG iz, double& x, double& y, double& z) const
    {
        x = ix * m_dNodeSizeX + m_dOriginX;
        y = iy * m_dNodeSizeY + m_dOriginY;
        z = iz * m_dNodeSizeZ + m_dOriginZ;
    }
    void NodeAxisIndices(LONG nIndex, LONG& ix, LONG& iy, LONG& iz) const
    {
        const LONG nLayer = m_nNodesX * m_nNodesY;
        iz = nIndex / nLayer;
        iy = (nIndex % nLayer) / m_nNodesX;
        ix = nIndex % m_nNodesX;
    }

    CSimulationSettings* m_pSettings = nullptr;
    CArray<double, double> m_adNodeValues;
    CArray<LONG, LONG> m_anRandomPath;
    LONG m_nNodesX = 0;
    LONG m_nFirstIndexX = 0; // 0-based grid index of the first node
    LONG m_nLastIndexX = 0;
    LONG m_nNodesY = 0;
    LONG m_nFirstIndexY = 0;
    LONG m_nLastIndexY = 0;
    LONG m_nNodesZ = 0;
    LONG m_nFirstIndexZ = 0;
    LONG m_nLastIndexZ = 0;
    LONG m_nNodeCount = 0;
    double m_dNodeSizeX = 1.0;
    double m_dNodeSizeY = 1.0;
    double m_dNodeSizeZ = 1.0;
    // Centre of node (0, 0, 0).
    double m_dOriginX = 0.0;
    double m_dOriginY = 0.0;
    double m_dOriginZ = 0.0;
};
