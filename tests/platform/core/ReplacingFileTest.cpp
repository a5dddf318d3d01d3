#include "platform/core/ReplacingFile.h"
#include "support/FileMode.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/platform/KilledProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
void Put(ReplacingFile& file, const char* text)
{
    std::fputs(text, file.GetStream());
}

// A group other than the process's that it may give a file: any for root, else
// one it belongs to; none when it belongs to one group only.
std::optional<gid_t> OtherGroup()
{
    if (::geteuid() == 0)
        return ::getegid() + 4242;
    std::vector<gid_t> groups(static_cast<size_t>(::getgroups(0, nullptr)));
    groups.resize(static_cast<size_t>(::getgroups(static_cast<int>(groups.size()), groups.data())));
    for (const gid_t group : groups)
        if (group != ::getegid())
            return group;
    return std::nullopt;
}

gid_t GroupOf(const CString& path)
{
    struct stat info
    {
    };
    return ::stat(path.GetString(), &info) == 0 ? info.st_gid : static_cast<gid_t>(-1);
}
} // namespace

TEST(ReplacingFile, CommitPutsTheBytesInPlaceAndLeavesNoOtherFile)
{
    TempDir dir;
    const CString target = dir.Write("blocks.blk", "former");
    ReplacingFile file;
    ASSERT_TRUE(file.Open(target));
    Put(file, "complete");
    EXPECT_EQ(TempDir::Read(target), "former"); // nothing shows before the commit
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(TempDir::Read(target), "complete");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"blocks.blk"});

    // A new file is made with the ordinary permissions of the process.
    ReplacingFile fresh;
    ASSERT_TRUE(fresh.Open(dir.File("new.txt")));
    ASSERT_TRUE(fresh.Commit());
    struct stat info
    {
    };
    ASSERT_EQ(::stat(dir.File("new.txt").GetString(), &info), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

// A program that ignores its children does not learn how they ended; the
// commit's result comes from the file then found at the target.
TEST(ReplacingFile, CommitKnowsItsResultWhereChildrenAreIgnored)
{
    TempDir dir;
    const CString target = dir.Write("out.csv", "former");
    const auto former = std::signal(SIGCHLD, SIG_IGN);
    ReplacingFile file;
    ASSERT_TRUE(file.Open(target));
    Put(file, "new");
    const bool committed = file.Commit();
    std::signal(SIGCHLD, former);
    EXPECT_TRUE(committed);
    EXPECT_EQ(TempDir::Read(target), "new");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.csv"});
}

TEST(ReplacingFile, DiscardedOrDestroyedItLeavesTheFormerFileAsItWas)
{
    TempDir dir;
    const CString target = dir.Write("out.csv", "former");
    {
        ReplacingFile file;
        ASSERT_TRUE(file.Open(target));
        Put(file, "half");
    }
    ReplacingFile discarded;
    ASSERT_TRUE(discarded.Open(target));
    Put(discarded, "half");
    discarded.Discard();
    EXPECT_FALSE(discarded.Commit());
    EXPECT_EQ(TempDir::Read(target), "former");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.csv"});

    ReplacingFile neverThere;
    ASSERT_TRUE(neverThere.Open(dir.File("missing.csv")));
    neverThere.Discard();
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.csv"});
}

TEST(ReplacingFile, RefusesWhatIsNotARegularFileOrAFolderThatCannotTakeOne)
{
    TempDir dir;
    const CString fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.GetString(), 0600), 0);
    std::filesystem::create_directory(dir.Path() / "folder");
    const std::pair<CString, const char*> refusals[] = {
        {fifo, "Not a regular file"},
        {dir.File("folder"), "Is a directory"},
        {dir.File("no-such-folder/x.txt"), "No such file or directory"},
        {CString(), "No such file or directory"},
    };
    for (const auto& [path, pszReason] : refusals)
    {
        ReplacingFile file;
        EXPECT_FALSE(file.Open(path)) << path.GetString();
        EXPECT_EQ(file.FailureReason(), pszReason) << path.GetString();
    }
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"folder", "pipe"}));
}

// Under a umask that would open a new file to everyone, the replacing file is
// open to no more users than the former file while it is written, and then
// takes its permission bits and its group.
TEST(ReplacingFile, TheNewFileKeepsTheFormerPermissionsAndGroupAndIsNeverWiderMeanwhile)
{
    const UmaskScope umask(0);
    const std::optional<gid_t> group = OtherGroup();
    for (const mode_t mode : {0600, 0640, 0660, 0604, 0750})
    {
        SCOPED_TRACE(mode);
        TempDir dir;
        const CString target = dir.Write("project.vtd", "former");
        ASSERT_EQ(::chmod(target.GetString(), mode), 0);
        if (group)
        {
            ASSERT_EQ(::chown(target.GetString(), static_cast<uid_t>(-1), *group), 0);
        }
        ReplacingFile file;
        ASSERT_TRUE(file.Open(target));
        Put(file, "new");
        struct stat writing
        {
        };
        ASSERT_EQ(::fstat(::fileno(file.GetStream()), &writing), 0);
        EXPECT_EQ(writing.st_mode & 0777 & ~mode, 0u) << std::oct << (writing.st_mode & 0777);
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(TempDir::Read(target), "new");
        EXPECT_EQ(PermissionsOf(target), mode) << std::oct << PermissionsOf(target);
        if (group)
        {
            EXPECT_EQ(GroupOf(target), *group);
        }
    }
}

// A file without its owner's write permission is not replaced, whoever runs
// the program, nor one that loses it while the new one is written.
TEST(ReplacingFile, AFileItsOwnerMayNotWriteIsNotReplaced)
{
    TempDir dir;
    const CString target = dir.Write("out.blk", "former");
    ASSERT_EQ(::chmod(target.GetString(), 0444), 0);
    ReplacingFile refused;
    EXPECT_FALSE(refused.Open(target));
    EXPECT_FALSE(refused.IsOpen());
    EXPECT_EQ(refused.FailureReason(), "Permission denied");

    ASSERT_EQ(::chmod(target.GetString(), 0644), 0);
    ReplacingFile file;
    ASSERT_TRUE(file.Open(target));
    Put(file, "new");
    ASSERT_EQ(::chmod(target.GetString(), 0440), 0);
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.FailureReason(), "Permission denied");
    EXPECT_EQ(TempDir::Read(target), "former");
    EXPECT_EQ(PermissionsOf(target), 0440u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.blk"});
}

TEST(ReplacingFile, ALinkKeepsPointingAtTheReplacedFile)
{
    TempDir dir;
    const CString real = dir.Write("real.txt", "former");
    const CString link = dir.File("link.txt");
    ASSERT_EQ(::symlink(real.GetString(), link.GetString()), 0);
    ReplacingFile file;
    ASSERT_TRUE(file.Open(link));
    Put(file, "new");
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(std::filesystem::is_symlink(link.GetString()));
    EXPECT_EQ(TempDir::Read(real), "new");
}

// A process killed at any moment while it replaces a file leaves the former
// file or the new one, whole, and nothing beside it. Small files replaced over
// and over make the step from naming the new file to renaming it over the
// former one a fair share of the time.
TEST(ReplacingFile, AProcessKilledAtAnyMomentLeavesOneWholeFileAndNothingElse)
{
    TempDir dir;
    const CString target = dir.Write("blocks.blk", "former");
    const std::string replaced = "replaced, longer than the former";
    const auto replaceOverAndOver = [&]
    {
        for (;;)
        {
            ReplacingFile file;
            if (!file.Open(target))
                return false;
            Put(file, replaced.c_str());
            if (!file.Commit())
                return false;
        }
    };
    for (KillMoments moment(400, std::chrono::milliseconds(5), std::chrono::seconds(60)); moment.Next();)
    {
        SCOPED_TRACE(moment.Describe());
        ASSERT_TRUE(RunKilledAfter(replaceOverAndOver, moment.Delay()));
        ASSERT_EQ(dir.Entries(), std::vector<std::string>{"blocks.blk"});
        const std::string text = TempDir::Read(target);
        ASSERT_TRUE(text == "former" || text == replaced) << text;
    }
}

// Bytes that do not reach the disk, as on a full one: the commit fails and
// says why; a commit that succeeds leaves no reason.
TEST(ReplacingFile, ACommitThatCannotWriteItsBytesSaysWhy)
{
    TempDir dir;
    const CString target = dir.Write("out.blk", "former");
    ReplacingFile file;
    ASSERT_TRUE(file.Open(target));
    {
        const FileSizeLimit limit(16);
        for (int i = 0; i < 100; ++i)
            Put(file, "a line longer than the limit\n");
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(file.FailureReason(), "File too large");
    EXPECT_EQ(TempDir::Read(target), "former");

    ASSERT_TRUE(file.Open(target));
    Put(file, "new");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(file.FailureReason(), "");
}
