#include "data/BlockModel.h"

#include "data/Block.h"
#include "data/BlockFileLine.h"
#include "data/BlockRuns.h"
#include "data/DPoint3D.h"
#include "data/Envelope.h"
#include "data/EnvelopeSet.h"
#include "data/FileLoadingWindow.h"
#include "data/FiniteValues.h"
#include "data/FixedColumnText.h"
#include "data/GridLimits.h"
#include "data/KrigeSettings.h"
#include "platform/core/CArchive.h"
#include "platform/core/FileOpen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace
{
constexpr LONG BLOCKS_PER_PROGRESS_STEP = 100;
// Layout rows of one variable of an exported block: value, log error, standard
// error, sample count.
constexpr int ROWS_PER_VARIABLE = 4;
// A layout loaded from a damaged project may hold any width or decimals: they
// are bounded here, far beyond what the layout dialogs accept, so that
// formatting one field stays cheap.
constexpr LONG MAX_FORMAT_WIDTH = 4096;

int FormatBound(LONG nValue)
{
    return static_cast<int>(std::clamp(nValue, -MAX_FORMAT_WIDTH, MAX_FORMAT_WIDTH));
}

// One output field, right-aligned in its width, with the decimals as printf's
// precision; an empty field when it cannot be formatted.
template <std::size_t N, class Value>
void FormatField(char (&szField)[N], int width, int decimals, Value value)
{
    int written = -1;
    if constexpr (std::is_same_v<Value, unsigned>)
        written = std::snprintf(szField, N, "%*.*u", width, decimals, value);
    else if constexpr (std::is_same_v<Value, double>)
        written = std::snprintf(szField, N, "%*.*f", width, decimals, value);
    else if constexpr (std::is_same_v<Value, LONG>)
        written = std::snprintf(szField, N, "%*.*d", width, decimals, value);
    else
        static_assert(sizeof(Value) == 0, "no output format for this type");
    if (written < 0)
        szField[0] = '\0';
}

constexpr ColumnLayoutEntry DEFAULT_LAYOUT[] = {
    {"IX (Column)", 1, 3, 0},     {"IY (Row)", 4, 3, 0},         {"IZ (Bench)", 7, 3, 0},
    {"Variable #1", 13, 10, 4},   {"Log Error Var1", 23, 10, 4}, {"Std Error Var1", 33, 10, 4},
    {"# Samples Var1", 10, 3, 0},
};

// The grid fields in archive order: centres and indices largest first.
void SerializeGridFields(CArchive& ar, VelBlocksGrid& grid)
{
    for (LONG* field : {&grid.m_nDiscretisationX, &grid.m_nDiscretisationY, &grid.m_nDiscretisationZ})
        ar.Exchange(*field);
    for (double* field : {&grid.m_dBlockSizeX, &grid.m_dBlockSizeY, &grid.m_dBlockSizeZ, &grid.m_dOriginX,
                          &grid.m_dOriginY, &grid.m_dOriginZ, &grid.m_dMaxCentreX, &grid.m_dMaxCentreY,
                          &grid.m_dMaxCentreZ, &grid.m_dMinCentreX, &grid.m_dMinCentreY, &grid.m_dMinCentreZ})
        ar.Exchange(*field);
    for (LONG* field : {&grid.m_nMaxIndexX, &grid.m_nMaxIndexY, &grid.m_nMaxIndexZ, &grid.m_nMinIndexX,
                        &grid.m_nMinIndexY, &grid.m_nMinIndexZ})
        ar.Exchange(*field);
}
} // namespace

BlockModel::BlockModel() : m_columnLayout(DEFAULT_LAYOUT)
{
    m_dBlockSizeX = m_dBlockSizeY = m_dBlockSizeZ = 1.0;
    setDiscretization(1, 1, 1);
    ResetGrid();
}

BlockModel::~BlockModel() = default;

void BlockModel::ResetGrid()
{
    m_dOriginX = m_dOriginY = m_dOriginZ = 0.0;
    m_dMinCentreX = m_dMinCentreY = m_dMinCentreZ = 0.0;
    m_dMaxCentreX = m_dMaxCentreY = m_dMaxCentreZ = 0.0;
    m_nMinIndexX = m_nMinIndexY = m_nMinIndexZ = 0;
    m_nMaxIndexX = m_nMaxIndexY = m_nMaxIndexZ = 0;
}

LONG BlockModel::GetBlockNumber(LONG ix, LONG iy, LONG iz) const
{
    const std::int64_t nx = GetColumnCount(*this);
    const std::int64_t ny = GetRowCount(*this);
    const std::int64_t number = (static_cast<std::int64_t>(ix) - m_nMinIndexX) +
                                nx * ((static_cast<std::int64_t>(iy) - m_nMinIndexY) +
                                      ny * (static_cast<std::int64_t>(iz) - m_nMinIndexZ));
    return static_cast<LONG>(number);
}

BOOL BlockModel::GetBlockFromNumber(LONG nBlock, LONG& ix, LONG& iy, LONG& iz) const
{
    const std::int64_t nx = GetColumnCount(*this);
    const std::int64_t ny = GetRowCount(*this);
    if (nx == 0 || ny == 0 || nBlock < 0)
        return FALSE;
    const std::int64_t perBench = nx * ny;
    const std::int64_t bench = nBlock / perBench;
    const std::int64_t rest = nBlock % perBench;
    ix = static_cast<LONG>(m_nMinIndexX + rest % nx);
    iy = static_cast<LONG>(m_nMinIndexY + rest / nx);
    iz = static_cast<LONG>(std::min<std::int64_t>(m_nMinIndexZ + bench, std::numeric_limits<LONG>::max()));
    return iz <= m_nMaxIndexZ ? TRUE : FALSE;
}

void BlockModel::GetBlockCentre(LONG ix, LONG iy, LONG iz, double& x, double& y, double& z) const
{
    x = m_dOriginX + ix * m_dBlockSizeX;
    y = m_dOriginY + iy * m_dBlockSizeY;
    z = m_dOriginZ + iz * m_dBlockSizeZ;
}

void BlockModel::GetBlockIndices(const DPoint3D& point, LONG& ix, LONG& iy, LONG& iz) const
{
    ix = nearestIndex(point.m_dX, m_dOriginX, m_dBlockSizeX);
    iy = nearestIndex(point.m_dY, m_dOriginY, m_dBlockSizeY);
    iz = nearestIndex(point.m_dZ, m_dOriginZ, m_dBlockSizeZ);
}

void BlockModel::GetClampedBlockIndices(double x, double y, double z, LONG& ix, LONG& iy, LONG& iz) const
{
    GetBlockIndices(DPoint3D(x, y, z), ix, iy, iz);
    ix = std::min(std::max(ix, m_nMinIndexX), m_nMaxIndexX);
    iy = std::min(std::max(iy, m_nMinIndexY), m_nMaxIndexY);
    iz = std::min(std::max(iz, m_nMinIndexZ), m_nMaxIndexZ);
}

LONG BlockModel::CalculateEnvelopeNumber(Block& block, const EnvelopeSet& envelopes) const
{
    const LONG nEnvelope = envelopes.FindEnvelopeOfBlock(block.m_nIX, block.m_nIY, block.m_nIZ, *this);
    block.m_nEnvelope = nEnvelope;
    return nEnvelope;
}

LONG BlockModel::LoadBlocks(const CString& strFileName, bool bMakeEnvelope, LONG nVariables,
                            EnvelopeSet& envelopes)
{
    return LoadBlocks(strFileName, bMakeEnvelope, nVariables, envelopes, m_columnLayout);
}

LONG BlockModel::LoadBlocks(const CString& strFileName, bool bMakeEnvelope, LONG nVariables,
                            EnvelopeSet& envelopes, const ColumnLayout& indexLayout)
{
    (void)nVariables; // the variable columns do not decide which blocks a file holds
    const INT_PTR ny = GetRowCount(*this);
    const INT_PTR nz = GetBenchCount(*this);
    // Per bench and row, the columns (from the smallest X index) of the blocks read.
    std::vector<std::vector<int>> rowColumns(bMakeEnvelope ? static_cast<size_t>(nz * ny) : 0);
    LeftOutLines leftOut = UnreadableBlockIndices(strFileName);
    LONG nRejected = 0;
    {
        FileLoadingWindow progress("Loading Blocks");
        FilePtr file = OpenFile(strFileName, "r");
        if (!file)
            return -1;
        char szLine[FIXED_LINE_WIDTH];
        LONG nLines = 0;
        while (ReadFixedLine(szLine, FIXED_LINE_WIDTH, file.get()))
        {
            if (nLines % BLOCKS_PER_PROGRESS_STEP == 0)
            {
                progress.m_strText.Format("%ld Blocks Loaded", static_cast<long>(nLines));
                progress.UpdateData(FALSE);
            }
            ++nLines;
            LONG ix = -1;
            LONG iy = -1;
            LONG iz = -1;
            const BlockLineIndices indices = ReadBlockIndices(szLine, indexLayout, ix, iy, iz);
            if (indices == BlockLineIndices::Unreadable)
                leftOut.Add(nLines);
            if (indices != BlockLineIndices::Read || !IsBlockInGrid(*this, ix, iy, iz))
            {
                ++nRejected;
                continue;
            }
            if (bMakeEnvelope)
                rowColumns[static_cast<size_t>((iz - m_nMinIndexZ) * ny + (iy - m_nMinIndexY))].push_back(
                    ix - m_nMinIndexX);
        }
    }
    // Told once the loading window is gone.
    leftOut.Tell();

    if (bMakeEnvelope)
        AppendBlockFileEnvelope(rowColumns, envelopes);
    return nRejected;
}

void BlockModel::AppendBlockFileEnvelope(const std::vector<std::vector<int>>& rowColumns,
                                         EnvelopeSet& envelopes) const
{
    const INT_PTR nx = GetColumnCount(*this);
    const INT_PTR ny = GetRowCount(*this);
    const INT_PTR nz = GetBenchCount(*this);
    Envelope envelope;
    envelope.m_aInputRuns = MakeEmptyRuns(*this);
    std::vector<int> marks(static_cast<size_t>(nx), NO_MARK);
    for (INT_PTR bench = 0; bench < nz; ++bench)
    {
        for (INT_PTR row = 0; row < ny; ++row)
        {
            const std::vector<int>& columns = rowColumns[static_cast<size_t>(bench * ny + row)];
            if (columns.empty())
                continue;
            for (int column : columns)
                marks[static_cast<size_t>(column)] = 1;
            RowRuns& runs = envelope.m_aInputRuns[bench][row];
            ForEachMarkedRun(marks, m_nMinIndexX,
                             [&runs](int, int first, int last)
                             {
                                 runs.Add(first);
                                 runs.Add(last);
                             });
            for (int column : columns)
                marks[static_cast<size_t>(column)] = NO_MARK;
        }
    }
    envelopes.m_aEnvelopes.Add(envelope);
    ++envelopes.m_nNbEnvelopes;
}

bool BlockModel::HasLayoutRow(int nRow) const
{
    return m_columnLayout.HasField(nRow) && nRow < m_columnLayout.m_anDecimals.GetSize();
}

int BlockModel::PlaceOutputField(LONG nColumn, LONG nWidth)
{
    const std::int64_t first = nColumn;
    const std::int64_t last = std::min<std::int64_t>(first + nWidth - 1, OUTPUT_LINE_LENGTH);
    const std::int64_t from = std::max<std::int64_t>(first, 1);
    if (from > last)
        return 0;
    const auto fieldLength = static_cast<std::int64_t>(std::strlen(m_szField));
    for (std::int64_t column = from; column <= last && column - first < fieldLength; ++column)
        m_szLine[column - 1] = m_szField[column - first];
    return static_cast<int>(last);
}

BOOL BlockModel::ExportBlock(const Block& block, const KrigeSettings& settings)
{
    FilePtr file = OpenFile(settings.m_strOutputBlockFile, "a");
    if (!file)
        return FALSE;
    if (block.m_nStatus == Block::STATUS_NEW)
        return TRUE;

    std::memset(m_szLine, ' ', OUTPUT_LINE_LENGTH);
    int nLineEnd = 0;
    const auto putField = [this, &nLineEnd](int nRow, auto value)
    {
        if (!HasLayoutRow(nRow))
            return;
        const LONG nLength = m_columnLayout.m_anLengths[nRow];
        FormatField(m_szField, FormatBound(nLength), FormatBound(m_columnLayout.m_anDecimals[nRow]), value);
        nLineEnd = std::max(nLineEnd, PlaceOutputField(m_columnLayout.m_anPositions[nRow], nLength));
    };
    // Block files count indices from 1 and hold no sign; unsigned arithmetic
    // also keeps the largest index from overflowing.
    putField(LAYOUT_IX, static_cast<unsigned>(block.m_nIX) + 1u);
    putField(LAYOUT_IY, static_cast<unsigned>(block.m_nIY) + 1u);
    putField(LAYOUT_IZ, static_cast<unsigned>(block.m_nIZ) + 1u);
    for (int i = 0; i < m_nVariables; ++i)
    {
        const int nRow = LAYOUT_FIRST_VARIABLE + ROWS_PER_VARIABLE * i;
        putField(nRow, block.m_aValues[i]);
        putField(nRow + 1, block.m_aLogErrors[i]);
        putField(nRow + 2, block.m_aStdErrors[i]);
        putField(nRow + 3, block.m_aSampleCounts[i]);
    }
    m_szLine[nLineEnd] = '\0';
    std::fprintf(file.get(), "%s\n", m_szLine);
    return std::fflush(file.get()) == 0 && !std::ferror(file.get()) ? TRUE : FALSE;
}

bool BlockModel::IsUsableGrid(const VelBlocksGrid& grid)
{
    if (!AreAllFinite({grid.m_dOriginX, grid.m_dOriginY, grid.m_dOriginZ, grid.m_dMinCentreX,
                       grid.m_dMinCentreY, grid.m_dMinCentreZ, grid.m_dMaxCentreX, grid.m_dMaxCentreY,
                       grid.m_dMaxCentreZ}))
        return false;
    return ::IsUsableGrid(
        {grid.m_dBlockSizeX, grid.m_nDiscretisationX, grid.m_nMinIndexX, grid.m_nMaxIndexX},
        {grid.m_dBlockSizeY, grid.m_nDiscretisationY, grid.m_nMinIndexY, grid.m_nMaxIndexY},
        {grid.m_dBlockSizeZ, grid.m_nDiscretisationZ, grid.m_nMinIndexZ, grid.m_nMaxIndexZ});
}

void BlockModel::Serialize(CArchive& ar)
{
    // The grid is loaded into a copy, so that only a complete load of a usable grid changes the model.
    VelBlocksGrid grid = *this;
    ColumnLayout layout = m_columnLayout;
    layout.Serialize(ar);
    SerializeGridFields(ar, grid);
    if (ar.IsLoading())
    {
        ar.CheckLoadedRecord(IsUsableGrid(grid));
        m_columnLayout = layout;
        static_cast<VelBlocksGrid&>(*this) = grid;
    }
}
