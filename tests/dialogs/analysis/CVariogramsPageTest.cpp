#include "dialogs/analysis/CVariogramsPage.h"
#include "data/ProjectSettings.h"
#include "data/Variogram.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "dialogs/analysis/CVariogramRestoreDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"
#include "support/ModalDriver.h"
#include "support/PressLater.h"
#include "support/StoreModelAs.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ModelStructure.h"
#include "support/core/StoredNugget.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace
{
using Page = CVariogramsPage;
using Models = CArray<Page::Model>;

// A sheet holding the page alone, as the kriging and simulation sheets hold it.
class HostSheet
{
public:
    HostSheet(int nKrigingType, Models& models) : m_sheet("Kriging Settings")
    {
        m_page.SetModels(nKrigingType, models);
        m_sheet.AddPage(&m_page);
    }
    // Runs the sheet: the steps act on the page, then OK is pressed.
    INT_PTR Run(std::function<void(Page&)> steps)
    {
        ModalDriver driver;
        driver.Then<CPropertySheet>(
            [this, steps](CPropertySheet& sheet)
            {
                steps(m_page);
                qobject_cast<QPushButton*>(FindControl(sheet, IDOK))->click();
            });
        return m_sheet.DoModal();
    }
    Page m_page;
    CPropertySheet m_sheet;
};

void Type(Page& page, int nID, const char* pszText)
{
    SetControlText(*page.GetDlgItem(nID), pszText);
}

void Press(Page& page, int nID)
{
    qobject_cast<QPushButton*>(page.GetDlgItem(nID))->click();
}

void Enter(Page& page, int nType, const char* pszSill, const char* pszLongest, const char* pszIntermediate,
           const char* pszShortest, const char* pszAzimuth = "90", const char* pszDip = "0")
{
    qobject_cast<QComboBox*>(page.GetDlgItem(Page::IDC_TYPE))->setCurrentIndex(nType);
    Type(page, Page::IDC_SILL, pszSill);
    Type(page, Page::IDC_LONGEST, pszLongest);
    Type(page, Page::IDC_INTERMEDIATE, pszIntermediate);
    Type(page, Page::IDC_SHORTEST, pszShortest);
    Type(page, Page::IDC_AZIMUTH, pszAzimuth);
    Type(page, Page::IDC_DIP, pszDip);
    Type(page, Page::IDC_SPIN, "0");
}

QTableWidget& List(Page& page)
{
    return *qobject_cast<QTableWidget*>(page.GetDlgItem(Page::IDC_COMPONENT_LIST));
}

QStringList Row(Page& page, int nRow)
{
    QStringList texts;
    for (int i = 0; i < List(page).columnCount(); ++i)
        texts << List(page).item(nRow, i)->text();
    return texts;
}

void ClickRow(Page& page, int nRow)
{
    List(page).selectRow(nRow);
    emit List(page).cellClicked(nRow, 0);
}
} // namespace

TEST(VariogramsPage, AddOrdersTheRangesBuildsTheStructureAndListsEachType)
{
    Models models;
    HostSheet host(0, models);
    QStringList spherical, nugget, linear;
    QString strShownLongest, strShownShortest;
    EXPECT_EQ(host.Run(
                  [&](Page& page)
                  {
                      Enter(page, 2, "0.9", "10", "50", "30");
                      Press(page, Page::IDC_ADD);
                      strShownLongest = GetControlText(*page.GetDlgItem(Page::IDC_LONGEST)).GetString();
                      strShownShortest = GetControlText(*page.GetDlgItem(Page::IDC_SHORTEST)).GetString();
                      Enter(page, 0, "0.1", "0", "0", "0");
                      Press(page, Page::IDC_ADD);
                      Enter(page, 1, "0", "100", "50", "0", "90", "10");
                      Press(page, Page::IDC_ADD);
                      spherical = Row(page, 0);
                      nugget = Row(page, 1);
                      linear = Row(page, 2);
                  }),
              IDOK);
    EXPECT_EQ(strShownLongest, "50");
    EXPECT_EQ(strShownShortest, "10");
    EXPECT_EQ(spherical, QStringList({"Spherical", " 0.900", " 50.00", " 30.00", " 10.00", " 90.00", "  0.00",
                                      "  0.00"}));
    EXPECT_EQ(nugget, QStringList({"Nugget", " 0.100", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}));
    EXPECT_EQ(linear[0], "Linear");
    EXPECT_EQ(linear[1], "N/A");

    ASSERT_EQ(models.GetSize(), 3);
    ASSERT_EQ(models[0].GetSize(), 3);
    const VariogramComponent& s = models[0][0];
    EXPECT_EQ(s.m_dRangeMax, 50.0);
    EXPECT_EQ(s.m_dRangeInt, 30.0);
    EXPECT_EQ(s.m_dRangeMin, 10.0);
    EXPECT_DOUBLE_EQ(s.m_dRatioInt, 50.0 / 30.0);
    EXPECT_DOUBLE_EQ(s.m_dRatioMin, 5.0);
    EXPECT_DOUBLE_EQ(s.m_dInvRangeMax, 0.02);
    EXPECT_EQ(s.m_bRotated, 0);
    const VariogramComponent& l = models[0][2];
    EXPECT_DOUBLE_EQ(l.m_dRatioInt, 0.5);
    EXPECT_EQ(l.m_dRatioMin, 0.0);
    EXPECT_EQ(l.m_bRotated, 1);
    EXPECT_TRUE(models[1].IsEmpty());
}

TEST(VariogramsPage, UpdateAndRemoveActOnTheSelectedRowAndNothingWithoutOne)
{
    Models models;
    models.SetSize(3);
    HostSheet host(0, models);
    host.Run(
        [&](Page& page)
        {
            Enter(page, 0, "0.1", "0", "0", "0");
            Press(page, Page::IDC_ADD);
            Enter(page, 3, "0.5", "80", "80", "80");
            Press(page, Page::IDC_ADD);
            List(page).clearSelection();
            Press(page, Page::IDC_REMOVE); // no row: nothing
            ClickRow(page, 0);
            EXPECT_EQ(GetControlText(*page.GetDlgItem(Page::IDC_SILL)), "0.1");
            Type(page, Page::IDC_SILL, "0.25");
            Press(page, Page::IDC_UPDATE);
            ClickRow(page, 1);
            Press(page, Page::IDC_REMOVE);
        });
    ASSERT_EQ(models[0].GetSize(), 1);
    EXPECT_EQ(models[0][0].m_dSill, 0.25);
}

TEST(VariogramsPage, SimulationShowsModel1OnlyAndCokrigingEditsTheChosenModel)
{
    Models models;
    models.SetSize(3);
    HostSheet simulation(Page::kSimulation, models);
    bool bButtonShown = true;
    simulation.Run(
        [&](Page& page)
        {
            bButtonShown = page.GetDlgItem(Page::IDC_VARIOGRAM_2)->isVisibleTo(&page);
            Enter(page, 0, "0.3", "0", "0", "0");
            Press(page, Page::IDC_ADD);
        });
    EXPECT_FALSE(bButtonShown);
    EXPECT_EQ(models[0].GetSize(), 1);

    HostSheet cokriging(Page::kCokriging, models);
    cokriging.Run(
        [&](Page& page)
        {
            bButtonShown = page.GetDlgItem(Page::IDC_VARIOGRAM_2)->isVisibleTo(&page);
            Press(page, Page::IDC_VARIOGRAM_12);
            Enter(page, 0, "0.7", "0", "0", "0");
            Press(page, Page::IDC_ADD);
            Press(page, Page::IDC_VARIOGRAM_1);
            EXPECT_EQ(List(page).rowCount(), 1);
        });
    EXPECT_TRUE(bButtonShown);
    EXPECT_EQ(models[0].GetSize(), 1);
    ASSERT_EQ(models[2].GetSize(), 1);
    EXPECT_EQ(models[2][0].m_dSill, 0.7);
}

TEST(VariogramsPage, SavedModelIsNamedOnReturnAndLoadWithoutSelectionKeepsTheModel)
{
    Models models;
    models.SetSize(3);
    models[0].Add(VariogramComponent());
    models[0][0].m_dSill = 0.4;
    Page page;
    page.SetModels(0, models);
    CPropertySheet sheet("Simulation Settings");
    sheet.AddPage(&page);
    QString strNameLine;
    int nRowsAfterLoad = -1;
    ModalDriver driver;
    driver.Then<CPropertySheet>([&](CPropertySheet&) { PressLater(page, Page::IDC_SAVE); })
        .Then<CVariogramRestoreDialog>([](CVariogramRestoreDialog& restore)
                                       { PressLater(restore, CVariogramRestoreDialog::IDC_LOADSAVE); })
        .Then<CInfoEntryDialog>(
            [](CInfoEntryDialog& entry)
            {
                SetControlText(*entry.GetDlgItem(CInfoEntryDialog::IDC_VALUE), "Ore body");
                qobject_cast<QPushButton*>(FindControl(entry, IDOK))->click();
            })
        .Then<CPropertySheet>([&](CPropertySheet&) { PressLater(page, Page::IDC_LOAD); })
        .Then<CVariogramRestoreDialog>(
            [](CVariogramRestoreDialog& restore) {
                qobject_cast<QPushButton*>(FindControl(restore, CVariogramRestoreDialog::IDC_LOADSAVE))
                    ->click();
            })
        .Then<CPropertySheet>(
            [&](CPropertySheet& host)
            {
                nRowsAfterLoad = List(page).rowCount();
                page.OnSetActive();
                strNameLine = ToQString(GetControlText(*page.GetDlgItem(Page::IDC_NAME_LINE)));
                qobject_cast<QPushButton*>(FindControl(host, IDOK))->click();
            });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(driver.AllStepsRan());
    ASSERT_EQ(g_projectSettings.m_aSavedVariograms.GetSize(), 1);
    EXPECT_EQ(g_projectSettings.m_aSavedVariograms[0].m_strName, "Ore body");
    EXPECT_EQ(g_projectSettings.m_aSavedVariograms[0].m_dFit, -1.0);
    EXPECT_EQ(nRowsAfterLoad, 1);
    EXPECT_EQ(strNameLine, "Variogram Loaded = Ore body");
    EXPECT_EQ(models[0].GetSize(), 1);
}

// The page hands back the structures it was given as they are, and Load
// derives a stored model's structures as reading does: the nugget keeps
// what it holds, the spherical gets the factors of its ranges.
TEST(VariogramsPage, StructuresPassThroughAsGivenAndLoadDerivesAsReading)
{
    Models models;
    models.SetSize(3);
    models[0].Add(StoredNugget());
    HostSheet passing(0, models);
    EXPECT_EQ(passing.Run([](Page&) {}), IDOK);
    ASSERT_EQ(models[0].GetSize(), 1);
    EXPECT_TRUE(HoldsStoredNugget(models[0][0]));

    Variogram stored;
    stored.m_strName = "Written elsewhere";
    stored.m_aComponents.Add(StoredNugget());
    VariogramComponent spherical =
        Structure(VariogramStructure::Spherical, 1.0, 120.0, 60.0, 40.0, 90.0, 0.0, 0.0);
    spherical.m_bRotated = 1;
    stored.m_aComponents.Add(spherical);
    g_projectSettings.m_aSavedVariograms.Add(stored);

    Models loaded;
    loaded.SetSize(3);
    Page page;
    page.SetModels(0, loaded);
    CPropertySheet sheet("Kriging Settings");
    sheet.AddPage(&page);
    ModalDriver driver;
    driver.Then<CPropertySheet>([&](CPropertySheet&) { PressLater(page, Page::IDC_LOAD); });
    LoadStoredModel(driver, "Written elsewhere");
    driver.Then<CPropertySheet>([](CPropertySheet& host)
                                { qobject_cast<QPushButton*>(FindControl(host, IDOK))->click(); });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(driver.AllStepsRan());
    ASSERT_EQ(loaded[0].GetSize(), 2);
    EXPECT_TRUE(HoldsStoredNugget(loaded[0][0]));
    EXPECT_EQ(loaded[0][1].m_dRatioInt, 2.0);
    EXPECT_EQ(loaded[0][1].m_dRatioMin, 3.0);
    EXPECT_EQ(loaded[0][1].m_dInvRangeMax, 1.0 / 120.0);
    EXPECT_EQ(loaded[0][1].m_bRotated, 0);
}

// A file whose structures hold no factors, inverse range or rotation (as a
// maker that set only the ranges and angles wrote them) runs the model its
// ranges and angles give, in both archive forms, and is saved next as the
// page would have saved it.
TEST(VariogramsPage, AStructureReadWithoutItsDerivedFieldsRunsAsTheOneMadeHere)
{
    Models models;
    HostSheet host(0, models);
    ASSERT_EQ(host.Run(
                  [](Page& page)
                  {
                      Enter(page, 0, "0.1", "0", "0", "0");
                      Press(page, Page::IDC_ADD);
                      Enter(page, 2, "0.4", "150", "75", "40", "30", "10");
                      Press(page, Page::IDC_ADD);
                      Enter(page, 3, "0.3", "60", "60", "20", "90", "0");
                      Press(page, Page::IDC_ADD);
                      Enter(page, 1, "0", "0.002", "0.001", "0", "-45", "20");
                      Press(page, Page::IDC_ADD);
                  }),
              IDOK);
    ASSERT_EQ(models[0].GetSize(), 4);
    Variogram made;
    made.m_aComponents = models[0];

    // A nugget's are used by no run, and kept as they are read.
    Variogram bare = made;
    for (VariogramComponent& component : bare.m_aComponents)
    {
        if (component.m_nType == VariogramStructure::Nugget)
            continue;
        component.m_dRatioInt = component.m_dRatioMin = component.m_dInvRangeMax = 0.0;
        component.m_bRotated = 0;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                component.m_dMatrix[r][k] = r == k ? 1.0 : 0.0;
    }
    const auto storeList = [](CArray<VariogramComponent>& components)
    { return StoredBytes([&](CArchive& ar) { SerializeComponentList(ar, components); }); };
    const auto storeModel = [](Variogram& model)
    { return StoredBytes([&](CArchive& ar) { model.Serialize(ar); }); };

    Variogram fromList;
    LoadAll(storeList(bare.m_aComponents),
            [&](CArchive& ar) { SerializeComponentList(ar, fromList.m_aComponents); });
    Variogram fromModel;
    LoadAll(storeModel(bare), [&](CArchive& ar) { fromModel.Serialize(ar); });

    const double lags[][3] = {{10, 0, 0},   {0, 10, 0},     {0, 0, 10},
                              {40, 70, -5}, {-120, 30, 12}, {200, 200, 50}};
    for (const auto& lag : lags)
    {
        const double expected = made.Gamma3(lag[0], lag[1], lag[2]);
        EXPECT_EQ(fromList.Gamma3(lag[0], lag[1], lag[2]), expected)
            << lag[0] << " " << lag[1] << " " << lag[2];
        EXPECT_EQ(fromModel.Gamma3(lag[0], lag[1], lag[2]), expected)
            << lag[0] << " " << lag[1] << " " << lag[2];
    }
    // The next save holds the mended values: the bytes of the model made here,
    // which itself loads and saves again unchanged.
    EXPECT_EQ(storeList(fromList.m_aComponents), storeList(made.m_aComponents));
    EXPECT_EQ(storeModel(fromModel), storeModel(made));
    Variogram reloaded;
    LoadAll(storeModel(made), [&](CArchive& ar) { reloaded.Serialize(ar); });
    EXPECT_EQ(storeModel(reloaded), storeModel(made));
}
