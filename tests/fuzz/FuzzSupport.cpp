#include "fuzz/FuzzSupport.h"

#include "platform/core/HeadlessInteraction.h"
#include "platform/core/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{
class QuietInteraction : public HeadlessInteraction
{
public:
    int ShowMessageBox(const CString&, UINT nType) override { return MessageBoxDefaultAnswer(nType); }
};

std::filesystem::path MakeRunFolder()
{
    char pattern[] = "/tmp/veltrix-fuzz-XXXXXX";
    const char* pszFolder = ::mkdtemp(pattern);
    if (!pszFolder)
        FuzzFinding("no temporary folder for the input files");
    return std::filesystem::path(pszFolder);
}

const std::filesystem::path& RunFolder();

void RemoveRunFolder()
{
    std::error_code error;
    std::filesystem::remove_all(RunFolder(), error);
}

// A folder of this run's own under the temporary folder, removed at exit
// (registered once the folder exists, so that it goes before the path does).
const std::filesystem::path& RunFolder()
{
    static const std::filesystem::path folder = MakeRunFolder();
    static const bool bRemovedAtExit = std::atexit(RemoveRunFolder) == 0;
    (void)bRemovedAtExit;
    return folder;
}
} // namespace

void PrepareFuzzRun()
{
    static const bool bPrepared = []
    {
        InstallUserInteraction(std::make_unique<QuietInteraction>());
        return true;
    }();
    (void)bPrepared;
}

void FuzzFinding(const char* pszWhat)
{
    std::fprintf(stderr, "FINDING: %s\n", pszWhat);
    std::abort();
}

CString WriteFuzzInput(const std::uint8_t* data, std::size_t size, const char* pszName)
{
    const std::filesystem::path path = RunFolder() / pszName;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return CString(path.string());
}

LONG FuzzDocumentVersion(std::uint8_t byte)
{
    return 1000 + byte % 16;
}
