// A project saved again and a kriging output written again keep who may read
// and write them; a file its owner may not write is not replaced: File > Save
// asks for another name, the kriging run says it cannot open its output.
#include "app/CVeltrixDoc.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/qt/CSingleDocTemplate.h"
#include "support/FileMode.h"
#include "support/app/RunningMainWindow.h"
#include "support/core/BlockRunProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
class FilePermissions : public RunningMainWindow
{
protected:
    CDocument& Document() const { return *theApp.GetDocTemplate()->GetDocument(); }

    // The hand-computed nugget project, ready to krige, saved as project.vtd,
    // its output block file written by a first run.
    void UseSavedKrigedProject()
    {
        NewProject({"Cu"});
        UseDefinedNuggetProject(m_dir);
        ASSERT_TRUE(Command(ID_KRIGE_RUN));
        ASSERT_FALSE(TempDir::Read(g_krigeSettings.m_strOutputBlockFile).empty());
        ScriptedInteraction::Installed().QueueFileName(m_dir.File("project.vtd"));
        ASSERT_TRUE(Command(ID_FILE_SAVE_AS));
        ASSERT_EQ(Document().GetPathName(), m_dir.File("project.vtd"));
    }
};
} // namespace

TEST_F(FilePermissions, ASaveAndAKrigingRunKeepThePermissionsOfTheFilesTheyReplace)
{
    // A umask that would open every new file to everyone.
    const UmaskScope umask(0);
    UseSavedKrigedProject();
    struct Replacement
    {
        const char* pszLabel;
        UINT nCommand;
        CString strPath;
    };
    const Replacement replacements[] = {{"File > Save", ID_FILE_SAVE, Document().GetPathName()},
                                        {"Krige", ID_KRIGE_RUN, g_krigeSettings.m_strOutputBlockFile}};
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    for (const Replacement& replacement : replacements)
        for (const mode_t mode : {0600, 0640})
        {
            SCOPED_TRACE(std::string(replacement.pszLabel) + " over " + std::to_string(mode));
            ASSERT_EQ(::chmod(replacement.strPath.GetString(), mode), 0);
            const size_t nMessages = ui.Messages().size();
            const size_t nFileDialogs = ui.FileDialogs().size();
            Document().SetModifiedFlag(TRUE);
            ASSERT_TRUE(Command(replacement.nCommand));
            EXPECT_EQ(PermissionsOf(replacement.strPath), mode)
                << std::oct << PermissionsOf(replacement.strPath);
            EXPECT_EQ(ui.Messages().size(), nMessages);
            EXPECT_EQ(ui.FileDialogs().size(), nFileDialogs);
        }
    EXPECT_EQ(m_dir.Entries(), (std::vector<std::string>{"out.blk", "project.vtd"}));
}

// File > Save over a project its owner may not write opens Save As on its
// name: a cancelled dialog leaves the file byte for byte and the project
// modified; another name saves there, and the project takes that name.
TEST_F(FilePermissions, SaveOverAReadOnlyProjectAsksForAnotherNameAndLeavesTheFile)
{
    UseSavedKrigedProject();
    const CString strPath = Document().GetPathName();
    ASSERT_EQ(::chmod(strPath.GetString(), 0444), 0);
    const std::string former = TempDir::Read(strPath);
    g_krigeSettings.m_nMinSamples = 2;
    Document().SetModifiedFlag(TRUE);
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const size_t nFileDialogs = ui.FileDialogs().size();

    ui.QueueFileCancel();
    ASSERT_TRUE(Command(ID_FILE_SAVE));
    ASSERT_EQ(ui.FileDialogs().size(), nFileDialogs + 1);
    const FileDialogRequest& request = ui.FileDialogs().back().request;
    EXPECT_FALSE(request.bOpenFileDialog);
    EXPECT_EQ(request.strFileName, strPath);
    EXPECT_EQ(TempDir::Read(strPath), former);
    EXPECT_EQ(PermissionsOf(strPath), 0444u);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Document().GetPathName(), strPath);

    const CString strCopy = m_dir.File("copy.vtd");
    ui.QueueFileName(strCopy);
    ASSERT_TRUE(Command(ID_FILE_SAVE));
    EXPECT_EQ(ui.FileDialogs().size(), nFileDialogs + 2);
    EXPECT_EQ(Document().GetPathName(), strCopy);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_NE(TempDir::Read(strCopy), former);
    EXPECT_EQ(TempDir::Read(strPath), former);
    EXPECT_EQ(ui.UnscriptedCount(), 0);
}

// A kriging output its owner may not write is one the run cannot open: it asks
// whether to go on without it, and No leaves the file as it was.
TEST_F(FilePermissions, AReadOnlyOutputBlockFileIsOneTheKrigingRunCannotOpen)
{
    UseSavedKrigedProject();
    const CString strOutput = g_krigeSettings.m_strOutputBlockFile;
    ASSERT_EQ(::chmod(strOutput.GetString(), 0444), 0);
    const std::string former = TempDir::Read(strOutput);
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDNO);
    ASSERT_TRUE(Command(ID_KRIGE_RUN));
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().strText, "Unable to open the Output Block File.\n" + strOutput +
                                                ": Permission denied\nDo you want to continue the Kriging "
                                                "Procedure anway?");
    EXPECT_EQ(TempDir::Read(strOutput), former);
    EXPECT_EQ(PermissionsOf(strOutput), 0444u);
    EXPECT_EQ(ui.PendingCount(), 0u);
}
