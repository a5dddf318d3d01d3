// The kriging of one node: the search of the simulated nodes around it, its
// kriging system and the solve.
#include "simulation/CSimulation.h"

#include "data/NumericHelpers.h"
#include "kriging/GspLse.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSuperBlockGrid.h"
#include "simulation/SearchOctant.h"
#include "simulation/SimulationValues.h"
#include "statistics/CCtrlPtDist.h"

#include <algorithm>
#include <array>
#include <cmath>

void CSimulation::SearchSimulatedNodes(LONG ix, LONG iy, LONG iz)
{
    const CSimulationSettings& settings = *m_pSettings;
    const CSimulationGrid& grid = *m_pGrid;
    const bool bOctants = settings.m_bOctantSearch == 1;
    std::array<LONG, 8> anOctantCount = {};
    m_nFoundNodes = 0;

    const LONG* const pnOffsetX = settings.m_anSearchOffsetX.GetData();
    const LONG* const pnOffsetY = settings.m_anSearchOffsetY.GetData();
    const LONG* const pnOffsetZ = settings.m_anSearchOffsetZ.GetData();
    const double* const pdValues = grid.m_adNodeValues.GetData();
    // The first entry is the node itself.
    for (LONG s = 1; s < settings.m_nSearchListCount; ++s)
    {
        if (m_nFoundNodes >= settings.m_nMaxSimulatedNodes)
            break;
        const LONG i = ix + pnOffsetX[s] - settings.m_nTableHalfX;
        const LONG j = iy + pnOffsetY[s] - settings.m_nTableHalfY;
        const LONG k = iz + pnOffsetZ[s] - settings.m_nTableHalfZ;
        if (i < 0 || i >= grid.m_nNodesX || j < 0 || j >= grid.m_nNodesY || k < 0 || k >= grid.m_nNodesZ)
            continue;
        const double dValue = pdValues[grid.NodeIndex(i, j, k)];
        if (!(dValue > kNotSimulated))
            continue;
        if (bOctants)
        {
            double dx = (ix - i) * grid.m_dNodeSizeX;
            double dy = (iy - j) * grid.m_dNodeSizeY;
            double dz = (iz - k) * grid.m_dNodeSizeZ;
            RotateXYZ(dx, dy, dz, settings.m_searchEllipsoid.m_adRotation);
            if (++anOctantCount[SearchOctant(dx, dy, dz)] > settings.m_nMaxNodesPerOctant)
                continue;
        }
        m_anFoundNodeSearchIndex[m_nFoundNodes] = s;
        grid.NodeCentre(i, j, k, m_adFoundNodeX[m_nFoundNodes], m_adFoundNodeY[m_nFoundNodes],
                        m_adFoundNodeZ[m_nFoundNodes]);
        m_adFoundNodeValue[m_nFoundNodes] = dValue;
        ++m_nFoundNodes;
    }
}

void CSimulation::KrigeNode(LONG ix, LONG iy, LONG iz, double xx, double yy, double zz, LONG lktype,
                            double& cmean, double& cstdev, int& singular)
{
    const CSimulationSettings& settings = *m_pSettings;
    const CSuperBlockGrid& superBlocks = *m_pSuperBlockGrid;
    const LONG nControlPoints = superBlocks.GetFoundCount();
    const LONG n = nControlPoints + m_nFoundNodes;
    const bool bOrdinary = lktype == CSimulationSettings::OrdinaryKriging;
    const LONG nEquations = bOrdinary ? n + 1 : n;
    const LONG hx = settings.m_nTableHalfX;
    const LONG hy = settings.m_nTableHalfY;
    const LONG hz = settings.m_nTableHalfZ;
    const LONG* const pnOffsetX = settings.m_anSearchOffsetX.GetData();
    const LONG* const pnOffsetY = settings.m_anSearchOffsetY.GetData();
    const LONG* const pnOffsetZ = settings.m_anSearchOffsetZ.GetData();
    // Grid position of the found node at search-list entry s.
    const auto nodeX = [&](LONG s) { return ix + pnOffsetX[s] - hx; };
    const auto nodeY = [&](LONG s) { return iy + pnOffsetY[s] - hy; };
    const auto nodeZ = [&](LONG s) { return iz + pnOffsetZ[s] - hz; };
    const auto insideTable = [&](LONG x, LONG y, LONG z)
    { return x >= 0 && x <= 2 * hx && y >= 0 && y <= 2 * hy && z >= 0 && z <= 2 * hz; };

    // The data: the control points found, then the simulated nodes found.
    const CControlPt* pPoints = m_pControlPoints->m_aCtrlPts.GetData();
    for (LONG d = 0; d < nControlPoints; ++d)
    {
        const CControlPt& point = pPoints[superBlocks.GetFoundPointId(d)];
        m_adDatumX[d] = point.m_ptLocation.m_dX;
        m_adDatumY[d] = point.m_ptLocation.m_dY;
        m_adDatumZ[d] = point.m_ptLocation.m_dZ;
        m_adDatumValue[d] = point.m_dValue;
    }
    for (LONG f = 0; f < m_nFoundNodes; ++f)
    {
        m_adDatumX[nControlPoints + f] = m_adFoundNodeX[f];
        m_adDatumY[nControlPoints + f] = m_adFoundNodeY[f];
        m_adDatumZ[nControlPoints + f] = m_adFoundNodeZ[f];
        m_adDatumValue[nControlPoints + f] = m_adFoundNodeValue[f];
    }

    KrigingMatrix& a = m_system;
    for (LONG d = 0; d < n; ++d)
    {
        for (LONG e = 0; e <= d; ++e)
        {
            double dCovariance;
            if (d < nControlPoints || e < nControlPoints)
            {
                dCovariance = Covar(m_adDatumX[d], m_adDatumY[d], m_adDatumZ[d], m_adDatumX[e], m_adDatumY[e],
                                    m_adDatumZ[e]);
            }
            else
            {
                const LONG sd = m_anFoundNodeSearchIndex[d - nControlPoints];
                const LONG se = m_anFoundNodeSearchIndex[e - nControlPoints];
                const LONG x = nodeX(sd) - nodeX(se) + hx;
                const LONG y = nodeY(sd) - nodeY(se) + hy;
                const LONG z = nodeZ(sd) - nodeZ(se) + hz;
                dCovariance = insideTable(x, y, z) ? settings.CovarianceAt(x, y, z)
                                                   : Covar(m_adDatumX[d], m_adDatumY[d], m_adDatumZ[d],
                                                           m_adDatumX[e], m_adDatumY[e], m_adDatumZ[e]);
            }
            a.SetSymmetric(static_cast<size_t>(d), static_cast<size_t>(e), dCovariance);
        }
        if (d < nControlPoints)
        {
            m_adRhs[d] = Covar(xx, yy, zz, m_adDatumX[d], m_adDatumY[d], m_adDatumZ[d]);
        }
        else
        {
            const LONG s = m_anFoundNodeSearchIndex[d - nControlPoints];
            const LONG x = ix - nodeX(s) + hx;
            const LONG y = iy - nodeY(s) + hy;
            const LONG z = iz - nodeZ(s) + hz;
            m_adRhs[d] = insideTable(x, y, z)
                             ? settings.CovarianceAt(x, y, z)
                             : Covar(xx, yy, zz, m_adDatumX[d], m_adDatumY[d], m_adDatumZ[d]);
        }
        m_adRhsCopy[d] = m_adRhs[d];
    }
    if (bOrdinary)
    {
        for (LONG d = 0; d < n; ++d)
            a.SetSymmetric(static_cast<size_t>(n), static_cast<size_t>(d), 1.0);
        a(static_cast<size_t>(n), static_cast<size_t>(n)) = 0.0;
        m_adRhs[n] = 1.0;
        m_adRhsCopy[n] = 1.0;
    }

    GspLse(nEquations, a, m_adRhs, singular);
    cmean = 0.0;
    cstdev = 0.0;
    if (singular != 0)
        return;
    double dVariance = settings.m_dCovarianceAtOrigin;
    for (LONG d = 0; d < n; ++d)
    {
        cmean += m_adRhs[d] * m_adDatumValue[d];
        dVariance -= m_adRhs[d] * m_adRhsCopy[d];
    }
    if (bOrdinary)
        dVariance -= m_adRhs[n];
    // Rounding can take a variance that should be 0 just below it.
    cstdev = std::sqrt(std::max(dVariance, 0.0));
}

LONG CSimulation::GspLse(LONG order, KrigingMatrix& A, std::vector<double>& b, int& singular)
{
    const LONG nLine = ::GspLse(order, A, b);
    singular = static_cast<int>(nLine);
    return nLine;
}

void CSimulation::SizeNodeKrigingWork()
{
    const CSimulationSettings& settings = *m_pSettings;
    const auto nNodes = static_cast<size_t>(std::max<LONG>(settings.m_nMaxSimulatedNodes, 0));
    const auto nPoints = static_cast<size_t>(m_pControlPoints->m_aCtrlPts.GetSize());
    // Never more control points than the table holds, nor nodes than the search keeps.
    const size_t nData =
        std::min(nPoints, static_cast<size_t>(std::max<LONG>(settings.m_nMaxControlPoints, 0)) + 1) + nNodes;
    m_anFoundNodeSearchIndex.SetSize(static_cast<INT_PTR>(nNodes));
    m_adFoundNodeX.SetSize(static_cast<INT_PTR>(nNodes));
    m_adFoundNodeY.SetSize(static_cast<INT_PTR>(nNodes));
    m_adFoundNodeZ.SetSize(static_cast<INT_PTR>(nNodes));
    m_adFoundNodeValue.SetSize(static_cast<INT_PTR>(nNodes));
    m_system.SetOrder(nData + 1);
    m_adRhs.assign(nData + 1, 0.0);
    m_adRhsCopy.assign(nData + 1, 0.0);
    m_adDatumX.assign(nData, 0.0);
    m_adDatumY.assign(nData, 0.0);
    m_adDatumZ.assign(nData, 0.0);
    m_adDatumValue.assign(nData, 0.0);
}
