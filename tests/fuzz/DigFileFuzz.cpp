// The ".dig" reader from any file, onto a grid of the input's first bytes,
// through the kriging settings' layout; its contours are rasterised and every
// run lies in the grid.
#include "data/ColumnLayout.h"
#include "data/EnvelopeSet.h"
#include "fuzz/FixedColumnGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BlockModel model;
    CString path;
    if (!TakeGridAndFile(data, size, "contours.dig", model, path))
        return 0;
    EnvelopeSet envelopes;
    if (!envelopes.LoadEnvelopeDIG(path, ColumnLayout::DefaultDigFile()))
        FuzzFinding("a written contour file did not open");
    envelopes.CalculateL3D(&model);
    CheckRuns(envelopes.m_aEnvelopes[0].m_aBlockRuns, model);
    return 0;
}
