// The histogram settings archive from any bytes.
#include "fuzz/FuzzSupport.h"
#include "statistics/HistogramSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzRun();
    CheckArchiveRoundTrip<HistogramSettings>(
        data, size, 0, [](HistogramSettings& settings, CArchive& ar, LONG) { settings.Serialize(ar); });
    return 0;
}
