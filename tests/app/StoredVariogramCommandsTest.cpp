#include "app/CVeltrixDoc.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CRestoreExperimentalVariogramDialog.h"
#include "dialogs/analysis/CSaveExperimentalVariogramDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "statistics/VariogramSettingsChanges.h"
#include "support/ModalDriver.h"
#include "support/core/ReportProject.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

namespace
{
void Click(QWidget& dialog, int nID)
{
    qobject_cast<QPushButton*>(FindControl(dialog, nID))->click();
}

void Choose(QWidget& dialog, int nID, int nIndex)
{
    qobject_cast<QComboBox*>(FindControl(dialog, nID))->setCurrentIndex(nIndex);
}

// The project of the report fixtures with graph points in every kind and assay.
void UseProjectWithPoints()
{
    ReportProject::Fill(g_projectSettings);
    for (Direction& direction : g_projectSettings.m_aDirections)
        direction.ShapeForSettings(2);
}
} // namespace

TEST(SaveExperimentalVariogramCommand, EachStoreAppendsACopyAndClosingMarksTheProject)
{
    UseProjectWithPoints();
    CVeltrixDoc doc;
    QStringList assays, types, directions;
    ModalDriver driver;
    driver.Then<CSaveExperimentalVariogramDialog>(
        [&](CSaveExperimentalVariogramDialog& dialog)
        {
            EXPECT_EQ(dialog.windowTitle(), "Save Experimental Variogram");
            for (const auto& [nID, pList] : {std::pair{1062, &assays}, {1110, &types}, {1058, &directions}})
            {
                auto* pCombo = qobject_cast<QComboBox*>(FindControl(dialog, nID));
                EXPECT_EQ(pCombo->currentIndex(), 0);
                for (int i = 0; i < pCombo->count(); ++i)
                    pList->append(pCombo->itemText(i));
            }
            Choose(dialog, CSaveExperimentalVariogramDialog::IDC_ASSAY_COMBO, 1);
            Choose(dialog, CSaveExperimentalVariogramDialog::IDC_TYPE_COMBO, 2);
            Choose(dialog, CSaveExperimentalVariogramDialog::IDC_DIRECTION_COMBO, 1);
            Click(dialog, CSaveExperimentalVariogramDialog::IDC_SAVE_BUTTON);
            Click(dialog, CSaveExperimentalVariogramDialog::IDC_SAVE_BUTTON);
            Click(dialog, IDCANCEL);
        });
    doc.OnVariogramsSaveExperimental();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(assays, QStringList({"Copper", "Au"}));
    EXPECT_EQ(types, QStringList({"Absolute", "Logarithmic", "Relative"}));
    EXPECT_EQ(directions, QStringList({"N0", "N45", "V"}));
    EXPECT_TRUE(doc.IsModified());
    const CArray<Direction>& stored = g_projectSettings.m_aSavedDirections;
    ASSERT_EQ(stored.GetSize(), 2);
    for (const Direction& copy : stored)
    {
        EXPECT_EQ(copy.m_strName, "N45");
        EXPECT_EQ(copy.m_nStoredType, 2);
        EXPECT_EQ(copy.m_strStoredAssay, "Au");
        for (int k = 0; k < 4; ++k)
            for (int a = 0; a < 2; ++a)
                EXPECT_EQ(copy.m_aGraphPoints[k][a].GetSize(), (k == 2 && a == 1) || k == 3 ? 10 : 0);
    }
}

TEST(LoadExperimentalVariogramCommand, ListsDeletesAndRestoresAndClosingMarksTheProject)
{
    UseProjectWithPoints();
    ProjectSettings& settings = g_projectSettings;
    ASSERT_TRUE(StoreExperimentalVariogram(settings, 0, 0, 0));
    ASSERT_TRUE(StoreExperimentalVariogram(settings, 1, 1, 1));
    ASSERT_TRUE(StoreExperimentalVariogram(settings, 2, 2, 1));
    CVeltrixDoc doc;
    std::vector<QStringList> rows;
    ModalDriver driver;
    driver.Then<CRestoreExperimentalVariogramDialog>(
        [&](CRestoreExperimentalVariogramDialog& dialog)
        {
            auto* pList = qobject_cast<QTableWidget*>(
                FindControl(dialog, CRestoreExperimentalVariogramDialog::IDC_DIRECTION_LIST));
            QStringList headers;
            for (int c = 0; c < pList->columnCount(); ++c)
                headers.append(pList->horizontalHeaderItem(c)->text());
            EXPECT_EQ(headers, QStringList({"Direction", "Type", "Variable", "#Steps", "Lag", "Tolerance",
                                            "Azimuth", "Dip"}));
            for (int r = 0; r < pList->rowCount(); ++r)
            {
                QStringList row;
                for (int c = 0; c < pList->columnCount(); ++c)
                    row.append(pList->item(r, c)->text());
                rows.push_back(row);
            }
            // Nothing selected: neither button does anything.
            Click(dialog, CRestoreExperimentalVariogramDialog::IDC_DELETE_BUTTON);
            Click(dialog, CRestoreExperimentalVariogramDialog::IDC_RESTORE_BUTTON);
            pList->selectRow(0);
            Click(dialog, CRestoreExperimentalVariogramDialog::IDC_DELETE_BUTTON);
            EXPECT_EQ(pList->rowCount(), 2);
            // The stored V goes back as a new direction once the current V is renamed.
            settings.m_aDirections[2].m_strName = "V2";
            pList->selectRow(1);
            Click(dialog, CRestoreExperimentalVariogramDialog::IDC_RESTORE_BUTTON);
            Click(dialog, IDCANCEL);
        });
    doc.OnVariogramsLoadExperimental();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], QStringList({"N0", "ABS", "Copper", "10", "25.00", "22.50", "0.00", "0.00"}));
    EXPECT_EQ(rows[1], QStringList({"N45", "LOG", "Au", "10", "25.00", "30.00", "45.00", "-10.00"}));
    EXPECT_EQ(rows[2], QStringList({"V", "REL", "Au", "10", "25.00", "15.25", "0.00", "90.00"}));
    ASSERT_EQ(settings.m_aSavedDirections.GetSize(), 2);
    EXPECT_EQ(settings.m_aSavedDirections[0].m_strName, "N45");
    ASSERT_EQ(settings.m_aDirections.GetSize(), 4);
    EXPECT_EQ(settings.m_aDirections[3].m_strName, "V");
    EXPECT_EQ(settings.m_nNbDirections, 3);
}

TEST(LoadExperimentalVariogramCommand, ClosingAtOnceStillMarksTheProject)
{
    UseProjectWithPoints();
    CVeltrixDoc doc;
    ModalDriver driver;
    driver.Then<CRestoreExperimentalVariogramDialog>([](CRestoreExperimentalVariogramDialog& dialog)
                                                     { Click(dialog, IDCANCEL); });
    doc.OnVariogramsLoadExperimental();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_TRUE(doc.IsModified());
}
