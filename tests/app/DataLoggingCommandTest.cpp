#include "app/CVeltrixDoc.h"
#include "app/Resource.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/project/CDataLoggingDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <unistd.h>

namespace
{
using Dialog = CDataLoggingDialog;

QComboBox& Combo(Dialog& dialog, int nID)
{
    return *qobject_cast<QComboBox*>(dialog.GetDlgItem(nID));
}

QLineEdit& FileEdit(Dialog& dialog)
{
    return *qobject_cast<QLineEdit*>(dialog.GetDlgItem(Dialog::IDC_LOG_FILE));
}

void Press(QDialog& dialog, int nID)
{
    qobject_cast<QPushButton*>(FindControl(dialog, nID))->click();
}

// A folder where no file can be made: one without write permission, or, for a
// user whom permissions do not stop, a folder of the process file system.
std::filesystem::path UnwritableFolder(const TempDir& dir)
{
    if (::geteuid() == 0)
        return "/proc";
    const std::filesystem::path folder = dir.Path() / "locked";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    return folder;
}
} // namespace

// A new project shows Off, None and None; OK writes the four choices into both
// records, Cancel none of them, and both mark the document modified.
TEST(DataLoggingCommand, ShowsTheSettingsAndWritesThemIntoBothRecordsOnOKOnly)
{
    for (int nButton : {IDCANCEL, IDOK})
    {
        SCOPED_TRACE(nButton);
        g_projectSettings = ProjectSettings();
        g_krigeSettings = KrigeSettings();
        CVeltrixDoc doc;
        QStringList shown;
        ModalDriver driver;
        driver.Then<Dialog>(
            [&](Dialog& dialog)
            {
                shown << dialog.windowTitle() << Combo(dialog, Dialog::IDC_LOG_LEVEL).currentText()
                      << Combo(dialog, Dialog::IDC_SAMPLE_PRINTING).currentText()
                      << Combo(dialog, Dialog::IDC_BLOCK_PRINTING).currentText() << FileEdit(dialog).text();
                Combo(dialog, Dialog::IDC_LOG_LEVEL).setCurrentIndex(2);
                Combo(dialog, Dialog::IDC_SAMPLE_PRINTING).setCurrentIndex(1);
                Combo(dialog, Dialog::IDC_BLOCK_PRINTING).setCurrentIndex(2);
                FileEdit(dialog).setText("/tmp/run.txt");
                Press(dialog, nButton);
            });
        EXPECT_TRUE(doc.OnCmdMsg(ID_OPTIONS_DEBUGLOGGING));
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_EQ(shown, QStringList({"Data Logging", "Off", "None", "None", ""}));
        EXPECT_TRUE(doc.IsModified());
        const bool bOK = nButton == IDOK;
        EXPECT_EQ(g_projectSettings.m_strLogFile, bOK ? "/tmp/run.txt" : "");
        EXPECT_EQ(g_krigeSettings.m_strLogFile, bOK ? "/tmp/run.txt" : "");
        EXPECT_EQ(g_projectSettings.m_nDataLoggingLevel, bOK ? 2 : 0);
        EXPECT_EQ(g_krigeSettings.m_nDebugLevel, bOK ? 2 : 0);
        EXPECT_EQ(g_projectSettings.m_nSamplePrintingLevel, bOK ? 1 : 0);
        EXPECT_EQ(g_krigeSettings.m_nSamplePrintingLevel, bOK ? 1 : 0);
        EXPECT_EQ(g_krigeSettings.m_nBlockPrinting, bOK ? 2 : 0);
    }
}

// Browse creates the chosen file and keeps an existing one's text; a file in a
// folder that cannot be written to is reported and the name emptied.
TEST(DataLoggingDialog, BrowseTestOpensTheChosenFile)
{
    TempDir dir;
    const CString strKept = dir.Write("kept.txt", "earlier runs\n");
    const CString strLocked = CString((UnwritableFolder(dir) / "veltrix-log.txt").string());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueFileName(dir.File("new.txt"));
    ui.QueueFileName(strKept);
    ui.QueueFileName(strLocked);
    QStringList names;
    Dialog dialog;
    ModalDriver driver;
    driver.Then<Dialog>(
        [&](Dialog& d)
        {
            for (int i = 0; i < 3; ++i)
            {
                Press(d, Dialog::IDC_BROWSE_BUTTON);
                names << FileEdit(d).text();
            }
            Press(d, IDCANCEL);
        });
    dialog.DoModal();
    EXPECT_EQ(names, QStringList({ToQString(dir.File("new.txt")), ToQString(strKept), ""}));
    EXPECT_TRUE(std::filesystem::exists(dir.File("new.txt").str()));
    EXPECT_EQ(TempDir::Read(strKept), "earlier runs\n");
    EXPECT_FALSE(std::filesystem::exists(strLocked.str()));
    ASSERT_EQ(ui.FileDialogs().size(), 3u);
    EXPECT_EQ(ui.FileDialogs()[0].request.strTitle, "Log Files");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Error Opening File " + strLocked);
    EXPECT_EQ(ui.Messages()[0].nType, MB_OK | MB_ICONEXCLAMATION);
}

// Clear asks about the file of the last exchange, not about text typed since,
// and empties only that file, only on Yes.
TEST(DataLoggingDialog, ClearEmptiesOnlyTheFileItsQuestionNamed)
{
    TempDir dir;
    const CString strLog = dir.Write("log.txt", "logged\n");
    const CString strTyped = dir.Write("typed.txt", "other\n");
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDNO);
    ui.QueueAnswer(IDYES);
    Dialog dialog;
    dialog.m_strLogFile = strLog;
    std::string afterNo;
    ModalDriver driver;
    driver.Then<Dialog>(
        [&](Dialog& d)
        {
            FileEdit(d).setText(ToQString(strTyped));
            Press(d, Dialog::IDC_CLEAR_BUTTON);
            afterNo = TempDir::Read(strLog);
            Press(d, Dialog::IDC_CLEAR_BUTTON);
            Press(d, IDCANCEL);
        });
    dialog.DoModal();
    EXPECT_EQ(afterNo, "logged\n");
    EXPECT_EQ(TempDir::Read(strLog), "");
    EXPECT_EQ(TempDir::Read(strTyped), "other\n");
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].strText, "Clear Log File " + strLog);
    EXPECT_EQ(ui.Messages()[1].nType, MB_YESNO | MB_ICONQUESTION);
}

// With no file named the question is asked all the same, and Yes does nothing.
TEST(DataLoggingDialog, ClearWithAnEmptyNameAsksAndDoesNothing)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES);
    Dialog dialog;
    ModalDriver driver;
    driver.Then<Dialog>(
        [&](Dialog& d)
        {
            Press(d, Dialog::IDC_CLEAR_BUTTON);
            Press(d, IDCANCEL);
        });
    dialog.DoModal();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Clear Log File ");
    EXPECT_EQ(ui.UnscriptedCount(), 0);
}

// A log that cannot be emptied is said so rather than passed over in silence.
TEST(DataLoggingDialog, ClearOfALogThatCannotBeOpenedIsReported)
{
    TempDir dir;
    const CString strLocked = CString((UnwritableFolder(dir) / "veltrix-log.txt").string());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES);
    Dialog dialog;
    dialog.m_strLogFile = strLocked;
    ModalDriver driver;
    driver.Then<Dialog>(
        [&](Dialog& d)
        {
            Press(d, Dialog::IDC_CLEAR_BUTTON);
            Press(d, IDCANCEL);
        });
    dialog.DoModal();
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].strText, "Error Opening File " + strLocked);
    EXPECT_FALSE(std::filesystem::exists(strLocked.str()));
}
