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

TEST(WindowedHandlers, EveryQuestionOfTheCoreGetsAWindow)
{
    InstallWindowedHandlers();
    EXPECT_NE(dynamic_cast<QtUserInteraction*>(&GetUserInteraction()), nullptr);
    EXPECT_NE(dynamic_cast<CFlatFileDialogHandler*>(GetFlatFileDialogHandler()), nullptr);
    EXPECT_NE(dynamic_cast<CRotationParamsWindowHandler*>(GetRotationParamsDialogHandler()), nullptr);
}
