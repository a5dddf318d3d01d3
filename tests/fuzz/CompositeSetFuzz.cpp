// The composite set archive (composites, flat-file description, rotation,
// load-column records) from any bytes: the first byte chooses the document
// version, the second the project's assay count, the rest is the archive.
#include "data/CompositeSet.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    PrepareFuzzRun();
    const LONG nProjectAssays = data[1] % 8;
    CheckArchiveRoundTrip<CompositeSet>(data + 2, size - 2, FuzzDocumentVersion(data[0]),
                                        [nProjectAssays](CompositeSet& set, CArchive& ar, LONG nVersion)
                                        {
                                            set.Serialize(ar, nVersion, nProjectAssays);
                                            if (ar.IsLoading() && !set.HoldsTogether())
                                                FuzzFinding("a loaded composite set does not hold together");
                                        });
    return 0;
}
