// The kriging run over the blocks of an input block file, a member of BlockModel.
#include "data/Block.h"
#include "data/BlockFileLine.h"
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/FixedColumnText.h"
#include "data/KrigeSettings.h"
#include "data/LeftOutLines.h"
#include "data/ProjectSettings.h"
#include "kriging/BlockKriging.h"
#include "kriging/Kriging.h"
#include "kriging/KrigingRun.h"
#include "platform/core/CProgressTextDlg.h"
#include "platform/core/Globals.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserInteraction.h"

#include <algorithm>

namespace
{
const char* const kMessageInputLayout = "The Input Block File layout must place the three block indices and "
                                        "every block variable.\nThe Kriging run will be aborted.";
const char* const kMessageLocalMeanColumn =
    "The Local Mean must be one of the variables of the Input Block File.\nThe Kriging run will be aborted.";
const char* const kMessageInputFile =
    "Unable to open the Screening Block File.\nThe Kriging run will be aborted.";

constexpr LONG kBlocksPerProgressText = 100;
const char* const kLoadingText = "Loading and Sorting Composites (May Take A Long Time)";
const char* const kPointVarianceText = "Variance of a Point in a Block (%d%%)";

int BlockFileVariables(const KrigeSettings& settings)
{
    return std::max(settings.m_nBlockFileVariables, 0);
}

bool UsesLocalMean(const KrigeSettings& settings)
{
    return settings.m_bSimpleKriging && !settings.m_bConstantMean;
}

// Every field the run reads has a place, the local mean among the variables.
// A field of no width would read every line as index 0, or every value as 0.
bool CheckInputLayout(const KrigeSettings& settings)
{
    const ColumnLayout& layout = settings.m_inputLayout;
    for (int row = 0; row < BlockModel::LAYOUT_FIRST_VARIABLE + BlockFileVariables(settings); ++row)
    {
        if (!layout.HasField(row) || layout.m_anPositions[row] < 1 || layout.m_anLengths[row] < 1)
        {
            AfxMessageBox(kMessageInputLayout, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    if (UsesLocalMean(settings) &&
        (settings.m_nLocalMeanVariable < 0 || settings.m_nLocalMeanVariable >= BlockFileVariables(settings)))
    {
        AfxMessageBox(kMessageLocalMeanColumn, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

// What a line of the input file gives the run.
enum class ListedLine
{
    Block,
    NoBlock,
    OutsideArea,
    UnreadableIndex,
    UnreadableMean,
};

// Reads the block of a line. An index or a local mean that is blank or not a
// finite number leaves the block out: read as 0 it would put the block
// elsewhere, or krige it with a mean of 0, a wrong grade.
ListedLine ReadListedBlock(const char* pszLine, const KrigeSettings& settings, Block& block)
{
    const ColumnLayout& layout = settings.m_inputLayout;
    switch (ReadBlockIndices(pszLine, layout, block.m_nIX, block.m_nIY, block.m_nIZ))
    {
    case BlockLineIndices::NoBlock:
        return ListedLine::NoBlock;
    case BlockLineIndices::Unreadable:
        return ListedLine::UnreadableIndex;
    case BlockLineIndices::Read:
        break;
    }
    if (block.m_nIX < settings.m_nMinIX || block.m_nIX > settings.m_nMaxIX ||
        block.m_nIY < settings.m_nMinIY || block.m_nIY > settings.m_nMaxIY ||
        block.m_nIZ < settings.m_nMinIZ || block.m_nIZ > settings.m_nMaxIZ)
        return ListedLine::OutsideArea;
    for (INT_PTR i = 0; i < block.m_aValues.GetSize(); ++i)
    {
        const int nRow = BlockModel::LAYOUT_FIRST_VARIABLE + static_cast<int>(i);
        const bool bReadable =
            ReadFiniteDoubleField(pszLine, layout.m_anPositions[nRow], layout.m_anLengths[nRow],
                                  block.m_aValues[i], BlankField::Refused);
        if (!bReadable && UsesLocalMean(settings) && i == settings.m_nLocalMeanVariable)
            return ListedLine::UnreadableMean;
    }
    return ListedLine::Block;
}

// The known means of a listed block: none for ordinary kriging, the constant
// mean or the block's own local mean for simple kriging; the cokriging
// variable's the same.
void BlockMeans(const KrigeSettings& settings, const Block& block, double& dMean1, double& dMean2)
{
    dMean1 = dMean2 = 0.0;
    if (!settings.m_bSimpleKriging)
        return;
    dMean1 = settings.m_bConstantMean ? settings.m_dSimpleKrigingMean
                                      : block.m_aValues[settings.m_nLocalMeanVariable];
    if (settings.m_nKrigingType == KrigeSettings::Cokriging)
        dMean2 = dMean1;
}

// Kriges and writes the block of every line of the input file inside the
// kriging area, in the file's order, leaving out the blocks whose index or
// local mean cannot be read; false when a cancel ended the loop.
bool KrigeListedBlocks(KrigingRun& run, std::FILE* pInput, CProgressTextDlg& progress,
                       LeftOutLines& leftOutIndices, LeftOutLines& leftOutMeans)
{
    KrigeSettings& settings = run.Settings();
    BlockModel& blockModel = run.Blocks();
    Kriging& krige = run.Engine();
    Block block(BlockFileVariables(settings));
    char szLine[FIXED_LINE_WIDTH];
    LONG nLine = 0;
    while (g_bCancelRequested != 1)
    {
        // Escape in the progress window sets the cancel flag.
        PumpPendingEvents();
        if (settings.m_nKrigedBlocks % kBlocksPerProgressText == 0)
        {
            progress.m_strText.Format("Kriged #%d Blocks", settings.m_nKrigedBlocks);
            progress.UpdateData(FALSE);
        }
        if (!ReadFixedLine(szLine, FIXED_LINE_WIDTH, pInput))
            break;
        ++nLine;
        const ListedLine listed = ReadListedBlock(szLine, settings, block);
        if (listed == ListedLine::UnreadableIndex)
            leftOutIndices.Add(nLine);
        if (listed == ListedLine::UnreadableMean)
            leftOutMeans.Add(nLine);
        if (listed != ListedLine::Block)
            continue;
        ++settings.m_nTotalBlocks;
        // The bench's whole window: the file's blocks follow no order of rows.
        LONG nFirst = 0;
        LONG nLast = -1;
        KrigingRun::BenchWindow(krige.m_samples, block.m_nIZ, nFirst, nLast);
        const DPoint3D centre(block.m_nIX * settings.m_dBlockSizeX + settings.m_dOriginX,
                              block.m_nIY * settings.m_dBlockSizeY + settings.m_dOriginY,
                              block.m_nIZ * settings.m_dBlockSizeZ + settings.m_dOriginZ);
        double dMean1 = 0.0;
        double dMean2 = 0.0;
        BlockMeans(settings, block, dMean1, dMean2);
        const BlockOutcome outcome = KrigeBlock(krige, centre, nFirst, nLast, dMean1, dMean2);
        CountBlockOutcome(settings, outcome);
        if (HasBlockLine(outcome))
            blockModel.WriteBlock(settings, block, krige, outcome == BlockOutcome::Defaulted ? TRUE : FALSE);
    }
    return g_bCancelRequested != 1;
}
} // namespace

BOOL BlockModel::EstimateBlocksFromFile()
{
    KrigeSettings& settings = g_krigeSettings;
    KrigingRun run(settings, *this, g_envelopeSet, g_compositeSet, g_projectSettings.m_nNbAssays,
                   g_projectSettings.m_nInputDataType);
    if (!run.CheckBlockModelAndLayout() || !CheckInputLayout(settings))
        return FALSE;

    run.Begin();
    CProgressTextDlg progress("Estimating Blocks", ProgressCancel::Offered);
    progress.ShowWindow(SW_SHOW);
    progress.m_strText = kLoadingText;
    progress.UpdateData(FALSE);
    // Escape before the first block ends the run as cancelled, the former output file left as it was.
    const auto cancelled = [&]
    {
        progress.DestroyWindow();
        return run.Finish(false);
    };
    const bool bStarted = run.StartEngine(false,
                                          [&](int nPercent)
                                          {
                                              progress.m_strText.Format(kPointVarianceText, nPercent);
                                              progress.UpdateData(FALSE);
                                              return KrigingRun::Cancelled();
                                          });
    if (!bStarted)
        return cancelled();
    progress.m_strText = kLoadingText;
    progress.UpdateData(FALSE);
    settings.LogHeader();
    run.BuildEnvelope(settings.m_nSampleScreeningType);
    if (!run.SelectSamples())
    {
        progress.DestroyWindow();
        KrigingRun::TellTooFewComposites();
        return FALSE;
    }
    if (KrigingRun::Cancelled())
        return cancelled();
    run.StartStatistics();
    FilePtr input = OpenFile(settings.m_strBlockFile, "r");
    if (!input)
    {
        AfxMessageBox(kMessageInputFile, MB_OK | MB_ICONEXCLAMATION);
        progress.DestroyWindow();
        return FALSE;
    }
    settings.LogSettings();
    run.LogSamplesByBench();
    if (!run.OpenOutputFile())
    {
        input.reset();
        progress.DestroyWindow();
        return FALSE;
    }

    LeftOutLines leftOutIndices = UnreadableBlockIndices(settings.m_strBlockFile);
    LeftOutLines leftOutMeans(settings.m_strBlockFile, "a local mean", "Blocks");
    const bool bCompleted = KrigeListedBlocks(run, input.get(), progress, leftOutIndices, leftOutMeans);
    input.reset();
    progress.DestroyWindow();
    leftOutIndices.Tell();
    leftOutMeans.Tell();
    return run.Finish(bCompleted);
}
