#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CGraphModellingDialog.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "dialogs/analysis/CVariogramRestoreDialog.h"
#include "dialogs/analysis/CVariogramsPage.h"
#include "kriging/Kriging.h"
#include "platform/core/CDC.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RecordingBackend.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/PressLater.h"
#include "support/core/RotatedSpherical.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cstring>

namespace
{
void Click(QWidget& window, int nID)
{
    qobject_cast<QPushButton*>(FindControl(window, nID))->click();
}

// Fits the structure of RotatedSpherical in the modelling window.
void FitRotatedSpherical(CGraphModellingDialog& dialog)
{
    using D = CGraphModellingDialog;
    qobject_cast<QComboBox*>(dialog.GetDlgItem(D::IDC_TYPE))->setCurrentIndex(VariogramStructure::Spherical);
    const std::pair<int, const char*> entries[] = {{D::IDC_SILL, "1.5"},     {D::IDC_MAX_RANGE, "20"},
                                                   {D::IDC_MID_RANGE, "10"}, {D::IDC_MIN_RANGE, "5"},
                                                   {D::IDC_AZIMUTH, "30"},   {D::IDC_DIP, "20"}};
    for (const auto& [nID, pszText] : entries)
        qobject_cast<QLineEdit*>(dialog.GetDlgItem(nID))->setText(pszText);
}

bool SameComponent(const VariogramComponent& a, const VariogramComponent& b)
{
    return a == b && a.m_dRatioInt == b.m_dRatioInt && a.m_dRatioMin == b.m_dRatioMin &&
           a.m_dInvRangeMax == b.m_dInvRangeMax && a.m_bRotated == b.m_bRotated &&
           std::memcmp(a.m_dMatrix, b.m_dMatrix, sizeof a.m_dMatrix) == 0;
}
} // namespace

TEST(FittedModel, AModelFittedInTheModellingWindowIsDrawnAndKrigedUnchanged)
{
    g_projectSettings.m_aAssays.SetSize(1);
    g_projectSettings.m_aModelVariograms.SetSize(4);
    for (CArray<Variogram>& models : g_projectSettings.m_aModelVariograms)
        models.SetSize(1);
    g_projectSettings.m_bVariogramsCalculated = 1;
    Variogram& active = g_projectSettings.m_aModelVariograms[0][0];

    CGraphModellingDialog modelling;
    modelling.Create();
    modelling.show();
    FitRotatedSpherical(modelling);
    ASSERT_EQ(active.m_aComponents.GetSize(), 1);
    const VariogramComponent fitted = active.m_aComponents[0];

    RecordingBackend backend;
    CDC dc(backend);
    EXPECT_EQ(active.DrawLine(&dc, 0.0, 0.0, 40.0, 2.0, 40.0, 10.0, 10.0, 0, 0, g_projectSettings), 1);
    EXPECT_TRUE(SameComponent(active.m_aComponents[0], fitted)) << "drawing changed the fitted structure";

    {
        ModalDriver driver;
        driver
            .Then<CVariogramRestoreDialog>([](CVariogramRestoreDialog& restore)
                                           { PressLater(restore, CVariogramRestoreDialog::IDC_LOADSAVE); })
            .Then<CInfoEntryDialog>(
                [](CInfoEntryDialog& entry)
                {
                    SetControlText(*entry.GetDlgItem(CInfoEntryDialog::IDC_VALUE), "Fitted");
                    Click(entry, IDOK);
                });
        Click(modelling, CGraphModellingDialog::IDC_SAVE);
    }

    KrigeSettings settings;
    settings.m_aVariograms[0].RemoveAll();
    settings.m_dBlockSizeX = 10.0;
    settings.m_dBlockSizeY = 6.0;
    settings.m_dBlockSizeZ = -4.0;
    CVariogramsPage page;
    page.SetModels(0, settings.m_aVariograms);
    CPropertySheet sheet("Kriging Settings");
    sheet.AddPage(&page);
    ModalDriver driver;
    driver.Then<CPropertySheet>([&](CPropertySheet&) { PressLater(page, CVariogramsPage::IDC_LOAD); })
        .Then<CVariogramRestoreDialog>(
            [](CVariogramRestoreDialog& restore)
            {
                qobject_cast<QTableWidget*>(restore.GetDlgItem(CVariogramRestoreDialog::IDC_VARIOGRAM_LIST))
                    ->selectRow(0);
                Click(restore, CVariogramRestoreDialog::IDC_LOADSAVE);
            })
        .Then<CPropertySheet>([](CPropertySheet& host) { Click(host, IDOK); });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    ASSERT_EQ(settings.m_aVariograms[0].GetSize(), 1);
    EXPECT_TRUE(SameComponent(settings.m_aVariograms[0][0], fitted));

    BlockModel grid;
    Kriging krige(settings, grid);
    krige.SetRunValues(true);
    const double lags[][3] = {{3, 4, 1}, {-6, 2, 0.5}, {10, 10, 2}, {0, 0, 3}, {15, -5, -1}, {30, 0, 0}};
    for (const auto& lag : lags)
        EXPECT_NEAR(krige.Gamma3(lag[0], lag[1], lag[2], 0, 0), RotatedSpherical(lag[0], lag[1], lag[2]),
                    1e-12)
            << lag[0] << " " << lag[1] << " " << lag[2];
}
