// The block-file reader from any file, onto a grid of the input's first bytes:
// the blocks read become an envelope, which is rasterised; every run lies in
// the grid.
#include "data/EnvelopeSet.h"
#include "fuzz/FixedColumnGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BlockModel model;
    CString path;
    if (!TakeGridAndFile(data, size, "blocks.blk", model, path))
        return 0;
    EnvelopeSet envelopes;
    if (model.LoadBlocks(path, true, 1, envelopes) < 0)
        FuzzFinding("a written block file did not open");
    envelopes.CalculateL3D(&model);
    for (const Envelope& envelope : envelopes.m_aEnvelopes)
    {
        CheckRuns(envelope.m_aInputRuns, model);
        CheckRuns(envelope.m_aBlockRuns, model);
    }
    return 0;
}
