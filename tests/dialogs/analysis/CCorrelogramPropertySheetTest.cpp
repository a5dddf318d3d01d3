#include "dialogs/analysis/CCorrelogramPropertySheet.h"

#include "app/SettingsSheets.h"
#include "data/AssayInfo.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace
{
using Pairs = CCorrelogramCorrelationPage;

Correlation Pair(LONG nX, LONG nY)
{
    Correlation pair;
    pair.m_nAssayX = nX;
    pair.m_nAssayY = nY;
    return pair;
}

// Assays A, B and C, the pairs given, each with statistics to clear.
void SetUpProject(std::initializer_list<std::pair<LONG, LONG>> pairs)
{
    ProjectSettings& s = g_projectSettings;
    s.m_nNbAssays = 3;
    s.m_aAssays.SetSize(3);
    const char* const aNames[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
    {
        s.m_aAssays[i].m_strName = aNames[i];
        s.m_aAssays[i].m_dScatMinValue = i;
        s.m_aAssays[i].m_dScatMaxValue = 50.0 + i;
    }
    s.m_bScattergramsCalculated = 1;
    CorrelationSettings& c = g_correlationSettings;
    for (const auto& [nX, nY] : pairs)
    {
        Correlation pair = Pair(nX, nY);
        pair.m_nNbPairs[0] = 12;
        pair.m_dRegression[0][Correlation::kSlope] = 0.75;
        c.m_aCorrelations.Add(pair);
    }
    c.m_nNbCorrelations = static_cast<int>(c.m_aCorrelations.GetSize());
    c.m_bSettingsDefined = 0;
}

template <class Control = QWidget> Control& Find(CDataDialog& dialog, int nID)
{
    auto* pControl = qobject_cast<Control*>(dialog.GetDlgItem(nID));
    EXPECT_NE(pControl, nullptr) << nID;
    return *pControl;
}

void PressSheetButton(CPropertySheet& sheet, int nID)
{
    sheet.findChild<QPushButton*>(ControlName(nID))->click();
}

void AddPair(Pairs& page, int nX, int nY)
{
    Find<QComboBox>(page, Pairs::IDC_VARIABLE1_COMBO).setCurrentIndex(nX);
    Find<QComboBox>(page, Pairs::IDC_VARIABLE2_COMBO).setCurrentIndex(nY);
    Find<QPushButton>(page, Pairs::IDC_ADD_BUTTON).click();
}

QStringList Entries(Pairs& page)
{
    auto& list = Find<QListWidget>(page, Pairs::IDC_CORRELATIONS_LIST);
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    return entries;
}

std::vector<std::pair<LONG, LONG>> GlobalPairs()
{
    std::vector<std::pair<LONG, LONG>> pairs;
    const CArray<Correlation>& list = g_correlationSettings.m_aCorrelations;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        pairs.emplace_back(list[i].m_nAssayX, list[i].m_nAssayY);
    return pairs;
}
} // namespace

TEST(ScattergramSheet, AddIgnoresDuplicatesAndSelfPairsButTakesTheReversePair)
{
    SetUpProject({});
    QStringList entries;
    ModalDriver driver;
    driver.Then<CCorrelogramPropertySheet>(
        [&](CCorrelogramPropertySheet& shown)
        {
            AddPair(shown.m_correlationPage, 0, 1);
            AddPair(shown.m_correlationPage, 1, 0);
            AddPair(shown.m_correlationPage, 0, 1);
            AddPair(shown.m_correlationPage, 2, 2);
            entries = Entries(shown.m_correlationPage);
            PressSheetButton(shown, IDOK);
        });
    ASSERT_TRUE(RunScattergramSettingsSheet());
    EXPECT_EQ(entries, (QStringList{"A <=> B", "B <=> A"}));
    EXPECT_EQ(GlobalPairs(), (std::vector<std::pair<LONG, LONG>>{{0, 1}, {1, 0}}));
    EXPECT_EQ(g_correlationSettings.m_nNbCorrelations, 2);
}

TEST(ScattergramSheet, RemovingPairsClampsTheGraphsActiveItemToTheScattergramsLeft)
{
    struct Case
    {
        int nGraphKind;
        int nActiveBefore;
        int nRemoveRow; // the row removed twice
        int nActiveAfter;
    };
    // Three pairs give items 0 to 11; one pair left gives 0 to 3.
    const Case cases[] = {
        {2, 10, 1, 3}, // past the end: the last item left
        {2, 2, 1, 2},  // still in the list: kept
        {1, 2, 0, 2},  // a histogram's item is an assay, not a scattergram
    };
    for (const Case& c : cases)
    {
        g_correlationSettings.m_aCorrelations.RemoveAll();
        SetUpProject({{0, 1}, {0, 2}, {1, 2}});
        g_projectSettings.m_nGraphKind = c.nGraphKind;
        g_projectSettings.m_nActiveItem = c.nActiveBefore;
        QStringList entries;
        ModalDriver driver;
        driver.Then<CCorrelogramPropertySheet>(
            [&](CCorrelogramPropertySheet& shown)
            {
                Pairs& page = shown.m_correlationPage;
                auto& list = Find<QListWidget>(page, Pairs::IDC_CORRELATIONS_LIST);
                for (int i = 0; i < 2; ++i)
                {
                    list.setCurrentRow(c.nRemoveRow);
                    Find<QPushButton>(page, Pairs::IDC_REMOVE_BUTTON).click();
                }
                entries = Entries(page);
                PressSheetButton(shown, IDOK);
            });
        ASSERT_TRUE(RunScattergramSettingsSheet());
        EXPECT_EQ(entries.size(), 1);
        EXPECT_EQ(g_correlationSettings.m_nNbCorrelations, 1);
        EXPECT_EQ(g_projectSettings.m_nActiveItem, c.nActiveAfter) << c.nGraphKind << " " << c.nActiveBefore;
    }
}

TEST(ScattergramSheet, OkWithoutChangeClearsTheStatisticsKeepingThePairsAndCancelKeepsThem)
{
    for (int nButton : {IDOK, IDCANCEL})
    {
        g_correlationSettings.m_aCorrelations.RemoveAll();
        SetUpProject({{0, 1}, {2, 0}});
        ModalDriver driver;
        driver.Then<CCorrelogramPropertySheet>([&](CCorrelogramPropertySheet& shown)
                                               { PressSheetButton(shown, nButton); });
        EXPECT_EQ(RunScattergramSettingsSheet(), nButton == IDOK);
        EXPECT_EQ(GlobalPairs(), (std::vector<std::pair<LONG, LONG>>{{0, 1}, {2, 0}}));
        const Correlation& first = g_correlationSettings.m_aCorrelations[0];
        EXPECT_EQ(first.m_nNbPairs[0], nButton == IDOK ? 0 : 12);
        EXPECT_EQ(first.m_dRegression[0][Correlation::kSlope], nButton == IDOK ? 0.0 : 0.75);
        EXPECT_EQ(g_projectSettings.m_bScattergramsCalculated, nButton == IDOK ? 0 : 1);
        EXPECT_EQ(g_correlationSettings.m_bSettingsDefined, nButton == IDOK ? 1 : 0);
    }
}

TEST(ScattergramSheet, AssayLimitsStayWithTheirAssayAndExtentsAreWritten)
{
    SetUpProject({});
    QString shownMin, shownMaxAfterCombo;
    ModalDriver driver;
    driver.Then<CCorrelogramPropertySheet>(
        [&](CCorrelogramPropertySheet& shown)
        {
            shown.SetActivePage(1);
            CCorrelogramAssayPage& page = shown.m_assayPage;
            Find<QLineEdit>(page, CAssayListPage::IDC_MIN_EDIT).setText("-1.5");
            Find<QLineEdit>(page, CAssayListPage::IDC_MAX_EDIT).setText("-1.5");
            auto& list = Find<QTreeWidget>(page, CAssayListPage::IDC_ASSAY_LIST);
            // The page shown a moment ago is laid out by the events that follow.
            QApplication::processEvents();
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualItemRect(list.topLevelItem(2)).center());
            shownMin = Find<QLineEdit>(page, CAssayListPage::IDC_MIN_EDIT).text();
            Find<QLineEdit>(page, CAssayListPage::IDC_MAX_EDIT).setText("75");
            QTest::keyClick(&Find<QComboBox>(page, CAssayListPage::IDC_ASSAY_COMBO), Qt::Key_Up);
            shownMaxAfterCombo = Find<QLineEdit>(page, CAssayListPage::IDC_MAX_EDIT).text();
            shown.SetActivePage(2);
            Find<QLineEdit>(shown.m_extentsPage, CCompositeExtentsPage::IDC_MAXY_EDIT).setText("900");
            PressSheetButton(shown, IDOK);
        });
    ASSERT_TRUE(RunScattergramSettingsSheet());
    EXPECT_EQ(shownMin, "2");
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_dScatMinValue, -1.5);
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_dScatMaxValue, -1.5);
    EXPECT_EQ(shownMaxAfterCombo, "51");
    EXPECT_EQ(g_projectSettings.m_aAssays[2].m_dScatMinValue, 2.0);
    EXPECT_EQ(g_projectSettings.m_aAssays[2].m_dScatMaxValue, 75.0);
    EXPECT_EQ(g_correlationSettings.m_dMaxY, 900.0);
}

// A minimum typed above its maximum keeps the page open, naming the assay, on
// leaving it for another page and on OK; mended, the limits are taken.
TEST(ScattergramSheet, AssaysPageRefusesInvertedLimitsNamingTheAssay)
{
    SetUpProject({{0, 1}});
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    bool bStayedOnLeaving = false, bOpenAfterOk = false;
    ModalDriver driver;
    driver.Then<CCorrelogramPropertySheet>(
        [&](CCorrelogramPropertySheet& shown)
        {
            shown.SetActivePage(1);
            CCorrelogramAssayPage& page = shown.m_assayPage;
            QTest::keyClick(&Find<QComboBox>(page, CAssayListPage::IDC_ASSAY_COMBO), Qt::Key_Down);
            Find<QLineEdit>(page, CAssayListPage::IDC_MIN_EDIT).setText("9");
            Find<QLineEdit>(page, CAssayListPage::IDC_MAX_EDIT).setText("6.8885");
            shown.SetActivePage(2);
            bStayedOnLeaving = shown.GetActivePage() == &page;
            PressSheetButton(shown, IDOK);
            bOpenAfterOk = shown.isVisible();
            Find<QLineEdit>(page, CAssayListPage::IDC_MAX_EDIT).setText("14.4172");
            PressSheetButton(shown, IDOK);
        });
    EXPECT_TRUE(RunScattergramSettingsSheet());
    EXPECT_TRUE(bStayedOnLeaving);
    EXPECT_TRUE(bOpenAfterOk);
    const CString strRefusal =
        "The Minimum Value for Assay B cut-offs can not be greater than the Maximum Value.";
    ASSERT_EQ(ui.Messages().size(), 2u);
    for (const auto& message : ui.Messages())
    {
        EXPECT_EQ(message.strText, strRefusal);
        EXPECT_EQ(message.nType, static_cast<UINT>(MB_ICONINFORMATION));
    }
    EXPECT_EQ(g_projectSettings.m_aAssays[1].m_dScatMinValue, 9.0);
    EXPECT_EQ(g_projectSettings.m_aAssays[1].m_dScatMaxValue, 14.4172);
}
