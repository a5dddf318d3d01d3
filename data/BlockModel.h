#pragma once
// The project's regular block grid together with the fixed-column layout of
// the block files it reads. The grid fields are those of VelBlocksGrid, read
// and written directly; indices are 0-based in memory and 1-based in files.

#include "data/ColumnLayout.h"
#include "data/base_classes/VelBlocksGrid.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class Block;
class CArchive;
class DPoint3D;
class EnvelopeSet;
class KrigeSettings;
class Kriging;
struct OutputFieldOverflow;

class BlockModel : public VelBlocksGrid
{
public:
    // Layout rows of the block indices; the variables follow from row 3.
    enum LayoutRow
    {
        LAYOUT_IX = 0,
        LAYOUT_IY = 1,
        LAYOUT_IZ = 2,
        LAYOUT_FIRST_VARIABLE = 3,
    };
    static constexpr int LINE_BUFFER_SIZE = 512;
    // Output block lines are built on this many blanks; fields are cut there.
    static constexpr int OUTPUT_LINE_LENGTH = 254;

    // How the last kriging run ended for its output block file.
    enum class RunEnd
    {
        Finished,            // the file replaced by the run's lines
        FinishedWithoutFile, // the blocks computed, the run gone on without its file after the question
        NotRun,              // refused or stopped before its blocks: the former file left as it was
        Cancelled,           // cancelled part way: the former file left as it was
        Failed,              // the file could not be written: the former file left as it was
    };

    BlockModel();
    // The model holds the output stream of a running kriging run, so it moves but does not copy.
    BlockModel(const BlockModel&) = delete;
    BlockModel& operator=(const BlockModel&) = delete;
    BlockModel(BlockModel&&) = default;
    BlockModel& operator=(BlockModel&&) = default;
    ~BlockModel() override;

    // Origin, centres and indices back to 0; sizes and discretisation stay.
    void ResetGrid();

    // Number of a block counted X fastest, then Y, then Z, from the smallest indices.
    LONG GetBlockNumber(LONG ix, LONG iy, LONG iz) const;
    // The indices of a block number; TRUE when the block lies in the grid.
    BOOL GetBlockFromNumber(LONG nBlock, LONG& ix, LONG& iy, LONG& iz) const;
    void GetBlockCentre(LONG ix, LONG iy, LONG iz, double& x, double& y, double& z) const;
    // The block whose extent holds the point, without bounds.
    void GetBlockIndices(const DPoint3D& point, LONG& ix, LONG& iy, LONG& iz) const;
    // The same from coordinates, each index then brought into the grid.
    void GetClampedBlockIndices(double x, double y, double z, LONG& ix, LONG& iy, LONG& iz) const;

    // Number of the first envelope of envelopes whose runs hold the block,
    // also stored in the block; -1 when none does.
    LONG CalculateEnvelopeNumber(Block& block, const EnvelopeSet& envelopes) const;

    // Reads a block file; with bMakeEnvelope the blocks present become the
    // input runs of a new envelope appended to envelopes. Returns the number of
    // lines whose indices lie outside the grid, -1 when the file does not open.
    // The indices are read with the model's own layout, the kriging runs' one.
    LONG LoadBlocks(const CString& strFileName, bool bMakeEnvelope, LONG nVariables, EnvelopeSet& envelopes);
    // The same with the indices read at rows 0 to 2 of indexLayout: a
    // screening reads its block file with the layout of its own settings.
    LONG LoadBlocks(const CString& strFileName, bool bMakeEnvelope, LONG nVariables, EnvelopeSet& envelopes,
                    const ColumnLayout& indexLayout);

    // Appends the block, laid out by the model's own layout, to the output
    // block file of settings; a new block (status 0) appends nothing.
    // FALSE when the file does not open or the line is not written completely.
    // Each variable takes four layout rows: value, log error, standard error,
    // sample count; rows the layout lacks are left out. A block with fewer
    // entries than the model's variables throws CInvalidArgException.
    BOOL ExportBlock(const Block& block, const KrigeSettings& settings);

    // The kriging runs on g_krigeSettings, g_compositeSet and g_envelopeSet
    // (kriging/BlockModelEstimation.cpp, kriging/BlockModelFileEstimation.cpp).
    // Every block of the kriging area inside the block limits, bench by bench,
    // or every block listed in the input block file, in the file's order, each
    // written as a line of the output block file. The lines go to a file
    // beside it that replaces it only once the run is complete: a run that is
    // refused, cancelled, fails to write or throws leaves the former file as it
    // was (m_runEnd says which). TRUE when the run went through to its end;
    // FALSE, after its message, when it was refused, stopped before its blocks
    // or cancelled, and when its file could not be written: its record then is
    // not a summary of the kriging area.
    BOOL EstimateBlocks();
    BOOL EstimateBlocksFromFile();

    // The output block file of a run (kriging/BlockModelOutput.cpp). Builds
    // the block's line in the output layout of the run's settings, the estimate
    // and errors of krige or, with bWriteDefaultValues, the default grade;
    // takes its grade into the run's statistics; writes it to m_pOutputFile.
    // 1 when written, 0 when the run has no output file. The grid run's
    // indices count from 1; the file run's come from the block (from 0) with
    // its variables.
    int WriteBlock(KrigeSettings& settings, LONG ix, LONG iy, LONG iz, Kriging& krige,
                   BOOL bWriteDefaultValues);
    int WriteBlock(KrigeSettings& settings, Block& aBlock, Kriging& krige, BOOL bWriteDefaultValues);
    // Raises m_nMaxLineLength to the last column of every output row of
    // settings; returns it.
    int DefineMaxOutputBlockLength(const KrigeSettings& settings);
    // What WriteBlock does with a line once built, also for lines built on
    // the kriging threads: the fields whose number did not fit, the
    // grade into the statistics, the line to the output file and, as the log
    // levels ask, to the kriging log. Indices from 1; 1 written, 0 no file.
    int WriteOutputLine(KrigeSettings& settings, LONG ix, LONG iy, LONG iz, double dGrade,
                        const OutputFieldOverflow& overflow, std::string_view line);

    // A load whose grid is not usable (IsUsableGrid) changes nothing and throws CArchiveException.
    void Serialize(CArchive& ar);
    // A usable grid (data/GridLimits.h) with a finite origin and finite block centres.
    static bool IsUsableGrid(const VelBlocksGrid& grid);

    int m_nMaxLineLength = 0;
    char m_szField[LINE_BUFFER_SIZE] = {};
    char m_szLine[LINE_BUFFER_SIZE] = {};
    ColumnLayout m_columnLayout;
    int m_nVariables = 1;
    double m_dSumValues = 0.0;
    double m_dSumSquares = 0.0;
    // The stream of the output block file a run writes, owned by the run; null
    // when it writes none.
    std::FILE* m_pOutputFile = nullptr;
    // The lines the last run wrote to its output block file, and how it ended.
    LONG m_nLinesWritten = 0;
    RunEnd m_runEnd = RunEnd::NotRun;
    // The output line and field being built; they grow to the longest layout
    // and then serve every block without allocating.
    std::string m_strOutputLine;
    std::string m_strOutputField;

private:
    bool HasLayoutRow(int nRow) const;
    // Copies the text of m_szField into m_szLine from the 1-based start column,
    // cut to the width and to the output line; returns the last column of the
    // line the field covers, 0 when it covers none.
    int PlaceOutputField(LONG nColumn, LONG nWidth);
    // Appends to envelopes an envelope whose input runs are the blocks read,
    // given per bench and row as columns from the smallest X index.
    void AppendBlockFileEnvelope(const std::vector<std::vector<int>>& rowColumns,
                                 EnvelopeSet& envelopes) const;
};

extern BlockModel g_blockModel;
