#include "simulation/CSimulationSettings.h"

#include "data/CompositeSet.h"
#include "data/GapShellSort.h"
#include "data/NumericHelpers.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulation.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CarriedQuickSort.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Half width of the covariance table along X or Y: the ellipsoid's half-extent in
// nodes, at most the node count.
LONG TableHalfWidth(double dHalfExtent, double dNodeSize, LONG nNodes)
{
    const double dNodes = dHalfExtent / std::fabs(dNodeSize) + 0.5;
    if (!(dNodes < static_cast<double>(nNodes)))
        return nNodes;
    return dNodes > 0.0 ? static_cast<LONG>(dNodes) : 0;
}
} // namespace

CSimulationSettings::CSimulationSettings()
{
    m_aVariograms.SetSize(kNbModels);
}

void CSimulationSettings::ResetToDefaults()
{
    CSimulationSettings defaults;
    defaults.SetLinks(m_pSimulation, m_pGrid, m_pLoadedComposites, m_pDistributionComposites);
    defaults.m_reblockGrid = m_reblockGrid;
    defaults.m_bReblock = m_bReblock;
    defaults.m_bAssignDefault = m_bAssignDefault;
    *this = defaults;
}

const CompositeSet& CSimulationSettings::DistributionData(bool bFromLoadedData) const
{
    const CompositeSet* pExternal = m_pDistributionComposites;
    if (!bFromLoadedData && pExternal && pExternal->m_nNbComposites >= 1)
        return *pExternal;
    return *m_pLoadedComposites;
}

void CSimulationSettings::SetLinks(CSimulation* pSimulation, CSimulationGrid* pGrid,
                                   CompositeSet* pLoadedComposites, CompositeSet* pDistributionComposites)
{
    m_pSimulation = pSimulation;
    m_pGrid = pGrid;
    m_pLoadedComposites = pLoadedComposites;
    m_pDistributionComposites = pDistributionComposites;
}

void CSimulationSettings::SetupCovarianceTable()
{
    TraceScope trace("CSimulationSettings::SetupCovarianceTable()");
    Ellipsoid& ellipsoid = m_searchEllipsoid;
    ComputeRotationMatrix(ellipsoid.m_dAzimuth, ellipsoid.m_dDip, ellipsoid.m_dSpin, 1,
                          ellipsoid.m_adRotation);
    ellipsoid.computeBox();

    const CSimulationGrid& grid = *m_pGrid;
    const double dSizeX = grid.GetNodeSizeX();
    const double dSizeY = grid.GetNodeSizeY();
    const double dSizeZ = grid.GetNodeSizeZ();
    m_nTableHalfX = TableHalfWidth(ellipsoid.m_dHalfExtentX, dSizeX, grid.m_nNodesX);
    m_nTableHalfY = TableHalfWidth(ellipsoid.m_dHalfExtentY, dSizeY, grid.m_nNodesY);
    m_nTableHalfZ = grid.m_nNodesZ - 1;
    const LONG nWidthX = 2 * m_nTableHalfX + 1;
    m_nTableLayerSize = nWidthX * (2 * m_nTableHalfY + 1);
    m_nTableSize = m_nTableLayerSize * (2 * m_nTableHalfZ + 1);
    m_aCovarianceTable.SetSize(m_nTableSize);

    const CSimulation& simulation = *m_pSimulation;
    m_dCovarianceAtOrigin = simulation.Covar(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    const double dRange1 = ellipsoid.m_dMajorRange;
    m_dAnisotropyY = (dRange1 / ellipsoid.m_dIntermediateRange) * (dRange1 / ellipsoid.m_dIntermediateRange);
    m_dAnisotropyZ = (dRange1 / ellipsoid.m_dMinorRange) * (dRange1 / ellipsoid.m_dMinorRange);
    m_dSearchRadiusSquared = dRange1 * dRange1;

    LongList anPositions;
    CArray<float, float> afKeys;
    double* const pdTable = m_aCovarianceTable.GetData();
    for (LONG i = -m_nTableHalfX; i <= m_nTableHalfX; ++i)
    {
        for (LONG j = -m_nTableHalfY; j <= m_nTableHalfY; ++j)
        {
            for (LONG k = -m_nTableHalfZ; k <= m_nTableHalfZ; ++k)
            {
                double x = i * dSizeX;
                double y = j * dSizeY;
                double z = k * dSizeZ;
                const double dCovariance = simulation.Covar(0.0, 0.0, 0.0, x, y, z);
                const LONG nPosition = (m_nTableHalfX + i) + (m_nTableHalfY + j) * nWidthX +
                                       (m_nTableHalfZ + k) * m_nTableLayerSize;
                pdTable[nPosition] = dCovariance;
                RotateXYZ(x, y, z, ellipsoid.m_adRotation);
                const double dSquared = x * x + m_dAnisotropyY * y * y + m_dAnisotropyZ * z * z;
                if (dSquared <= m_dSearchRadiusSquared)
                {
                    // Highest covariance first; among equal covariances the nearer offset.
                    afKeys.Add(static_cast<float>(1e-10 * dSquared - dCovariance));
                    anPositions.Add(nPosition);
                }
            }
        }
    }
    SortBlockSearchList(&anPositions, &afKeys);

    m_nSearchListCount = static_cast<LONG>(anPositions.GetSize());
    m_anSearchOffsetX.SetSize(m_nSearchListCount);
    m_anSearchOffsetY.SetSize(m_nSearchListCount);
    m_anSearchOffsetZ.SetSize(m_nSearchListCount);
    for (LONG s = 0; s < m_nSearchListCount; ++s)
    {
        const LONG nPosition = anPositions[s];
        const LONG nInLayer = nPosition % m_nTableLayerSize;
        m_anSearchOffsetZ[s] = nPosition / m_nTableLayerSize;
        m_anSearchOffsetY[s] = nInLayer / nWidthX;
        m_anSearchOffsetX[s] = nInLayer % nWidthX;
    }
}

bool CSimulationSettings::SortBlockSearchList(LongList* pOrder, CArray<float, float>* pKeys)
{
    TraceScope trace(
        "CSimulationSettings::SortBlockSearchList(CArray<long,long>* order, CArray<float,float>* keys)");
    CarriedQuickSort(pKeys->GetData(), pOrder->GetData(), static_cast<LONG>(pKeys->GetSize()), [](LONG) {});
    return true;
}

bool CSimulationSettings::SortBlockSearchListOld(LongList* pOrder, CArray<float, float>* pKeys)
{
    TraceScope trace(
        "CSimulationSettings::SortBlockSearchListOld(CArray<long,long>* order, CArray<float,float>* keys)");
    if (pKeys->IsEmpty())
        return false;
    float* const pfKeys = pKeys->GetData();
    LONG* const pnOrder = pOrder->GetData();
    GapShellSort(
        pKeys->GetSize(), [pfKeys](INT_PTR c, INT_PTR d) { return pfKeys[d] < pfKeys[c]; },
        [pfKeys, pnOrder](INT_PTR c, INT_PTR d)
        {
            std::swap(pfKeys[c], pfKeys[d]);
            std::swap(pnOrder[c], pnOrder[d]);
        });
    return true;
}
