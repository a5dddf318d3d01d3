#pragma once
// The control points indexed by super-blocks of the node grid (31 x 31 x 1), and
// the search for the control points inside the search ellipsoid around a node,
// nearest first, optionally limited per octant. Only the super-blocks that the
// ellipsoid can reach are visited, each a contiguous run of the control-point
// table, which Initialize sorts by super-block.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"

#include <array>

class CSimulation;
class CSimulationGrid;
class CSimulationSettings;

class CSuperBlockGrid
{
public:
    CSuperBlockGrid() = default;
    CSuperBlockGrid(const CSuperBlockGrid&) = default;
    CSuperBlockGrid& operator=(const CSuperBlockGrid&) = default;
    virtual ~CSuperBlockGrid() = default;

    void SetLinks(CSimulation* pSimulation, CSimulationSettings* pSettings, CSimulationGrid* pGrid);
    // Super-block geometry over the node grid, the control points sorted by
    // super-block and counted. GridFactor is kept for its callers: it changes nothing.
    void Initialize(LONG GridFactor);
    // The super-block offsets that the search ellipsoid can reach.
    void SetSuperBlockSearchList();
    // The control points within the search ellipsoid of the node.
    void SearchControlPoints(double xnode, double ynode, double znode);
    // Nearest super-block along one axis, brought into 0 .. n - 1.
    static LONG GetSuperBlockIndex(LONG n, double origin, double size, double c);
    // Gap Shell sort of the first nCount keys ascending, the ids carried along;
    // false, and nothing sorted, when nCount is 0.
    bool Sort(CArray<LONG, LONG>* pIds, CArray<double, double>* pKeys, LONG nCount);

    LONG GetFoundPointId(LONG i) const { return m_anFoundIds.GetData()[i]; }
    LONG GetFoundCount() const { return m_nFound; }
    // Keeps the first n found points (never more than were found).
    void SetFoundCount(LONG n);

    CSimulationSettings* m_pSettings = nullptr;
    CSimulationGrid* m_pGrid = nullptr;
    CSimulation* m_pSimulation = nullptr;
    LONG m_nSuperBlocksX = 31;
    LONG m_nSuperBlocksY = 31;
    LONG m_nSuperBlocksZ = 1;
    LONG m_nSuperBlockCount = 961;
    double m_dSuperBlockSizeX = 1.0;
    double m_dSuperBlockSizeY = 1.0;
    double m_dSuperBlockSizeZ = 1.0;
    // Centre of super-block 0 on each axis.
    double m_dSuperBlockOriginX = 0.0;
    double m_dSuperBlockOriginY = 0.0;
    double m_dSuperBlockOriginZ = 0.0;
    LONG m_nSearchListCount = 0;
    LONG m_nFound = 0;
    // Per super-block the control points in it and in every super-block before it.
    CArray<LONG, LONG> m_anCumulativeCount;
    CArray<LONG, LONG> m_anSearchOffsetX;
    CArray<LONG, LONG> m_anSearchOffsetY;
    CArray<LONG, LONG> m_anSearchOffsetZ;
    std::array<LONG, 8> m_anOctantCount = {};
    // Positions in the control-point table of the points found, nearest first.
    CArray<LONG, LONG> m_anFoundIds;

private:
    // Work lists of a search, sized once per run to the control-point count.
    CArray<double, double> m_adFoundKeys;
    CArray<LONG, LONG> m_anCandidateIds;
    CArray<double, double> m_adCandidateKeys;
};
