#include "dialogs/project/CFlatFileDialog.h"
#include "app/WindowedHandlers.h"
#include "data/RotationParamsDialogHandler.h"
#include "data/base_classes/UserFlatFileDialogs.h"
#include "data/base_classes/UserFlatFileFactory.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "dialogs/estimation/CRotationParamsWindow.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtUserInteraction.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace
{
using enum CFlatFileDialog::ControlID;

// The windowed flat-file dialogs, for one test.
struct WindowedFlatFileDialogs
{
    WindowedFlatFileDialogs() { InstallFlatFileDialogHandler(std::make_unique<CFlatFileDialogHandler>()); }
};

std::unique_ptr<VelUserFlatFile> CompositeDescription()
{
    const std::string names[] = {"Name", "X", "Y", "Au"};
    const LONG types[] = {kFlatFileText, kFlatFileDouble, kFlatFileDouble, kFlatFileDouble};
    const double missing[] = {-999999999.0, -999999999.0, -999999999.0, -999999999.0};
    std::unique_ptr<VelUserFlatFile> file = UserFlatFileFactory(names, types, missing, 4);
    file->setMembers("/data/old.csv", kFlatFileDelimitedText, ',', true);
    return file;
}

template <class Control> Control& Find(CFlatFileDialog& dialog, int nID)
{
    return *qobject_cast<Control*>(dialog.GetDlgItem(nID));
}
} // namespace

TEST(FlatFileDialog, ShowsTheColumnsAndGivesTheChosenFileAndForm)
{
    WindowedFlatFileDialogs windowed;
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    std::unique_ptr<VelUserFlatFile> file = CompositeDescription();
    QString title, shownPath;
    QStringList columns;
    bool bStillOpen = false;
    ModalDriver driver;
    driver.Then<CFlatFileDialog>(
        [&](CFlatFileDialog& dialog)
        {
            title = dialog.windowTitle();
            shownPath = Find<QLineEdit>(dialog, IDC_FLAT_FILE_PATH).text();
            auto& list = Find<QListWidget>(dialog, IDC_FLAT_FILE_COLUMNS);
            for (int i = 0; i < list.count(); ++i)
                columns << list.item(i)->text();
            Find<QLineEdit>(dialog, IDC_FLAT_FILE_PATH).setText("  ");
            Find<QPushButton>(dialog, IDOK).click();
            bStillOpen = dialog.isVisible();
            Find<QLineEdit>(dialog, IDC_FLAT_FILE_PATH).setText("/data/new.txt");
            Find<QComboBox>(dialog, IDC_FLAT_FILE_DELIMITER).setCurrentIndex(1);
            Find<QCheckBox>(dialog, IDC_FLAT_FILE_HEADER).setChecked(false);
            Find<QPushButton>(dialog, IDOK).click();
        });

    EXPECT_TRUE(UserFlatFileImport(file, "Composites File", "cmp"));
    EXPECT_EQ(title, "Composites File");
    EXPECT_EQ(shownPath, "/data/old.csv");
    EXPECT_EQ(columns, (QStringList{"Name", "X", "Y", "Au"}));
    EXPECT_TRUE(bStillOpen);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Choose the file.");
    EXPECT_EQ(file->getFullPath(), "/data/new.txt");
    EXPECT_EQ(file->getDelimiter(), ';');
    EXPECT_FALSE(file->hasHeaderRow());
}

TEST(FlatFileDialog, CancelLeavesTheDescriptionAsItWas)
{
    WindowedFlatFileDialogs windowed;
    std::unique_ptr<VelUserFlatFile> file = CompositeDescription();
    ModalDriver driver;
    driver.Then<CFlatFileDialog>(
        [](CFlatFileDialog& dialog)
        {
            Find<QLineEdit>(dialog, IDC_FLAT_FILE_PATH).setText("/data/other.csv");
            Find<QPushButton>(dialog, IDCANCEL).click();
        });
    EXPECT_FALSE(UserFlatFileExport(file, "Simulations File", ""));
    EXPECT_EQ(file->getFullPath(), "/data/old.csv");
    EXPECT_TRUE(file->hasHeaderRow());
}

TEST(FlatFileDialog, ExportAsksBeforeReplacingAFileHoweverItsNameWasChosen)
{
    WindowedFlatFileDialogs windowed;
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    TempDir dir;
    const CString strProposed = dir.Write("composites.csv", "kept\n");
    const CString strBrowsed = dir.Write("browsed.csv", "kept\n");
    std::unique_ptr<VelUserFlatFile> file = CompositeDescription();
    file->setMembers(strProposed.str(), kFlatFileDelimitedText, ',', true);
    ui.QueueAnswer(IDNO);         // OK on the proposed name
    ui.QueueFileName(strBrowsed); // Browse ...
    ui.QueueAnswer(IDNO);         // ... not replacing it
    ui.QueueFileName(strBrowsed); // Browse again ...
    ui.QueueAnswer(IDYES);        // ... replacing it; OK then asks no more
    bool bOpenAfterNo = false;
    QString afterBrowseNo;
    QString afterBrowseYes;
    ModalDriver driver;
    driver.Then<CFlatFileDialog>(
        [&](CFlatFileDialog& dialog)
        {
            Find<QPushButton>(dialog, IDOK).click();
            bOpenAfterNo = dialog.isVisible();
            Find<QPushButton>(dialog, IDC_FLAT_FILE_BROWSE).click();
            afterBrowseNo = Find<QLineEdit>(dialog, IDC_FLAT_FILE_PATH).text();
            Find<QPushButton>(dialog, IDC_FLAT_FILE_BROWSE).click();
            afterBrowseYes = Find<QLineEdit>(dialog, IDC_FLAT_FILE_PATH).text();
            Find<QPushButton>(dialog, IDOK).click();
        });

    EXPECT_TRUE(UserFlatFileExport(file, "Composites File", ""));
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_TRUE(bOpenAfterNo);
    EXPECT_EQ(afterBrowseNo.toStdString(), strProposed.str());
    EXPECT_EQ(afterBrowseYes.toStdString(), strBrowsed.str());
    EXPECT_EQ(file->getFullPath(), strBrowsed.str());
    const std::vector<std::string> questions = {"composites.csv", "browsed.csv", "browsed.csv"};
    ASSERT_EQ(ui.Messages().size(), questions.size());
    for (size_t i = 0; i < questions.size(); ++i)
    {
        EXPECT_EQ(ui.Messages()[i].strText, questions[i] + " already exists.\nDo you want to replace it?");
        EXPECT_EQ(ui.Messages()[i].nType, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    }
    EXPECT_EQ(ui.PendingCount(), 0u);
    EXPECT_EQ(TempDir::Read(strProposed), "kept\n");
}

TEST(FlatFileDialog, OnlyAnExportOverAnExistingFileAsks)
{
    struct Case
    {
        bool bExport;
        bool bExisting;
        int nAnswer; // 0: no question expected
    };
    const Case cases[] = {
        {true, true, IDYES},
        {true, false, 0},
        {false, true, 0},
    };
    for (const Case& c : cases)
    {
        WindowedFlatFileDialogs windowed;
        ScriptedInteraction& ui = ScriptedInteraction::Install();
        TempDir dir;
        const CString strPath = c.bExisting ? dir.Write("simulations.csv", "kept\n") : dir.File("new.csv");
        std::unique_ptr<VelUserFlatFile> file = CompositeDescription();
        if (c.nAnswer != 0)
            ui.QueueAnswer(c.nAnswer);
        ModalDriver driver;
        driver.Then<CFlatFileDialog>(
            [&](CFlatFileDialog& dialog)
            {
                Find<QLineEdit>(dialog, IDC_FLAT_FILE_PATH).setText(QString::fromStdString(strPath.str()));
                Find<QPushButton>(dialog, IDOK).click();
            });
        EXPECT_TRUE(c.bExport ? UserFlatFileExport(file, "Simulations File", "")
                              : UserFlatFileImport(file, "Composites File", "cmp"));
        EXPECT_EQ(ui.Messages().size(), c.nAnswer != 0 ? 1u : 0u);
        EXPECT_EQ(ui.UnscriptedCount(), 0);
        EXPECT_EQ(file->getFullPath(), strPath.str());
    }
}

TEST(WindowedHandlers, EveryQuestionOfTheCoreGetsAWindow)
{
    InstallWindowedHandlers();
    EXPECT_NE(dynamic_cast<QtUserInteraction*>(&GetUserInteraction()), nullptr);
    EXPECT_NE(dynamic_cast<CFlatFileDialogHandler*>(GetFlatFileDialogHandler()), nullptr);
    EXPECT_NE(dynamic_cast<CRotationParamsWindowHandler*>(GetRotationParamsDialogHandler()), nullptr);
}
