// The ".L3D" reader from any file, onto a grid of the input's first bytes;
// every run it stores lies in the grid, and a composite anywhere finds its
// envelope or none.
#include "data/EnvelopeSet.h"
#include "fuzz/FixedColumnGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BlockModel model;
    CString path;
    if (!TakeGridAndFile(data, size, "limits.L3D", model, path))
        return 0;
    EnvelopeSet envelopes;
    if (!envelopes.LoadEnvelopeL3D(path, &model))
        FuzzFinding("a written block-limits file did not open");
    CheckRuns(envelopes.m_aEnvelopes[0].m_aBlockRuns, model);
    const LONG nEnvelope = envelopes.CalculateCompositeEnvelopeNumber(1.0, 2.0, 3.0, &model);
    if (nEnvelope != 0 && nEnvelope != -1)
        FuzzFinding("a composite found an envelope the set does not have");
    return 0;
}
