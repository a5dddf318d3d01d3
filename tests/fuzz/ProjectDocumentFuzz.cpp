// The project document loader on any bytes: a file loads, or it is refused
// with an archive exception; no crash, no leak, no undefined behaviour, no
// allocation larger than the file can justify. A file that loads is stored
// and loaded again, and must give the same bytes.
#include "app/ProjectArchive.h"
#include "app/ProjectReset.h"
#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
std::vector<BYTE> StoredProject()
{
    std::vector<BYTE> image;
    CArchive ar(image);
    SerializeProject(ar);
    return image;
}

void LoadProject(const BYTE* pData, size_t nSize)
{
    ResetProjectGlobalsForLoading();
    CArchive ar(pData, nSize);
    SerializeProject(ar);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize)
{
    try
    {
        LoadProject(pData, nSize);
    }
    catch (const CArchiveException&)
    {
        return 0;
    }
    const std::vector<BYTE> stored = StoredProject();
    LoadProject(stored.data(), stored.size());
    if (StoredProject() != stored)
        std::abort();
    return 0;
}
