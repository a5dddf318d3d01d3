// What a run writes: each realization, back-transformed and optionally
// reblocked, to its temporary file; then the realizations read back in step, in
// chunks of rows on every core, one output row per block with its statistics
// over the realizations, and the statistics text of the run.
#include "simulation/CSimulation.h"

#include "data/base_classes/CsvFileWriter.h"
#include "data/base_classes/CsvRowText.h"
#include "data/base_classes/VelGridValues.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/ChunkPass.h"
#include "platform/core/ProgressPercent.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "simulation/RealizationRows.h"
#include "simulation/SimulationStatistics.h"
#include "simulation/SimulationValues.h"

#include <algorithm>
#include <span>
#include <vector>

namespace
{
// The output row of a block: its 1-based indices, its centre, then the values.
void PutBlockStart(CsvRowText& output, LONG i, LONG j, LONG k, const double centre[3])
{
    output.putLong(i + 1);
    output.putLong(j + 1);
    output.putLong(k + 1);
    for (int axis = 0; axis < 3; ++axis)
        output.putDouble(centre[axis]);
}
} // namespace

bool CSimulation::WriteRealization(RealizationRowFile& file, VelGridValues& nodeStore,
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

    CsvFileWriter writer(file.fd, file.path.c_str(), ',');
    for (const char* pszName : {"X", "Y", "Z", "VALUE"})
        writer.putString(pszName);
    writer.writeLine();
    const std::size_t nChunkRows = MergeChunkRows(settings.m_nNumSimulations);
    file.chunkStarts.clear();
    written.resetIterator();
    LONG i, j, k;
    for (std::size_t nRow = 0; written.getNext(&i, &j, &k); ++nRow)
    {
        if (stop.stop_requested())
            return false;
        if (nRow % nChunkRows == 0)
            file.chunkStarts.push_back(writer.bytesWritten());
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

bool CSimulation::MergeRealizations(const std::vector<RealizationRowFile>& files, VelGridValues& writtenStore,
                                    VelUserFlatFile& output, CString& statistics,
                                    CThreadedProgressBar& progress, std::filesystem::path& unreadable)
{
    const CSimulationSettings& settings = *m_pSettings;
    const LONG nBlocks = writtenStore.size();
    m_lastRun.nNodes = nBlocks;
    ProgressPercent percent(progress, "Computing Statistics", nBlocks);
    const std::size_t nRealizations = files.size();
    std::vector<RealizationTally> tallies(nRealizations);

    VelBlocksGrid grid;
    writtenStore.getGrid(&grid);
    std::vector<BlockIndex> blocks;
    blocks.reserve(static_cast<std::size_t>(std::max<LONG>(nBlocks, 0)));
    writtenStore.resetIterator();
    for (BlockIndex block; writtenStore.getNext(&block.i, &block.j, &block.k);)
        blocks.push_back(block);
    const std::size_t nChunkRows = MergeChunkRows(static_cast<long>(nRealizations));
    const std::size_t nChunks = (blocks.size() + nChunkRows - 1) / nChunkRows;
    for (const RealizationRowFile& file : files)
    {
        if (file.chunkStarts.size() != nChunks)
        {
            unreadable = file.path;
            return false;
        }
    }

    // Chunks of rows are read and their output rows built side by side; the
    // rows are written and the realizations' tallies taken in order, as on one
    // thread, so that every sum adds in the same order.
    struct MergedChunk
    {
        std::vector<double> adValues; // row by row, the realizations of a row side by side
        CsvRowText rows;
        LONG nWritten = 0;
        std::size_t nUnreadable = 0; // the file that failed, nRealizations for none
    };
    const unsigned nThreads = WorkerThreadCount();
    std::vector<MergedChunk> window(2 * static_cast<std::size_t>(nThreads),
                                    MergedChunk{{}, CsvRowText(output.getDelimiter()), 0, 0});
    const auto mergeChunk = [&](std::size_t nChunk, std::size_t, const std::stop_token&)
    {
        MergedChunk& chunk = window[nChunk % window.size()];
        const std::size_t nFirst = nChunk * nChunkRows;
        const std::size_t nRows = std::min(nChunkRows, blocks.size() - nFirst);
        const std::span<const BlockIndex> chunkBlocks(blocks.data() + nFirst, nRows);
        chunk.adValues.resize(nRows * nRealizations);
        chunk.rows.clear();
        chunk.nWritten = 0;
        chunk.nUnreadable = nRealizations;
        for (std::size_t r = 0; r < nRealizations; ++r)
        {
            const RealizationRowFile& file = files[r];
            const std::uint64_t nEnd = nChunk + 1 < nChunks ? file.chunkStarts[nChunk + 1] : kToFileEnd;
            if (!ReadRealizationRows(file.fd, file.chunkStarts[nChunk], nEnd, chunkBlocks,
                                     chunk.adValues.data() + r, nRealizations))
            {
                chunk.nUnreadable = r;
                return;
            }
        }
        for (std::size_t n = 0; n < nRows; ++n)
        {
            const std::span<const double> values(chunk.adValues.data() + n * nRealizations, nRealizations);
            const auto [i, j, k] = chunkBlocks[n];
            ValueTally block;
            bool bAllSimulated = true;
            for (double dValue : values)
            {
                block.Add(dValue);
                bAllSimulated = bAllSimulated && dValue > kNotSimulated;
            }
            if (!bAllSimulated && !settings.m_bAssignDefault)
                continue;
            double centre[3];
            grid.getBlockCenter(i + 1, j + 1, k + 1, &centre[0], &centre[1], &centre[2]);
            PutBlockStart(chunk.rows, i, j, k, centre);
            if (bAllSimulated)
            {
                const auto nCount = static_cast<LONG>(nRealizations);
                const double dMean = block.dSum / nCount;
                const double dStdDev = StandardDeviationOfSums(block.dSum, block.dSumOfSquares, nCount);
                for (double dValue : values)
                    chunk.rows.putDouble(dValue);
                for (double dValue : {block.dSmallest, block.dLargest, dMean, dStdDev})
                    chunk.rows.putDouble(dValue);
                chunk.rows.putDouble(CoefficientOfVariation(dStdDev, dMean));
            }
            else
            {
                for (std::size_t r = 0; r < nRealizations + 3; ++r)
                    chunk.rows.putDouble(settings.m_dDefaultValue);
                chunk.rows.putDouble(0.0);
                chunk.rows.putDouble(0.0);
            }
            chunk.rows.endRow();
            ++chunk.nWritten;
        }
    };
    std::size_t nMerged = 0;
    const auto takeChunk = [&](std::size_t nChunk)
    {
        const MergedChunk& chunk = window[nChunk % window.size()];
        if (chunk.nUnreadable < nRealizations)
        {
            unreadable = files[chunk.nUnreadable].path;
            return true;
        }
        const std::size_t nRows = chunk.adValues.size() / std::max<std::size_t>(nRealizations, 1);
        for (std::size_t n = 0; n < nRows; ++n)
        {
            bool bAllSimulated = true;
            for (std::size_t r = 0; r < nRealizations; ++r)
            {
                const double dValue = chunk.adValues[n * nRealizations + r];
                if (dValue <= kNotSimulated)
                {
                    ++tallies[r].nNotSimulated;
                    ++m_lastRun.nMissingValues;
                    bAllSimulated = false;
                }
                else
                    tallies[r].values.Add(dValue);
            }
            m_lastRun.nNodesWithoutValue += bAllSimulated ? 0 : 1;
        }
        output.writeRows(chunk.rows.text());
        m_lastRun.nWrittenRows += chunk.nWritten;
        nMerged += nRows;
        percent.Show(static_cast<LONG>(nMerged));
        return false;
    };
    if (!RunChunksInOrder(nChunks, nThreads, window.size(), mergeChunk, takeChunk))
        return false;
    percent.ShowCompleted();
    // Escape while merging skips only the run's statistics: every row is
    // written, so the run still completes and its output replaces the former.
    if (!progress.IsCancelled())
        AppendRunStatistics(statistics, m_pGrid->m_nNodeCount, nBlocks, tallies);
    return true;
}
