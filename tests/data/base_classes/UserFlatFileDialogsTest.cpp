#include "data/base_classes/UserFlatFileDialogs.h"

#include "data/base_classes/FlatFileDialogHandler.h"
#include "data/base_classes/UserFlatFileFactory.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<VelUserFlatFile> Description()
{
    const std::string names[] = {"Name", "Au"};
    const LONG types[] = {kFlatFileText, kFlatFileDouble};
    const double missing[] = {-999999999.0, -999999999.0};
    auto file = UserFlatFileFactory(names, types, missing, 2);
    file->setMembers("/old/holes.csv", kFlatFileDelimitedText, ',', true);
    return file;
}

using DialogFunction = bool (*)(std::unique_ptr<VelUserFlatFile>&, const std::string&, const std::string&);

struct DialogCase
{
    DialogFunction run;
    ScriptedFlatFileDialogs::DialogKind kind;
};

class UserFlatFileDialog : public testing::TestWithParam<DialogCase>
{
};
} // namespace

TEST_P(UserFlatFileDialog, ChosenFileIsNamedByTheDescription)
{
    ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
    dialogs.ChooseFile("/new/holes.txt", '\t', false);
    auto file = Description();
    ASSERT_TRUE(GetParam().run(file, "Composites File", "cmp"));
    EXPECT_EQ(file->getFullPath(), "/new/holes.txt");
    EXPECT_EQ(file->getDelimiter(), '\t');
    EXPECT_FALSE(file->hasHeaderRow());
    EXPECT_EQ(file->getColumns().size(), 2u);

    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const auto& request = dialogs.Requests()[0];
    EXPECT_EQ(request.kind, GetParam().kind);
    EXPECT_EQ(request.strLabel, "Composites File");
    EXPECT_EQ(request.strExtension, "cmp");
    EXPECT_EQ(request.columnNames, (std::vector<std::string>{"Name", "Au"}));
    EXPECT_EQ(request.offered.strPath, "/old/holes.csv");
}

TEST_P(UserFlatFileDialog, CancelLeavesTheDescriptionAsItWas)
{
    ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
    dialogs.Cancel();
    auto file = Description();
    EXPECT_FALSE(GetParam().run(file, "Composites File", ""));
    EXPECT_EQ(file->getFullPath(), "/old/holes.csv");
    // Nothing scripted is a Cancel too.
    EXPECT_FALSE(GetParam().run(file, "Composites File", ""));
    EXPECT_EQ(dialogs.Requests().size(), 2u);
}

TEST_P(UserFlatFileDialog, WithoutHandlerEveryDialogIsCancelled)
{
    InstallFlatFileDialogHandler(nullptr);
    ASSERT_EQ(GetFlatFileDialogHandler(), nullptr);
    auto file = Description();
    EXPECT_FALSE(GetParam().run(file, "Simulations File", ""));
    EXPECT_EQ(file->getFullPath(), "/old/holes.csv");
}

TEST_P(UserFlatFileDialog, NullDescriptionIsReplacedByAnEmptyOne)
{
    ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
    dialogs.ChooseFile("/a.csv");
    std::unique_ptr<VelUserFlatFile> file;
    ASSERT_TRUE(GetParam().run(file, "Simulations File", ""));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getFullPath(), "/a.csv");
    EXPECT_TRUE(file->getColumns().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ImportAndExport, UserFlatFileDialog,
    testing::Values(DialogCase{&UserFlatFileImport, ScriptedFlatFileDialogs::DialogKind::import},
                    DialogCase{&UserFlatFileExport, ScriptedFlatFileDialogs::DialogKind::exportFile}));

TEST(FlatFileDialogHandler, InstallHandsBackTheHandlerItReplaces)
{
    const FlatFileDialogHandler* pInstalledForTheTest = &ScriptedFlatFileDialogs::Installed();
    EXPECT_EQ(InstallFlatFileDialogHandler(nullptr).get(), pInstalledForTheTest);
    EXPECT_EQ(GetFlatFileDialogHandler(), nullptr);
    ScriptedFlatFileDialogs& outer = ScriptedFlatFileDialogs::Install();
    auto pInner = std::make_unique<ScriptedFlatFileDialogs>();
    ScriptedFlatFileDialogs& inner = *pInner;
    std::unique_ptr<FlatFileDialogHandler> pOuter = InstallFlatFileDialogHandler(std::move(pInner));
    EXPECT_EQ(GetFlatFileDialogHandler(), &inner);
    EXPECT_EQ(pOuter.get(), &outer);
    InstallFlatFileDialogHandler(std::move(pOuter));
    EXPECT_EQ(GetFlatFileDialogHandler(), &outer);
    InstallFlatFileDialogHandler(nullptr);
    EXPECT_EQ(GetFlatFileDialogHandler(), nullptr);
}

TEST(VelUserFlatFile, EditOpensTheFileInItsProgram)
{
    auto file = Description();
    file->edit();
    EXPECT_EQ(ScriptedInteraction::Installed().ShellOpens(), (std::vector<CString>{"/old/holes.csv"}));
    file->setFullPath("");
    file->edit();
    EXPECT_EQ(ScriptedInteraction::Installed().ShellOpens().size(), 1u);
}
