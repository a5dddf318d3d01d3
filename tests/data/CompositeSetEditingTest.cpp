#include "data/CompositeSet.h"

#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/core/ScriptedRotationParamsDialog.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
const CString kReturnNotice = "Return to Veltrix.";
const CString kChangedQuestion =
    "The data of the Composites changed.\nThis will remove all existing Composites and "
    "Statistical Data. Continue?";

std::vector<CString> MessageTexts()
{
    std::vector<CString> texts;
    for (const auto& message : ScriptedInteraction::Installed().Messages())
        texts.push_back(message.strText);
    return texts;
}

// A grade-times-thickness project loaded from its fixture: T1 of thickness 2
// holds 6 and 0, T2 of thickness 0.5 holds 2 and 1.
class CompositeEditing : public testing::Test
{
protected:
    void SetUp() override
    {
        UseProject(kInputDataGradeThickness, {{"Cu", -999.0}, {"Au", -999.0}});
        ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
        dialogs.ChooseFile(CompositeFixture("grade-thickness.csv"));
        ScriptedInteraction::Installed().QueueAnswer(IDNO);
        ASSERT_EQ(
            g_compositeSet.AnalyzeCompositeDatasetText(CompositeSet::kReplaceComposites, g_projectSettings),
            1);
        g_projectSettings.m_strWorkingDirectory = m_dir.Path().string();
        m_strTable = m_dir.File("veltrix_data.csv");
        m_before = CurrentProjectImage();
        m_nMessagesBefore = ScriptedInteraction::Installed().Messages().size();
    }

    // The user's program replaces the table's text; what it found is kept.
    void EditTableTo(const std::string& strEdited)
    {
        ScriptedInteraction::Installed().SetShellOpenAction(
            [this, strEdited](const CString& strPath)
            {
                m_strTableShown = TempDir::Read(strPath);
                m_dir.Write("veltrix_data.csv", strEdited);
            });
    }

    std::vector<CString> NewMessages() const
    {
        const std::vector<CString> texts = MessageTexts();
        return std::vector<CString>(texts.begin() + static_cast<std::ptrdiff_t>(m_nMessagesBefore),
                                    texts.end());
    }

    TempDir m_dir;
    CString m_strTable;
    std::string m_strTableShown;
    CompositeProjectImage m_before;
    size_t m_nMessagesBefore = 0;
};

const std::string kTable = "Name,X Coordinate,Y Coordinate,Z Coordinate,Cu,Au\n"
                           "T1,0,0,2,6,0\n"
                           "T2,10,5,0.5,2,1\n";
} // namespace

TEST_F(CompositeEditing, UntouchedOrResavedTableKeepsTheComposites)
{
    for (const bool bResave : {false, true})
    {
        if (bResave)
            EditTableTo(kTable);
        EXPECT_FALSE(g_compositeSet.ViewComposites(g_projectSettings));
        EXPECT_EQ(TempDir::Read(m_strTable), kTable);
        EXPECT_TRUE(CurrentProjectImage() == m_before);
    }
    EXPECT_EQ(m_strTableShown, kTable);
    EXPECT_EQ(ScriptedInteraction::Installed().ShellOpens(), (std::vector<CString>{m_strTable, m_strTable}));
    EXPECT_EQ(NewMessages(), (std::vector<CString>{kReturnNotice, kReturnNotice}));
    EXPECT_EQ(ScriptedInteraction::Installed().Messages().back().nType, MB_ICONINFORMATION);
}

TEST_F(CompositeEditing, EditedTableAcceptedReplacesTheCompositesWithItsValuesAsTheyStand)
{
    // T2's Cu edited from 2 to 3; nothing is multiplied by the thickness again.
    EditTableTo("Name,X Coordinate,Y Coordinate,Z Coordinate,Cu,Au\n"
                "T1,0,0,2,6,0\n"
                "T2,10,5,0.5,3,1\n");
    ScriptedInteraction::Installed().QueueAnswer(IDYES);

    ASSERT_TRUE(g_compositeSet.ViewComposites(g_projectSettings));

    EXPECT_EQ(m_strTableShown, kTable);
    EXPECT_EQ(NewMessages(), (std::vector<CString>{kReturnNotice, kChangedQuestion}));
    EXPECT_TRUE(ScriptedRotationParamsDialog::Installed().Shown().empty());
    const CompositeSet& set = g_compositeSet;
    ASSERT_EQ(set.m_nNbComposites, 2);
    ASSERT_EQ(set.m_aComposites.GetSize(), 2);
    const Composite& t1 = set.m_aComposites[0];
    const Composite& t2 = set.m_aComposites[1];
    EXPECT_EQ(t1.m_pos.m_dZ, 2.0);
    EXPECT_EQ(t1.m_aValues[0], 6.0);
    EXPECT_EQ(t2.m_aValues[0], 3.0);
    EXPECT_EQ(t2.m_aValues[1], 1.0);
    // The logarithms stay those of the grade times the thickness, as the import keeps them.
    EXPECT_DOUBLE_EQ(t1.m_aLogs[0], 2.0 * std::log(3.0));
    EXPECT_EQ(t1.m_aLogs[1], 1e38);
    EXPECT_DOUBLE_EQ(t2.m_aLogs[0], 0.5 * std::log(6.0));
    EXPECT_DOUBLE_EQ(t2.m_aLogs[1], 0.5 * std::log(2.0));
    EXPECT_EQ(set.m_aAssayMin[0], 3.0);
    EXPECT_EQ(set.m_aAssayMax[0], 6.0);
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_dHistMinValue, 3.0);
    EXPECT_EQ(g_projectSettings.m_bCompositesLoaded, 1);
}

TEST_F(CompositeEditing, EditedTableRefusedOrUnreadableKeepsTheComposites)
{
    struct Case
    {
        const char* pszLabel;
        std::string strEdited;
        int nAnswer;
        std::vector<CString> messages;
    };
    const Case cases[] = {
        {"ChangeNotAccepted", "Name,X,Y,Z,Cu,Au\nT1,0,0,2,7,0\n", IDNO, {kReturnNotice, kChangedQuestion}},
        {"TooFewColumns",
         "Name,X,Y,Z,Cu\nT1,0,0,2,7\n",
         IDYES,
         {kReturnNotice, kChangedQuestion, "The file does not contain enough columns. Import failed.",
          "The edited table could not be read. The Composites were not changed."}},
        {"RowCutShort",
         "Name,X,Y,Z,Cu,Au\nT1,0,0,2,7,0\nT2,10,5\n",
         IDYES,
         {kReturnNotice, kChangedQuestion, "Syntax error at composite #3.",
          "The edited table could not be read. The Composites were not changed."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszLabel);
        m_nMessagesBefore = ScriptedInteraction::Installed().Messages().size();
        EditTableTo(c.strEdited);
        ScriptedInteraction::Installed().QueueAnswer(c.nAnswer);
        EXPECT_FALSE(g_compositeSet.ViewComposites(g_projectSettings));
        EXPECT_EQ(NewMessages(), c.messages);
        EXPECT_TRUE(CurrentProjectImage() == m_before);
    }
}

TEST_F(CompositeEditing, ShellThatFailedMeansNoWaitAndNoChange)
{
    EditTableTo("Name,X,Y,Z,Cu,Au\nT1,0,0,2,7,0\n");
    ScriptedInteraction::Installed().QueueShellResult(ShellOpenResult::Failed);
    EXPECT_FALSE(g_compositeSet.ViewComposites(g_projectSettings));
    EXPECT_TRUE(NewMessages().empty());
    EXPECT_TRUE(CurrentProjectImage() == m_before);
}

// A desktop that had not answered when the wait for it ended has started the
// program: the user edits there and says when done.
TEST_F(CompositeEditing, DesktopStillAtItCountsAsStartedAndTheEditIsReadBackOnOK)
{
    EditTableTo("Name,X,Y,Z,Cu,Au\nT1,0,0,2,7,0\n");
    ScriptedInteraction::Installed().QueueShellResult(ShellOpenResult::StillRunning);
    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    EXPECT_TRUE(g_compositeSet.ViewComposites(g_projectSettings));
    EXPECT_EQ(NewMessages(), (std::vector<CString>{kReturnNotice, kChangedQuestion}));
    EXPECT_EQ(m_strTableShown, kTable);
    ASSERT_EQ(g_compositeSet.m_nNbComposites, 1);
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_aValues[0], 7.0);
}

TEST_F(CompositeEditing, NoAssociatedProgramSaysWhereTheTableIsAndReadsItBackOnOK)
{
    const CString strNotice =
        "No program is associated with this kind of file. The composites were written to " + m_strTable +
        "; edit it and press OK to read it back.";
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    // Left as written, the table changes nothing; edited while the notice is up,
    // it is read back once the user confirms.
    for (const bool bEdited : {false, true})
    {
        SCOPED_TRACE(bEdited);
        m_nMessagesBefore = scripted.Messages().size();
        scripted.SetMessageAction(
            [&](const CString& strText)
            {
                if (bEdited && strText == strNotice)
                    m_dir.Write("veltrix_data.csv", "Name,X,Y,Z,Cu,Au\nT1,0,0,2,7,0\n");
            });
        scripted.QueueShellResult(ShellOpenResult::NoAssociation);
        if (bEdited)
            scripted.QueueAnswer(IDYES);
        EXPECT_EQ(g_compositeSet.ViewComposites(g_projectSettings), bEdited);
        std::vector<CString> expected{strNotice};
        if (bEdited)
            expected.push_back(kChangedQuestion);
        EXPECT_EQ(NewMessages(), expected);
        EXPECT_EQ(scripted.Messages()[m_nMessagesBefore].nType, static_cast<UINT>(MB_ICONINFORMATION));
    }
    ASSERT_EQ(g_compositeSet.m_nNbComposites, 1);
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_aValues[0], 7.0);
    EXPECT_EQ(scripted.PendingCount(), 0u);
}

TEST_F(CompositeEditing, TwoDimensionalTableHasNoZ)
{
    g_projectSettings.m_nInputDataType = kInputData2D;
    EXPECT_FALSE(g_compositeSet.ViewComposites(g_projectSettings));
    EXPECT_EQ(TempDir::Read(m_strTable), "Name,X Coordinate,Y Coordinate,Cu,Au\n"
                                         "T1,0,0,6,0\n"
                                         "T2,10,5,2,1\n");
}

TEST_F(CompositeEditing, TableThatCannotBeWrittenIsReported)
{
    g_projectSettings.m_strWorkingDirectory = m_dir.File("no-such-folder");
    EXPECT_FALSE(g_compositeSet.ViewComposites(g_projectSettings));
    EXPECT_TRUE(ScriptedInteraction::Installed().ShellOpens().empty());
    ASSERT_EQ(NewMessages().size(), 1u);
    EXPECT_NE(NewMessages()[0].Find("veltrix_data.csv"), -1);
    EXPECT_TRUE(CurrentProjectImage() == m_before);
}
