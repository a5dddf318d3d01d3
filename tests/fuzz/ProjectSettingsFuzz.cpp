// The project settings archive, every record inside it included, from any
// bytes: the first byte chooses the document version, the rest is the archive.
#include "data/ProjectSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    PrepareFuzzRun();
    CheckArchiveRoundTrip<ProjectSettings>(data + 1, size - 1, FuzzDocumentVersion(data[0]),
                                           [](ProjectSettings& settings, CArchive& ar, LONG nVersion)
                                           {
                                               settings.m_nDocumentVersion = nVersion;
                                               settings.Serialize(ar);
                                               if (ar.IsLoading() && !settings.HoldsTogether())
                                                   FuzzFinding(
                                                       "loaded project settings do not hold together");
                                           });
    return 0;
}
