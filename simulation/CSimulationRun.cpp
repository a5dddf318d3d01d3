// The run of a sequential Gaussian simulation: its realizations side by side on
// the worker threads, each written to its file, then merged into the output.
#include "simulation/CSimulation.h"

#include "data/NumericHelpers.h"
#include "data/base_classes/VelGridValues.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/ChunkPass.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ProgressPercent.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "simulation/CSuperBlockGrid.h"
#include "simulation/RealizationEngines.h"
#include "simulation/RealizationFiles.h"
#include "simulation/SimulationValues.h"
#include "statistics/CCtrlPtDist.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
// A control point this close to a node centre (sum of the coordinate differences) sits on it.
constexpr double kOnNodeDistance = 0.0001;
// Nodes per chunk of the count of the nodes that take a draw.
constexpr std::size_t kCountChunkNodes = 4096;
// Path positions a realization computes between two additions to the run's count.
constexpr LONG kProgressNodes = 1024;

// A step's text naming the realization and the count of them ("%d/%d").
CString RealizationStep(const char* pszFormat, LONG nRealization, LONG nRealizations)
{
    CString strText;
    strText.Format(pszFormat, static_cast<int>(nRealization), static_cast<int>(nRealizations));
    return strText;
}
} // namespace

bool CSimulation::SGS_Krige(const CString& workDirectory, const EnvelopeSet& limits, VelUserFlatFile* output,
                            CString& statistics)
{
    TraceScope trace(
        "CSimulation::SGS_Krige(CString workDirectory, VelUserFlatFile* output, CString& statistics)");
    m_lastRun = SimulationRunReport();
    // Set before the engines copy the run.
    m_pLimits = &limits;
    // Its destructor finishes the window on every way out, an exception's too.
    CThreadedProgressBar progress;
    PrepareNormalScores();
    progress.SetText("Initializing Simulation Grid");
    progress.Start();
    InitializeRun();

    const LONG nRealizations = m_pSettings->m_nNumSimulations;
    RealizationFiles realizationFiles(workDirectory, nRealizations);
    if (!realizationFiles.HasPlace())
        return StopAtFile(progress, "Error Creating Folder %s\nThe simulation was stopped.",
                          realizationFiles.FolderPath());

    MarkControlPointNodes(false);
    // The engines copy the run's grid with its control-point nodes marked.
    RealizationEngines engines(*this, std::min<std::size_t>(WorkerThreadCount(), nRealizations));
    LONG nDrawingNodes = 0;
    if (!CountDrawingNodes(engines, progress, nDrawingNodes))
        return StopCancelled(progress);
    std::vector<CArray<LONG, LONG>> starts;
    if (!FindRealizationStarts(nDrawingNodes, progress, starts))
        return StopCancelled(progress);

    std::vector<RealizationRowFile>& files = realizationFiles.Files();
    VelGridValues* pWrittenStore = nullptr;
    std::filesystem::path notWritten;
    switch (SimulateRealizations(engines, starts, files, progress, pWrittenStore, notWritten))
    {
    case RealizationEnd::Stopped:
        return StopCancelled(progress);
    case RealizationEnd::NotWritten:
        return StopAtFile(progress, "Error Writing File %s\nThe simulation was stopped.", notWritten);
    case RealizationEnd::Written:
        break;
    }
    std::filesystem::path unreadable;
    if (!MergeRealizations(files, *pWrittenStore, *output, statistics, progress, unreadable))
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

bool CSimulation::CountDrawingNodes(RealizationEngines& engines, CThreadedProgressBar& progress,
                                    LONG& nDrawingNodes)
{
    const LONG nNodes = m_pGrid->m_nNodeCount;
    const std::size_t nChunks = (static_cast<std::size_t>(nNodes) + kCountChunkNodes - 1) / kCountChunkNodes;
    std::vector<LONG> anCounts(nChunks, 0);
    std::atomic<std::size_t> nChunksDone{0};
    ProgressPercent percent(progress, static_cast<LONG>(nChunks));
    engines.Run(
        nChunks,
        [&](std::size_t k, RealizationEngines::Engine& engine, const std::stop_token& stop)
        {
            const LONG nEnd = std::min<LONG>(nNodes, static_cast<LONG>((k + 1) * kCountChunkNodes));
            for (auto nNode = static_cast<LONG>(k * kCountChunkNodes); nNode < nEnd && !stop.stop_requested();
                 ++nNode)
            {
                LONG ix, iy, iz;
                double x, y, z;
                if (engine.simulation.TakesDraw(nNode, ix, iy, iz, x, y, z))
                    ++anCounts[k];
            }
            ++nChunksDone;
        },
        [&]
        {
            percent.Show(static_cast<LONG>(nChunksDone.load()));
            return progress.IsCancelled() != FALSE;
        });
    nDrawingNodes = std::accumulate(anCounts.begin(), anCounts.end(), LONG{0});
    if (progress.IsCancelled())
        return false;
    percent.ShowCompleted();
    return true;
}

bool CSimulation::FindRealizationStarts(LONG nDrawingNodes, CThreadedProgressBar& progress,
                                        std::vector<CArray<LONG, LONG>>& starts)
{
    const LONG nNodes = m_pGrid->m_nNodeCount;
    const LONG nRealizations = m_pSettings->m_nNumSimulations;
    for (LONG r = 1; r <= nRealizations; ++r)
    {
        starts.push_back(m_anAcornState);
        ProgressPercent percent(
            progress, RealizationStep("Initializing Simulation %d/%d - randomizing ", r, nRealizations),
            static_cast<std::int64_t>(nNodes) + nDrawingNodes);
        // The progress is shown between runs of draws, not at every draw.
        const auto drawInRuns = [&percent](LONG nDraws, LONG nDrawnBefore, auto draw)
        {
            constexpr LONG kDrawsShown = 4096;
            for (LONG i = 0; i < nDraws; i += kDrawsShown)
            {
                percent.Show(nDrawnBefore + i);
                for (LONG n = std::min(kDrawsShown, nDraws - i); n > 0; --n)
                    draw();
            }
        };
        drawInRuns(nNodes, 0, [this] { Acorni(); });
        drawInRuns(nDrawingNodes, nNodes, [this] { NonZeroDraw(); });
        if (progress.IsCancelled())
            return false;
        percent.ShowCompleted();
    }
    return true;
}

CSimulation::RealizationEnd
CSimulation::SimulateRealizations(RealizationEngines& engines, const std::vector<CArray<LONG, LONG>>& starts,
                                  std::vector<RealizationRowFile>& files, CThreadedProgressBar& progress,
                                  VelGridValues*& pWrittenStore, std::filesystem::path& notWritten)
{
    const CSimulationSettings& settings = *m_pSettings;
    const LONG nRealizations = settings.m_nNumSimulations;
    // The generator as the run leaves it, past every realization's draws.
    const CArray<LONG, LONG> afterRun = m_anAcornState;
    std::vector<RealizationEnd> ends(starts.size(), RealizationEnd::Stopped);
    std::atomic<LONG> nWritten{0};
    std::atomic<LONG> nSingularNodes{0};
    std::atomic<bool> bNotWritten{false};
    std::atomic<std::int64_t> nNodesDone{0};
    const std::int64_t nNodes = std::max<LONG>(m_pGrid->m_nNodeCount, 1);
    // The bar shows the share of the run's nodes computed, over all its
    // realizations: one scale from the first node to the last, whichever
    // realizations run side by side.
    ProgressPercent percent(progress, RealizationStep("Simulation %d/%d - computing", 1, nRealizations),
                            nNodes * nRealizations);
    const auto showProgress = [&]
    {
        // The caption names the realization that a run computing them one after
        // the other would be at with the nodes done so far.
        const std::int64_t nDone = nNodesDone;
        const auto nRealization =
            static_cast<LONG>(std::min<std::int64_t>(nRealizations, nDone / nNodes + 1));
        percent.ShowStep(RealizationStep("Simulation %d/%d - computing", nRealization, nRealizations), nDone);
    };
    engines.Run(
        starts.size(),
        [&](std::size_t k, RealizationEngines::Engine& engine, const std::stop_token& stop)
        {
            CSimulation& simulation = engine.simulation;
            simulation.m_anAcornState = starts[k];
            const LONG nSingularBefore = simulation.m_nSingularNodes;
            ends[k] = simulation.SimulateRealization(files[k], engine.nodeStore, engine.reblockStore, stop,
                                                     nNodesDone);
            nSingularNodes += simulation.m_nSingularNodes - nSingularBefore;
            if (ends[k] == RealizationEnd::Written)
                ++nWritten;
            else if (ends[k] == RealizationEnd::NotWritten)
                bNotWritten = true;
            if (k + 1 == starts.size())
                pWrittenStore = settings.m_bReblock ? &engine.reblockStore : &engine.nodeStore;
        },
        [&]
        {
            showProgress();
            return progress.IsCancelled() || bNotWritten;
        });
    m_anAcornState = afterRun;
    m_lastRun.nSingularNodes = nSingularNodes;
    const auto firstNotWritten = std::find(ends.begin(), ends.end(), RealizationEnd::NotWritten);
    if (firstNotWritten != ends.end())
    {
        notWritten = files[static_cast<std::size_t>(firstNotWritten - ends.begin())].path;
        return RealizationEnd::NotWritten;
    }
    if (progress.IsCancelled() || nWritten < nRealizations)
        return RealizationEnd::Stopped;
    percent.ShowCompleted();
    return RealizationEnd::Written;
}

CSimulation::RealizationEnd CSimulation::SimulateRealization(RealizationRowFile& file,
                                                             VelGridValues& nodeStore,
                                                             VelGridValues& reblockStore,
                                                             const std::stop_token& stop,
                                                             std::atomic<std::int64_t>& nNodesDone)
{
    DrawRandomPath();
    std::fill(m_pGrid->m_adNodeValues.begin(), m_pGrid->m_adNodeValues.end(), kNotSimulated);
    MarkControlPointNodes(false);
    if (!ComputeNodes(stop, nNodesDone))
        return RealizationEnd::Stopped;
    MarkControlPointNodes(true);
    if (WriteRealization(file, nodeStore, reblockStore, stop))
        return RealizationEnd::Written;
    return stop.stop_requested() ? RealizationEnd::Stopped : RealizationEnd::NotWritten;
}

void CSimulation::DrawRandomPath()
{
    CSimulationGrid& grid = *m_pGrid;
    double* const pdValues = grid.m_adNodeValues.GetData();
    LONG* const pnPath = grid.m_anRandomPath.GetData();
    for (LONG i = 0; i < grid.m_nNodeCount; ++i)
    {
        pdValues[i] = Acorni();
        pnPath[i] = i;
    }
    grid.SortRandomPath(nullptr);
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

bool CSimulation::ComputeNodes(const std::stop_token& stop, std::atomic<std::int64_t>& nNodesDone)
{
    const CSimulationGrid& grid = *m_pGrid;
    const LONG* const pnPath = grid.m_anRandomPath.GetData();
    LONG nCounted = 0;
    for (LONG p = 0; p < grid.m_nNodeCount; ++p)
    {
        if (stop.stop_requested())
            return false;
        SimulateNode(pnPath[p]);
        if (p - nCounted == kProgressNodes)
        {
            nNodesDone += kProgressNodes;
            nCounted = p;
        }
    }
    nNodesDone += grid.m_nNodeCount - nCounted;
    return true;
}

bool CSimulation::LocateNodeInLimits(LONG nNode, LONG& ix, LONG& iy, LONG& iz, double& x, double& y,
                                     double& z) const
{
    m_pGrid->NodeAxisIndices(nNode, ix, iy, iz);
    m_pGrid->NodeCentre(ix, iy, iz, x, y, z);
    return !(m_pWrapper && m_pLimits && m_pWrapper->IsNodeOutsideLimits(*m_pLimits, x, y, z));
}

bool CSimulation::TakesDraw(LONG nNode, LONG& ix, LONG& iy, LONG& iz, double& x, double& y, double& z)
{
    // Only the node itself writes its value, so when the path reaches it, it holds
    // a control point's mark or is not simulated, whatever was simulated before.
    if (m_pGrid->m_adNodeValues.GetData()[nNode] != kNotSimulated)
        return false;
    if (!LocateNodeInLimits(nNode, ix, iy, iz, x, y, z))
        return false;
    m_pSuperBlockGrid->SearchControlPoints(x, y, z);
    return m_pSuperBlockGrid->GetFoundCount() >= m_pSettings->m_nMinControlPoints;
}

double CSimulation::NonZeroDraw()
{
    double p = Acorni();
    while (p == 0.0)
        p = Acorni();
    return p;
}

void CSimulation::SimulateNode(LONG nNode)
{
    const CSimulationSettings& settings = *m_pSettings;
    CSimulationGrid& grid = *m_pGrid;
    CSuperBlockGrid& superBlocks = *m_pSuperBlockGrid;
    LONG ix, iy, iz;
    double x, y, z;
    if (!TakesDraw(nNode, ix, iy, iz, x, y, z))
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
    bool bInRange = true;
    const double dDeviate = InverseNormalCDF(NonZeroDraw(), &bInRange);
    if (nSingular == 0)
        grid.m_adNodeValues[nNode] = dDeviate * dStdDev + dMean;
    else
        ++m_nSingularNodes;
}
