// The scattergram settings archive, its scattergrams included, from any bytes;
// loaded settings count their scattergrams.
#include "fuzz/FuzzSupport.h"
#include "statistics/CorrelationSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzRun();
    CheckArchiveRoundTrip<CorrelationSettings>(
        data, size, 0,
        [](CorrelationSettings& settings, CArchive& ar, LONG)
        {
            settings.Serialize(ar);
            if (settings.m_nNbCorrelations != settings.m_aCorrelations.GetSize())
                FuzzFinding("loaded scattergram settings miscount their scattergrams");
        });
    return 0;
}
