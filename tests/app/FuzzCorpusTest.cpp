#include "app/CVeltrixDoc.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/app/RichProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace
{
// The seeds of the project document fuzzer are saved projects: each seed is
// the document image of a project built here. With VELTRIX_WRITE_FUZZ_CORPUS
// set the seeds are written again (after a change of the document's layout).
struct Seed
{
    const char* pszFile;
    std::function<std::vector<BYTE>()> image;
};

const Seed kSeeds[] = {
    {"new-project.vtd", [] { return ProjectImage(); }},
    {"new-project-1008.vtd", [] { return DocumentOfVersion1008(); }},
    {"rich-project.vtd",
     []
     {
         BuildRichProject();
         return ProjectImage();
     }},
    {"cleared-project.vtd",
     []
     {
         BuildRichProject();
         ScriptedInteraction::Installed().QueueAnswer(IDYES);
         CVeltrixDoc().OnFileClearproject();
         return ProjectImage();
     }},
};

std::string CorpusFile(const char* pszFile)
{
    return std::string(VELTRIX_FIXTURES) + "/../fuzz/project_document/" + pszFile;
}
} // namespace

TEST(FuzzCorpus, EverySeedIsTheImageOfItsProject)
{
    const bool bWrite = std::getenv("VELTRIX_WRITE_FUZZ_CORPUS") != nullptr;
    for (const Seed& seed : kSeeds)
    {
        SCOPED_TRACE(seed.pszFile);
        ResetTestGlobals();
        const std::vector<BYTE> image = seed.image();
        if (bWrite)
            std::ofstream(CorpusFile(seed.pszFile), std::ios::binary)
                .write(reinterpret_cast<const char*>(image.data()),
                       static_cast<std::streamsize>(image.size()));
        const std::string stored = TempDir::Read(CorpusFile(seed.pszFile));
        EXPECT_EQ(std::vector<BYTE>(stored.begin(), stored.end()), image);
    }
}
