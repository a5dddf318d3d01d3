#include "platform/qt/QtFileDialog.h"
#include "platform/core/CFileDialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>

TEST(QtNameFilters, PatternsGoInsideTheParenthesesSeparatedByBlanks)
{
    EXPECT_EQ(QtNameFilters("Composite Dataset Files (*.dat; *.cmp)|*.dat; *.cmp|All Files (*.*)|*.*||"),
              (QStringList{"Composite Dataset Files (*.dat *.cmp)", "All Files (*)"}));
    EXPECT_EQ(QtNameFilters("Text|*.txt||"), QStringList{"Text (*.txt)"});
    EXPECT_TRUE(QtNameFilters("").isEmpty());
}

TEST(ConfigureQtFileDialog, FlagsChooseModeAndOverwriteQuestion)
{
    FileDialogRequest save;
    save.bOpenFileDialog = FALSE;
    save.strTitle = "Save Windows MetaFile";
    save.strDefExt = "wmf";
    save.strFileName = "/tmp/graph.wmf";
    save.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    save.strFilter = "Windows MetaFiles (*.wmf)|*.wmf|All Files (*.*)|*.*||";
    QFileDialog saveDialog;
    ConfigureQtFileDialog(saveDialog, save);
    EXPECT_EQ(saveDialog.windowTitle(), "Save Windows MetaFile");
    EXPECT_EQ(saveDialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(saveDialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(saveDialog.defaultSuffix(), "wmf");
    EXPECT_EQ(saveDialog.nameFilters(), (QStringList{"Windows MetaFiles (*.wmf)", "All Files (*)"}));
    EXPECT_EQ(saveDialog.directory().absolutePath(), "/tmp");

    FileDialogRequest open;
    open.dwFlags = OFN_FILEMUSTEXIST;
    QFileDialog openDialog;
    ConfigureQtFileDialog(openDialog, open);
    EXPECT_EQ(openDialog.windowTitle(), "Open");
    EXPECT_EQ(openDialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(openDialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(openDialog.testOption(QFileDialog::DontConfirmOverwrite));

    open.dwFlags = 0;
    ConfigureQtFileDialog(openDialog, open);
    EXPECT_EQ(openDialog.fileMode(), QFileDialog::AnyFile);
}
