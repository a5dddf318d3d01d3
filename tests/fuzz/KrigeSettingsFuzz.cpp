// The kriging settings archive from any bytes: the first byte chooses the
// document version, the rest is the archive.
#include "data/KrigeSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    PrepareFuzzRun();
    CheckArchiveRoundTrip<KrigeSettings>(data + 1, size - 1, FuzzDocumentVersion(data[0]),
                                         [](KrigeSettings& settings, CArchive& ar, LONG nVersion)
                                         {
                                             settings.Serialize(ar, nVersion);
                                             if (ar.IsLoading() && !settings.HoldsTogether())
                                                 FuzzFinding("loaded kriging settings do not hold together");
                                         });
    return 0;
}
