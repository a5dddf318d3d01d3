// The run of a sequential Gaussian simulation, realization after realization.
#include "simulation/CSimulation.h"

#include "data/NumericHelpers.h"
#include "data/base_classes/VelGridValues.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "simulation/CSuperBlockGrid.h"
#include "simulation/ProgressPercent.h"
#include "simulation/RealizationFolder.h"
#include "simulation/SimulationValues.h"
#include "statistics/CCtrlPtDist.h"

#include <algorithm>
#include <cmath>

namespace
{
// A control point this close to a node centre (sum of the coordinate differences) sits on it.
constexpr double kOnNodeDistance = 0.0001;
} // namespace

bool CSimulation::SGS_Krige(CString workDirectory, VelUserFlatFile* output, CString& statistics)
{
    TraceScope trace(
        "CSimulation::SGS_Krige(CString workDirectory, VelUserFlatFile* output, CString& statistics)");
    m_lastRun = SimulationRunReport();
    // Its destructor finishes the window on every way out, an exception's too.
    CThreadedProgressBar progress;
    PrepareNormalScores();
    progress.SetText("Initializing Simulation Grid");
    progress.Start();
    InitializeRun();

    RealizationFolder folder(workDirectory);
    if (!folder.IsMade())
        return StopAtFile(progress, "Error Creating Folder %s\nThe simulation was stopped.", folder.Path());

    const CSimulationSettings& settings = *m_pSettings;
    VelGridValues nodeStore(settings.m_simulationGrid);
    VelGridValues reblockStore(settings.m_reblockGrid);
    std::vector<std::filesystem::path> files;
    const LONG nRealizations = settings.m_nNumSimulations;
    for (LONG r = 1; r <= nRealizations; ++r)
    {
        DrawRandomPath(r, progress);
        std::fill(m_pGrid->m_adNodeValues.begin(), m_pGrid->m_adNodeValues.end(), kNotSimulated);
        MarkControlPointNodes(false);
        if (!ComputeNodes(r, progress))
            return StopCancelled(progress);
        MarkControlPointNodes(true);
        files.push_back(folder.RealizationFile(r));
        if (!WriteRealization(r, files.back(), nodeStore, reblockStore, progress))
            return StopAtFile(progress, "Error Writing File %s\nThe simulation was stopped.", files.back());
    }
    VelGridValues& writtenStore = settings.m_bReblock ? reblockStore : nodeStore;
    std::filesystem::path unreadable;
    if (!MergeRealizations(files, writtenStore, *output, statistics, progress, unreadable))
    {
        if (unreadable.empty())
            return StopCancelled(progress);
        return StopAtFile(progress, "Error Reading File %s\nThe simulation was stopped.", unreadable);
    }
    progress.Finish();
    return true;
}

bool CSimulation::StopCancelled(CThreadedProgressBar& progress)
{
    progress.Finish();
    m_lastRun.bCancelled = true;
    return false;
}

bool CSimulation::StopAtFile(CThreadedProgressBar& progress, const char* pszFormat,
                             const std::filesystem::path& file)
{
    progress.Finish();
    CString strMessage;
    strMessage.Format(pszFormat, file.c_str());
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CSimulation::PrepareNormalScores()
{
    m_pDistribution->sort();
    m_pDistribution->ComputeCtrlPtsGaussianWeights();
    for (CControlPt& point : m_pControlPoints->m_aCtrlPts)
        point.m_dValue = m_pDistribution->Normalize(point.m_dValue);
}

void CSimulation::InitializeRun()
{
    m_pGrid->InitializeSimulationGrid();
    m_pSuperBlockGrid->Initialize(5);
    m_pSettings->SetupCovarianceTable();
    m_pSuperBlockGrid->SetSuperBlockSearchList();
    SizeNodeKrigingWork();
}

void CSimulation::DrawRandomPath(LONG nRealization, CThreadedProgressBar& progress)
{
    CSimulationGrid& grid = *m_pGrid;
    ShowRealizationStep(progress, "Initializing Simulation %d/%d - randomizing ", nRealization,
                        m_pSettings->m_nNumSimulations);
    ProgressPercent percent(progress, grid.m_nNodeCount);
    double* const pdValues = grid.m_adNodeValues.GetData();
    LONG* const pnPath = grid.m_anRandomPath.GetData();
    for (LONG i = 0; i < grid.m_nNodeCount; ++i)
    {
        percent.Show(i);
        pdValues[i] = Acorni();
        pnPath[i] = i;
    }
    ShowRealizationStep(progress, "Initializing Simulation %d/%d - sorting", nRealization,
                        m_pSettings->m_nNumSimulations);
    progress.SetPercent(0);
    grid.SortRandomPath(&progress);
}

void CSimulation::MarkControlPointNodes(bool bScores)
{
    CSimulationGrid& grid = *m_pGrid;
    for (const CControlPt& point : m_pControlPoints->m_aCtrlPts)
    {
        const DPoint3D& p = point.m_ptLocation;
        const LONG ix =
            CSimulationGrid::GetNodeIndex(grid.m_nNodesX, grid.m_dOriginX, grid.m_dNodeSizeX, p.m_dX);
        const LONG iy =
            CSimulationGrid::GetNodeIndex(grid.m_nNodesY, grid.m_dOriginY, grid.m_dNodeSizeY, p.m_dY);
        const LONG iz =
            CSimulationGrid::GetNodeIndex(grid.m_nNodesZ, grid.m_dOriginZ, grid.m_dNodeSizeZ, p.m_dZ);
        double x, y, z;
        grid.NodeCentre(ix, iy, iz, x, y, z);
        if (std::fabs(x - p.m_dX) + std::fabs(y - p.m_dY) + std::fabs(z - p.m_dZ) <= kOnNodeDistance)
            grid.m_adNodeValues[grid.NodeIndex(ix, iy, iz)] = bScores ? point.m_dValue : kControlPointNode;
    }
}

bool CSimulation::ComputeNodes(LONG nRealization, CThreadedProgressBar& progress)
{
    const CSimulationGrid& grid = *m_pGrid;
    ShowRealizationStep(progress, "Simulation %d/%d - computing", nRealization,
                        m_pSettings->m_nNumSimulations);
    ProgressPercent percent(progress, grid.m_nNodeCount);
    const LONG* const pnPath = grid.m_anRandomPath.GetData();
    const double* const pdValues = grid.m_adNodeValues.GetData();
    for (LONG p = 0; p < grid.m_nNodeCount; ++p)
    {
        percent.Show(p);
        if (progress.IsCancelled())
            return false;
        const LONG nNode = pnPath[p];
        if (pdValues[nNode] == kNotSimulated)
            SimulateNode(nNode);
    }
    return true;
}

bool CSimulation::LocateNodeInLimits(LONG nNode, LONG& ix, LONG& iy, LONG& iz, double& x, double& y,
                                     double& z) const
{
    m_pGrid->NodeAxisIndices(nNode, ix, iy, iz);
    m_pGrid->NodeCentre(ix, iy, iz, x, y, z);
    return !(m_pWrapper && m_pWrapper->IsNodeOutsideLimits(x, y, z));
}

void CSimulation::SimulateNode(LONG nNode)
{
    const CSimulationSettings& settings = *m_pSettings;
    CSimulationGrid& grid = *m_pGrid;
    CSuperBlockGrid& superBlocks = *m_pSuperBlockGrid;
    LONG ix, iy, iz;
    double x, y, z;
    if (!LocateNodeInLimits(nNode, ix, iy, iz, x, y, z))
        return;
    superBlocks.SearchControlPoints(x, y, z);
    if (superBlocks.GetFoundCount() < settings.m_nMinControlPoints)
        return;
    superBlocks.SetFoundCount(settings.m_nMaxControlPoints);
    SearchSimulatedNodes(ix, iy, iz);

    double dMean = 0.0;
    double dStdDev = 1.0;
    int nSingular = 0;
    const LONG nData = superBlocks.GetFoundCount() + m_nFoundNodes;
    if (nData > 0)
    {
        LONG nType = settings.m_nKrigingType;
        if (nType == CSimulationSettings::OrdinaryKriging && nData < 4)
            nType = CSimulationSettings::SimpleKriging;
        KrigeNode(ix, iy, iz, x, y, z, nType, dMean, dStdDev, nSingular);
    }
    // A draw of 0 has no normal deviate.
    double p = Acorni();
    while (p == 0.0)
        p = Acorni();
    bool bInRange = true;
    const double dDeviate = InverseNormalCDF(p, &bInRange);
    if (nSingular == 0)
        grid.m_adNodeValues[nNode] = dDeviate * dStdDev + dMean;
}
