#pragma once
// The engines on which a run simulates its realizations side by side, and the
// threads that run them. Each engine has its own node grid with its random path,
// its own control-point search lists, node kriging work arrays and random
// generator, and its own value stores; the settings, the control points and the
// distribution table are the run's, only read while the threads run. The first
// engine is the run's own, so that a run holds one grid of node values per
// realization in progress.

#include "data/base_classes/VelGridValues.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

class CSimulation;

class RealizationEngines
{
public:
    struct Engine
    {
        Engine(CSimulation& run, const VelBlocksGrid& nodeGrid, const VelBlocksGrid& reblockGrid)
            : simulation(run), nodeStore(nodeGrid), reblockStore(reblockGrid)
        {
        }
        // Linked to the engine's own node grid and super-block grid.
        CSimulation& simulation;
        VelGridValues nodeStore;
        VelGridValues reblockStore;
    };

    // nEngines (at least 1) engines for the run of simulation, its node grid and its
    // super-block grid already initialized; the others are copies of them.
    RealizationEngines(CSimulation& simulation, std::size_t nEngines);
    RealizationEngines(const RealizationEngines&) = delete;
    RealizationEngines& operator=(const RealizationEngines&) = delete;
    ~RealizationEngines();

    std::size_t Count() const { return m_engines.size(); }
    // work(nChunk, engine, stop) for each of nChunks chunks, each on an engine that no
    // other chunk uses meanwhile, on one thread per engine, while the calling thread
    // runs tick() (RunChunkPass: progress, Escape and a worker's exception there).
    void Run(std::size_t nChunks,
             const std::function<void(std::size_t nChunk, Engine& engine, const std::stop_token& stop)>& work,
             const std::function<bool()>& tick);

private:
    struct Copy;

    std::vector<std::unique_ptr<Copy>> m_copies;
    std::vector<std::unique_ptr<Engine>> m_engines;
};
