#include "simulation/CSuperBlockGrid.h"

#include "data/GapShellSort.h"
#include "data/NumericHelpers.h"
#include "platform/core/TraceScope.h"
#include "simulation/BoxQuadraticMinimum.h"
#include "simulation/CSimulation.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/SearchOctant.h"
#include "statistics/CCtrlPtDist.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr LONG kSuperBlocksX = 31;
constexpr LONG kSuperBlocksY = 31;
constexpr LONG kSuperBlocksZ = 1;

// A super-block at the limit of the ellipsoid is visited: a point on the limit
// is found, whichever way the two computations round.
constexpr double kReachSlack = 1.0 + 1e-9;
} // namespace

void CSuperBlockGrid::SetLinks(CSimulation* pSimulation, CSimulationSettings* pSettings,
                               CSimulationGrid* pGrid)
{
    m_pSimulation = pSimulation;
    m_pSettings = pSettings;
    m_pGrid = pGrid;
}

LONG CSuperBlockGrid::GetSuperBlockIndex(LONG n, double origin, double size, double c)
{
    return CSimulationGrid::GetNodeIndex(n, origin, size, c);
}

void CSuperBlockGrid::Initialize(LONG GridFactor)
{
    TraceScope trace("CSuperBlockGrid::Initialize(long GridFactor)");
    (void)GridFactor;
    m_nSuperBlocksX = kSuperBlocksX;
    m_nSuperBlocksY = kSuperBlocksY;
    m_nSuperBlocksZ = kSuperBlocksZ;
    m_nSuperBlockCount = m_nSuperBlocksX * m_nSuperBlocksY * m_nSuperBlocksZ;

    const CSimulationGrid& grid = *m_pGrid;
    m_dSuperBlockSizeX = grid.m_nNodesX * grid.m_dNodeSizeX / m_nSuperBlocksX;
    m_dSuperBlockSizeY = grid.m_nNodesY * grid.m_dNodeSizeY / m_nSuperBlocksY;
    m_dSuperBlockSizeZ = grid.m_nNodesZ * grid.m_dNodeSizeZ / m_nSuperBlocksZ;
    m_dSuperBlockOriginX = m_dSuperBlockSizeX / 2.0 + (grid.m_dOriginX - grid.m_dNodeSizeX / 2.0);
    m_dSuperBlockOriginY = m_dSuperBlockSizeY / 2.0 + (grid.m_dOriginY - grid.m_dNodeSizeY / 2.0);
    m_dSuperBlockOriginZ = m_dSuperBlockSizeZ / 2.0 + (grid.m_dOriginZ - grid.m_dNodeSizeZ / 2.0);

    m_anCumulativeCount.RemoveAll();
    m_anCumulativeCount.SetSize(m_nSuperBlockCount);
    CCtrlPtDist& controlPoints = *m_pSimulation->GetControlPoints();
    const auto nPoints = static_cast<LONG>(controlPoints.m_aCtrlPts.GetSize());
    CArray<double, double> adKeys;
    adKeys.SetSize(nPoints);
    for (LONG q = 0; q < nPoints; ++q)
    {
        const DPoint3D& p = controlPoints.m_aCtrlPts[q].m_ptLocation;
        const LONG sx = GetSuperBlockIndex(m_nSuperBlocksX, m_dSuperBlockOriginX, m_dSuperBlockSizeX, p.m_dX);
        const LONG sy = GetSuperBlockIndex(m_nSuperBlocksY, m_dSuperBlockOriginY, m_dSuperBlockSizeY, p.m_dY);
        const LONG sz = GetSuperBlockIndex(m_nSuperBlocksZ, m_dSuperBlockOriginZ, m_dSuperBlockSizeZ, p.m_dZ);
        const LONG s = sx + m_nSuperBlocksX * (sy + sz * m_nSuperBlocksY);
        adKeys[q] = s;
        ++m_anCumulativeCount[s];
    }
    controlPoints.sort(&adKeys, true);
    for (LONG i = 0; i + 1 < m_nSuperBlockCount; ++i)
        m_anCumulativeCount[i + 1] += m_anCumulativeCount[i];

    m_nFound = 0;
    m_anFoundIds.SetSize(nPoints);
    m_adFoundKeys.SetSize(nPoints);
    m_anCandidateIds.SetSize(nPoints);
    m_adCandidateKeys.SetSize(nPoints);
}

void CSuperBlockGrid::SetSuperBlockSearchList()
{
    TraceScope trace("CSuperBlockGrid::SetSuperBlockSearchList()");
    m_anSearchOffsetX.RemoveAll();
    m_anSearchOffsetY.RemoveAll();
    m_anSearchOffsetZ.RemoveAll();
    const CSimulationSettings& settings = *m_pSettings;
    double metric[3][3];
    AnisotropicMetric(settings.m_searchEllipsoid.m_adRotation, settings.m_dAnisotropyY,
                      settings.m_dAnisotropyZ, metric);
    const double half[3] = {std::fabs(m_dSuperBlockSizeX), std::fabs(m_dSuperBlockSizeY),
                            std::fabs(m_dSuperBlockSizeZ)};
    const double dReach = settings.m_dSearchRadiusSquared * kReachSlack;
    for (LONG i = -(m_nSuperBlocksX - 1); i <= m_nSuperBlocksX - 1; ++i)
    {
        for (LONG j = -(m_nSuperBlocksY - 1); j <= m_nSuperBlocksY - 1; ++j)
        {
            for (LONG k = -(m_nSuperBlocksZ - 1); k <= m_nSuperBlocksZ - 1; ++k)
            {
                const double centre[3] = {i * m_dSuperBlockSizeX, j * m_dSuperBlockSizeY,
                                          k * m_dSuperBlockSizeZ};
                if (BoxQuadraticMinimum(metric, centre, half) <= dReach)
                {
                    m_anSearchOffsetX.Add(i);
                    m_anSearchOffsetY.Add(j);
                    m_anSearchOffsetZ.Add(k);
                }
            }
        }
    }
    m_nSearchListCount = static_cast<LONG>(m_anSearchOffsetX.GetSize());
}

void CSuperBlockGrid::SearchControlPoints(double xnode, double ynode, double znode)
{
    TraceScope trace("CSuperBlockGrid::SearchControlPoints(double xnode, double ynode, double znode)");
    const CSimulationSettings& settings = *m_pSettings;
    const double(&rotation)[3][3] = settings.m_searchEllipsoid.m_adRotation;
    const double dRadiusSquared = settings.m_dSearchRadiusSquared;
    const bool bOctants = settings.m_bOctantSearch == 1;
    const CControlPt* pPoints = m_pSimulation->GetControlPoints()->m_aCtrlPts.GetData();
    LONG* const pnFound = m_anFoundIds.GetData();
    double* const pdFoundKeys = m_adFoundKeys.GetData();
    LONG* const pnCandidates = m_anCandidateIds.GetData();
    double* const pdCandidateKeys = m_adCandidateKeys.GetData();
    const LONG* const pnCumulative = m_anCumulativeCount.GetData();

    m_nFound = 0;
    LONG nCandidates = 0;
    const LONG sx = GetSuperBlockIndex(m_nSuperBlocksX, m_dSuperBlockOriginX, m_dSuperBlockSizeX, xnode);
    const LONG sy = GetSuperBlockIndex(m_nSuperBlocksY, m_dSuperBlockOriginY, m_dSuperBlockSizeY, ynode);
    const LONG sz = GetSuperBlockIndex(m_nSuperBlocksZ, m_dSuperBlockOriginZ, m_dSuperBlockSizeZ, znode);
    for (LONG o = 0; o < m_nSearchListCount; ++o)
    {
        const LONG ix = sx + m_anSearchOffsetX[o];
        const LONG iy = sy + m_anSearchOffsetY[o];
        const LONG iz = sz + m_anSearchOffsetZ[o];
        if (ix < 0 || ix >= m_nSuperBlocksX || iy < 0 || iy >= m_nSuperBlocksY || iz < 0 ||
            iz >= m_nSuperBlocksZ)
            continue;
        const LONG s = ix + m_nSuperBlocksX * (iy + iz * m_nSuperBlocksY);
        for (LONG q = s > 0 ? pnCumulative[s - 1] : 0; q < pnCumulative[s]; ++q)
        {
            const DPoint3D& p = pPoints[q].m_ptLocation;
            double dx = xnode - p.m_dX;
            double dy = ynode - p.m_dY;
            double dz = znode - p.m_dZ;
            RotateXYZ(dx, dy, dz, rotation);
            const double dSquared =
                dx * dx + settings.m_dAnisotropyY * dy * dy + settings.m_dAnisotropyZ * dz * dz;
            if (dSquared > dRadiusSquared)
                continue;
            if (bOctants)
            {
                pnCandidates[nCandidates] = q;
                pdCandidateKeys[nCandidates++] = dSquared;
            }
            else
            {
                pnFound[m_nFound] = q;
                pdFoundKeys[m_nFound++] = dSquared;
            }
        }
    }
    if (!bOctants)
    {
        Sort(&m_anFoundIds, &m_adFoundKeys, m_nFound);
        return;
    }

    Sort(&m_anCandidateIds, &m_adCandidateKeys, nCandidates);
    m_anOctantCount.fill(0);
    for (LONG c = 0; c < nCandidates && m_nFound <= settings.m_nMaxControlPoints; ++c)
    {
        const DPoint3D& p = pPoints[pnCandidates[c]].m_ptLocation;
        double dx = xnode - p.m_dX;
        double dy = ynode - p.m_dY;
        double dz = znode - p.m_dZ;
        RotateXYZ(dx, dy, dz, rotation);
        if (++m_anOctantCount[SearchOctant(dx, dy, dz)] <= settings.m_nMaxControlPointsPerOctant)
            pnFound[m_nFound++] = pnCandidates[c];
    }
}

bool CSuperBlockGrid::Sort(CArray<LONG, LONG>* pIds, CArray<double, double>* pKeys, LONG nCount)
{
    TraceScope trace("CSuperBlockGrid::Sort(CArray<long,long>* ids, CArray<double,double>* keys)");
    if (nCount <= 0)
        return false;
    LONG* const pnIds = pIds->GetData();
    double* const pdKeys = pKeys->GetData();
    GapShellSort(
        nCount, [pdKeys](INT_PTR c, INT_PTR d) { return pdKeys[d] < pdKeys[c]; },
        [pnIds, pdKeys](INT_PTR c, INT_PTR d)
        {
            std::swap(pnIds[c], pnIds[d]);
            std::swap(pdKeys[c], pdKeys[d]);
        });
    return true;
}

void CSuperBlockGrid::SetFoundCount(LONG n)
{
    m_nFound = std::clamp<LONG>(n, 0, m_nFound);
}
