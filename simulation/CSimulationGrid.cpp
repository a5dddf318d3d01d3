#include "simulation/CSimulationGrid.h"

#include "data/base_classes/VelBlocksGrid.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CarriedQuickSort.h"
#include "simulation/SimulationValues.h"

#include <algorithm>

bool CSimulationGrid::InitializeSimulationGrid()
{
    TraceScope trace("CSimulationGrid::InitializeSimulationGrid()");
    const VelBlocksGrid& grid = m_pSettings->m_simulationGrid;
    m_nNodesX = grid.getXNumberOfBlocks();
    m_nNodesY = grid.getYNumberOfBlocks();
    m_nNodesZ = grid.getZNumberOfBlocks();
    m_nFirstIndexX = std::min(grid.m_nMinIndexX, grid.m_nMaxIndexX);
    m_nLastIndexX = std::max(grid.m_nMinIndexX, grid.m_nMaxIndexX);
    m_nFirstIndexY = std::min(grid.m_nMinIndexY, grid.m_nMaxIndexY);
    m_nLastIndexY = std::max(grid.m_nMinIndexY, grid.m_nMaxIndexY);
    m_nFirstIndexZ = std::min(grid.m_nMinIndexZ, grid.m_nMaxIndexZ);
    m_nLastIndexZ = std::max(grid.m_nMinIndexZ, grid.m_nMaxIndexZ);
    m_nNodeCount = grid.getNumberOfBlocks();
    m_dNodeSizeX = grid.getXBlockSize();
    m_dNodeSizeY = grid.getYBlockSize();
    m_dNodeSizeZ = grid.getZBlockSize();
    // The nodes are the grid's blocks from its first index on, so node 0 lies at
    // the grid's first block, not at its origin.
    m_dOriginX = grid.m_dOriginX + m_nFirstIndexX * m_dNodeSizeX;
    m_dOriginY = grid.m_dOriginY + m_nFirstIndexY * m_dNodeSizeY;
    m_dOriginZ = FirstNodeZ(grid);
    m_adNodeValues.RemoveAll();
    m_adNodeValues.SetSize(m_nNodeCount);
    std::fill(m_adNodeValues.begin(), m_adNodeValues.end(), kNotSimulated);
    m_anRandomPath.RemoveAll();
    m_anRandomPath.SetSize(m_nNodeCount);
    std::fill(m_anRandomPath.begin(), m_anRandomPath.end(), -1);
    return true;
}

double CSimulationGrid::FirstNodeZ(const VelBlocksGrid& grid)
{
    return grid.m_dOriginZ + std::min(grid.m_nMinIndexZ, grid.m_nMaxIndexZ) * grid.getZBlockSize();
}

LONG CSimulationGrid::GetNodeIndex(LONG n, double origin, double size, double c)
{
    const double dCell = (c - origin) / size + 0.5;
    // Also a coordinate that gives no number (NaN) lands on the first cell.
    if (!(dCell >= 1.0))
        return 0;
    if (dCell >= static_cast<double>(n))
        return n - 1;
    return static_cast<LONG>(dCell);
}

void CSimulationGrid::SortRandomPath(CThreadedProgressBar* pProgress)
{
    QuickSort(&m_anRandomPath, &m_adNodeValues, pProgress);
}

bool CSimulationGrid::QuickSort(CArray<LONG, LONG>* pCarried, CArray<double, double>* pKeys,
                                CThreadedProgressBar* pProgress)
{
    TraceScope trace("CSimulationGrid::QuickSort(CArray<long,long>* carried, CArray<double,double>* keys, "
                     "CThreadedProgressBar* progress)");
    const auto nCount = static_cast<LONG>(pKeys->GetSize());
    // A one-node grid has no second element to count passes against.
    const double dPassesPerWhole = std::max<LONG>(nCount - 1, 1);
    LONG nShownPercent = -1;
    CarriedQuickSort(pKeys->GetData(), pCarried->GetData(), nCount,
                     [&](LONG nPass)
                     {
                         const auto nPercent = static_cast<LONG>(100.0 * nPass / dPassesPerWhole);
                         if (pProgress && nPercent != nShownPercent)
                         {
                             pProgress->SetPercent(nPercent);
                             nShownPercent = nPercent;
                         }
                     });
    return true;
}
