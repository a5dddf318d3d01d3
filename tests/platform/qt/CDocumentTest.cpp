#include "platform/qt/CDocument.h"
#include "platform/core/CArchive.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <utility>

namespace
{
// A document of one text, whose store can be made to fail.
class TextDocument : public CDocument
{
public:
    CString m_strText = "first";
    bool m_bFailStore = false;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
        {
            ar >> m_strText;
            return;
        }
        ar << m_strText;
        if (m_bFailStore)
            throw CArchiveException(CArchiveException::genericException, ar.GetFileName());
    }
};

size_t FilesIn(const std::filesystem::path& folder)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}
} // namespace

TEST(Document, FailedSaveIsReportedAndLeavesTheFormerFileWhole)
{
    TempDir dir;
    const CString path = dir.File("doc.vtd");
    TextDocument doc;
    ASSERT_TRUE(doc.DoSave(path));
    const std::string former = TempDir::Read(path);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), "doc.vtd");

    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    doc.m_strText = "second, longer text";
    doc.m_bFailStore = true;
    doc.SetModifiedFlag(TRUE);
    EXPECT_FALSE(doc.DoFileSave());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Failed to save document.");
    EXPECT_EQ(TempDir::Read(path), former);
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
    EXPECT_TRUE(doc.IsModified());

    // The message gives the system's reason on a line below the file's name.
    doc.m_bFailStore = false;
    const CString linkedToFullDevice = dir.File("full.vtd");
    ASSERT_EQ(::symlink("/dev/full", linkedToFullDevice.GetString()), 0);
    for (const auto& [unwritable, pszReason] :
         {std::pair{dir.File("missing-folder/doc.vtd"), "No such file or directory"},
          std::pair{linkedToFullDevice, "Not a regular file"}})
    {
        SCOPED_TRACE(unwritable.GetString());
        EXPECT_FALSE(doc.DoSave(unwritable));
        EXPECT_EQ(ui.Messages().back().strText,
                  "An unexpected error occurred while writing " + unwritable + ".\n" + pszReason);
        EXPECT_EQ(doc.GetPathName(), path);
        EXPECT_TRUE(doc.IsModified());
    }

    EXPECT_TRUE(doc.DoFileSave());
    TextDocument reopened;
    EXPECT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.m_strText, "second, longer text");
}

TEST(Document, SaveModifiedAsksOnlyForAModifiedDocumentAndStopsOnCancel)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    TextDocument doc;
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(ui.Messages().empty());

    doc.SetModifiedFlag(TRUE);
    struct Answer
    {
        int nAnswer;
        bool bCancelFileDialog;
        BOOL bGoOn;
    };
    // Yes saves the untitled document under a chosen name; a cancelled name stops too.
    for (const Answer& answer :
         {Answer{IDNO, false, TRUE}, Answer{IDCANCEL, false, FALSE}, Answer{IDYES, true, FALSE}})
    {
        ui.QueueAnswer(answer.nAnswer);
        if (answer.bCancelFileDialog)
            ui.QueueFileCancel();
        EXPECT_EQ(doc.SaveModified(), answer.bGoOn) << answer.nAnswer;
        EXPECT_EQ(ui.Messages().back().strText, "Save changes to Untitled?");
    }
    EXPECT_EQ(ui.UnscriptedCount(), 0);
}
