// What a run writes: each realization, back-transformed and optionally
// reblocked, to a temporary file; then the realizations read back in step, one
// output row per block with its statistics over the realizations, and the
// statistics text of the run.
#include "simulation/CSimulation.h"

#include "data/base_classes/CsvFileReader.h"
#include "data/base_classes/CsvFileWriter.h"
#include "data/base_classes/VelGridValues.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "simulation/ProgressPercent.h"
#include "simulation/SimulationStatistics.h"
#include "simulation/SimulationValues.h"

#include <algorithm>
#include <memory>

namespace
{
// The output row of a block: its 1-based indices, its centre, then the values.
void PutBlockStart(VelUserFlatFile& output, LONG i, LONG j, LONG k, const double centre[3])
{
    output.putLong(i + 1);
    output.putLong(j + 1);
    output.putLong(k + 1);
    for (int axis = 0; axis < 3; ++axis)
        output.putDouble(centre[axis]);
}
} // namespace

bool CSimulation::WriteRealization(const std::filesystem::path& file, VelGridValues& nodeStore,
                                   VelGridValues& reblockStore, const std::stop_token& stop)
{
    CSimulationGrid& grid = *m_pGrid;
    const CSimulationSettings& settings = *m_pSettings;
    nodeStore.clearBlocks();
    reblockStore.clearBlocks();

    VelValue value;
    double* const pdValues = grid.m_adNodeValues.GetData();
    for (LONG nNode = 0; nNode < grid.m_nNodeCount; ++nNode)
    {
        if (stop.stop_requested())
            return false;
        LONG ix, iy, iz;
        double x, y, z;
        if (!LocateNodeInLimits(nNode, ix, iy, iz, x, y, z))
            continue;
        double dValue = pdValues[nNode];
        if (dValue != kNotSimulated)
        {
            dValue = BackTransform(dValue);
            pdValues[nNode] = dValue;
        }
        value.setValue(dValue);
        nodeStore.clearValues();
        nodeStore.pushValue(value);
        nodeStore.putBlock(grid.m_nFirstIndexX + ix, grid.m_nFirstIndexY + iy, grid.m_nFirstIndexZ + iz);
    }
    if (settings.m_bReblock)
        nodeStore.declustSimple(&reblockStore, settings.m_nMinReblockValues);
    VelGridValues& written = settings.m_bReblock ? reblockStore : nodeStore;

    CsvFileWriter writer(file.c_str(), ',');
    for (const char* pszName : {"X", "Y", "Z", "VALUE"})
        writer.putString(pszName);
    writer.writeLine();
    written.resetIterator();
    LONG i, j, k;
    while (written.getNext(&i, &j, &k))
    {
        if (stop.stop_requested())
            return false;
        double dValue = kNotSimulated;
        if (written.popValue(&value))
            value.getValue(&dValue);
        writer.putLong(i);
        writer.putLong(j);
        writer.putLong(k);
        writer.putDouble(dValue);
        writer.writeLine();
    }
    return writer.close();
}

bool CSimulation::MergeRealizations(const std::vector<std::filesystem::path>& files,
                                    VelGridValues& writtenStore, VelUserFlatFile& output, CString& statistics,
                                    CThreadedProgressBar& progress, std::filesystem::path& unreadable)
{
    const CSimulationSettings& settings = *m_pSettings;
    progress.SetText("Computing Statistics");
    const LONG nBlocks = writtenStore.size();
    ProgressPercent percent(progress, nBlocks);
    const auto nRealizations = static_cast<LONG>(files.size());

    std::vector<std::unique_ptr<CsvFileReader>> readers;
    std::vector<RealizationTally> tallies(files.size());
    for (const std::filesystem::path& file : files)
    {
        readers.push_back(std::make_unique<CsvFileReader>(file.c_str(), ','));
        if (!readers.back()->isOpen() || !readers.back()->readLine())
        {
            unreadable = file;
            return false;
        }
    }

    VelBlocksGrid grid;
    writtenStore.getGrid(&grid);
    writtenStore.resetIterator();
    std::vector<double> adValues(files.size());
    LONG nBlock = 0;
    LONG i, j, k;
    while (writtenStore.getNext(&i, &j, &k))
    {
        percent.Show(++nBlock);
        double centre[3];
        grid.getBlockCenter(i + 1, j + 1, k + 1, &centre[0], &centre[1], &centre[2]);
        ValueTally block;
        bool bAllSimulated = true;
        for (LONG r = 0; r < nRealizations; ++r)
        {
            CsvFileReader& reader = *readers[r];
            // Rows are matched by their block, not by their place alone.
            const bool bRead = reader.readLine();
            const LONG fi = reader.getLong(-999);
            const LONG fj = reader.getLong(-999);
            const LONG fk = reader.getLong(-999);
            const double dValue = reader.getDouble(-999.0);
            if (!bRead || reader.inError() || fi != i || fj != j || fk != k)
            {
                unreadable = files[r];
                return false;
            }
            adValues[r] = dValue;
            block.Add(dValue);
            if (dValue <= kNotSimulated)
            {
                bAllSimulated = false;
                ++tallies[r].nNotSimulated;
            }
            else
            {
                tallies[r].values.Add(dValue);
            }
        }

        if (bAllSimulated)
        {
            const double dMean = block.dSum / nRealizations;
            const double dStdDev = StandardDeviationOfSums(block.dSum, block.dSumOfSquares, nRealizations);
            PutBlockStart(output, i, j, k, centre);
            for (double dValue : adValues)
                output.putDouble(dValue);
            for (double dValue : {block.dSmallest, block.dLargest, dMean, dStdDev})
                output.putDouble(dValue);
            output.putDouble(CoefficientOfVariation(dStdDev, dMean));
            output.writeLine();
            ++m_lastRun.nWrittenRows;
        }
        else if (settings.m_bAssignDefault)
        {
            PutBlockStart(output, i, j, k, centre);
            for (LONG r = 0; r < nRealizations + 3; ++r)
                output.putDouble(settings.m_dDefaultValue);
            output.putDouble(0.0);
            output.putDouble(0.0);
            output.writeLine();
            ++m_lastRun.nWrittenRows;
        }
    }
    // Escape while merging skips only the run's statistics: every row is
    // written, so the run still completes and its output replaces the former.
    if (!progress.IsCancelled())
        AppendRunStatistics(statistics, m_pGrid->m_nNodeCount, nBlocks, tallies);
    return true;
}
