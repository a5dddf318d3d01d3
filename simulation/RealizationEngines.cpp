#include "simulation/RealizationEngines.h"

#include "platform/core/ChunkPass.h"
#include "simulation/CSimulation.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSuperBlockGrid.h"

struct RealizationEngines::Copy
{
    explicit Copy(const CSimulation& run)
        : simulation(run), grid(*run.m_pGrid), superBlocks(*run.m_pSuperBlockGrid)
    {
        simulation.SetLinks(run.m_pWrapper, run.m_pSettings, run.GetDistribution(), run.GetControlPoints(),
                            &grid, &superBlocks);
        superBlocks.SetLinks(&simulation, run.m_pSettings, &grid);
    }

    CSimulation simulation;
    CSimulationGrid grid;
    CSuperBlockGrid superBlocks;
};

RealizationEngines::RealizationEngines(CSimulation& simulation, std::size_t nEngines)
{
    const CSimulationSettings& settings = *simulation.m_pSettings;
    m_engines.push_back(
        std::make_unique<Engine>(simulation, settings.m_simulationGrid, settings.m_reblockGrid));
    while (m_engines.size() < nEngines)
    {
        m_copies.push_back(std::make_unique<Copy>(simulation));
        m_engines.push_back(std::make_unique<Engine>(m_copies.back()->simulation, settings.m_simulationGrid,
                                                     settings.m_reblockGrid));
    }
}

RealizationEngines::~RealizationEngines() = default;

void RealizationEngines::Run(
    std::size_t nChunks,
    const std::function<void(std::size_t nChunk, Engine& engine, const std::stop_token& stop)>& work,
    const std::function<bool()>& tick)
{
    // Each worker keeps to the engine of its own index.
    RunChunkPass(
        nChunks, static_cast<unsigned>(m_engines.size()),
        [&](std::size_t nChunk, std::size_t nWorker, const std::stop_token& stop)
        { work(nChunk, *m_engines[nWorker], stop); },
        tick);
}
