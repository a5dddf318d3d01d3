// The envelope set archive (its ".dig" layout) from any bytes.
#include "data/EnvelopeSet.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzRun();
    CheckArchiveRoundTrip<EnvelopeSet>(data, size, 0,
                                       [](EnvelopeSet& set, CArchive& ar, LONG) { set.Serialize(ar); });
    return 0;
}
