#include "dialogs/analysis/CHistogramPropertySheet.h"

#include "app/SettingsSheets.h"
#include "data/AssayInfo.h"
#include "data/EnvelopeSet.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace
{
using Assays = CHistogramAssayPage;

// Three assays whose histograms were calculated, with results to clear.
void SetUpProject()
{
    ProjectSettings& s = g_projectSettings;
    s.m_nNbAssays = 3;
    s.m_aAssays.SetSize(3);
    const char* const aNames[] = {"Cu", "Au", "Ag"};
    for (int i = 0; i < 3; ++i)
    {
        AssayInfo& assay = s.m_aAssays[i];
        assay.m_strName = aNames[i];
        assay.m_dHistMinValue = i;
        assay.m_dHistMaxValue = 10.0 * (i + 1);
        assay.m_nNbClasses = 5 + i;
        assay.m_nHistSamples = 40;
        assay.m_dHistMean = 2.5;
        assay.m_nHistLogSamples = 38;
        assay.m_dHistLogKurtosis = 1.25;
        assay.m_aClassFrequencies.SetSize(2);
        assay.m_aClassFrequencies[0] = 7.0;
    }
    s.m_bHistogramsCalculated = 1;
    g_histogramSettings.m_bSettingsDefined = 0;
}

template <class Control = QWidget> Control& Find(CDataDialog& dialog, int nID)
{
    auto* pControl = qobject_cast<Control*>(dialog.GetDlgItem(nID));
    EXPECT_NE(pControl, nullptr) << nID;
    return *pControl;
}

void Type(CDataDialog& dialog, int nID, const char* pszText)
{
    Find<QLineEdit>(dialog, nID).setText(QString::fromUtf8(pszText));
}

void ClickRow(CDataDialog& dialog, int nRow)
{
    auto& list = Find<QTreeWidget>(dialog, Assays::IDC_ASSAY_LIST);
    QTreeWidgetItem* pItem = list.topLevelItem(nRow);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(pItem).center());
}

void PressSheetButton(CPropertySheet& sheet, int nID)
{
    sheet.findChild<QPushButton*>(ControlName(nID))->click();
}

bool ResultsCleared(const AssayInfo& assay)
{
    return assay.m_nHistSamples == 0 && assay.m_dHistMean == 0.0 && assay.m_nHistLogSamples == 0 &&
           assay.m_dHistLogKurtosis == 0.0 && assay.m_aClassFrequencies.GetSize() == assay.m_nNbClasses &&
           assay.m_aClassFrequencies[0] == 0.0 &&
           assay.m_aLogClassFrequencies.GetSize() == assay.m_nNbClasses;
}
} // namespace

TEST(HistogramSheet, OkWithoutChangeClearsEveryResultAndCancelKeepsThem)
{
    for (int nButton : {IDOK, IDCANCEL})
    {
        SetUpProject();
        ModalDriver driver;
        driver.Then<CHistogramPropertySheet>([&](CHistogramPropertySheet& shown)
                                             { PressSheetButton(shown, nButton); });
        EXPECT_EQ(RunHistogramSettingsSheet(), nButton == IDOK);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(ResultsCleared(g_projectSettings.m_aAssays[i]), nButton == IDOK) << i;
            EXPECT_EQ(g_projectSettings.m_aAssays[i].m_nNbClasses, 5 + i);
        }
        EXPECT_EQ(g_projectSettings.m_bHistogramsCalculated, nButton == IDOK ? 0 : 1);
        EXPECT_EQ(g_histogramSettings.m_bSettingsDefined, nButton == IDOK ? 1 : 0);
    }
}

TEST(HistogramSheet, EditsStayWithTheirAssayAndOkWritesThemAndTheExtents)
{
    SetUpProject();
    QString shownMin, shownClasses;
    bool bCumulativeEnabled = true, bCumulativeChecked = true;
    ModalDriver driver;
    driver.Then<CHistogramPropertySheet>(
        [&](CHistogramPropertySheet& shown)
        {
            CHistogramAssayPage& page = shown.m_assayPage;
            Type(page, Assays::IDC_MIN_EDIT, "0.5");
            Type(page, Assays::IDC_MAX_EDIT, "12");
            Type(page, Assays::IDC_CLASSES_EDIT, "25");
            Find<QCheckBox>(page, Assays::IDC_CALC_HISTOGRAM_CHECK).click();
            bCumulativeEnabled = Find(page, Assays::IDC_CALC_CUMULATIVE_CHECK).isEnabled();
            bCumulativeChecked = Find<QCheckBox>(page, Assays::IDC_CALC_CUMULATIVE_CHECK).isChecked();
            ClickRow(page, 1);
            shownMin = Find<QLineEdit>(page, Assays::IDC_MIN_EDIT).text();
            shownClasses = Find<QLineEdit>(page, Assays::IDC_CLASSES_EDIT).text();
            shown.SetActivePage(1);
            Type(shown.m_extentsPage, CCompositeExtentsPage::IDC_MINX_EDIT, "-5");
            Type(shown.m_extentsPage, CCompositeExtentsPage::IDC_MAXZ_EDIT, "250.5");
            PressSheetButton(shown, IDOK);
        });
    ASSERT_TRUE(RunHistogramSettingsSheet());
    EXPECT_FALSE(bCumulativeEnabled);
    EXPECT_FALSE(bCumulativeChecked);
    EXPECT_EQ(shownMin, "1");
    EXPECT_EQ(shownClasses, "6");
    const AssayInfo& cu = g_projectSettings.m_aAssays[0];
    EXPECT_EQ(cu.m_dHistMinValue, 0.5);
    EXPECT_EQ(cu.m_dHistMaxValue, 12.0);
    EXPECT_EQ(cu.m_nNbClasses, 25);
    EXPECT_EQ(cu.m_bCalculateHistogram, 0);
    EXPECT_EQ(cu.m_bCalculateCumulative, 0);
    EXPECT_EQ(cu.m_aClassFrequencies.GetSize(), 25);
    EXPECT_EQ(g_projectSettings.m_aAssays[1].m_dHistMinValue, 1.0);
    EXPECT_EQ(g_histogramSettings.m_dMinX, -5.0);
    EXPECT_EQ(g_histogramSettings.m_dMaxZ, 250.5);
}

TEST(HistogramSheet, AssayPageRefusesAStoredZeroClassesAndEqualLimitsOfAnAssayNotShown)
{
    SetUpProject();
    g_projectSettings.m_aAssays[2].m_dHistMinValue = 4.0;
    g_projectSettings.m_aAssays[2].m_dHistMaxValue = 4.0;
    g_projectSettings.m_aAssays[0].m_nNbClasses = 0;
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    bool bOpenAfterZero = false, bOpenAfterEqual = false;
    ModalDriver driver;
    driver.Then<CHistogramPropertySheet>(
        [&](CHistogramPropertySheet& shown)
        {
            PressSheetButton(shown, IDOK);
            bOpenAfterZero = shown.isVisible();
            Type(shown.m_assayPage, Assays::IDC_CLASSES_EDIT, "250");
            PressSheetButton(shown, IDOK);
            bOpenAfterEqual = shown.isVisible();
            PressSheetButton(shown, IDCANCEL);
        });
    EXPECT_FALSE(RunHistogramSettingsSheet());
    EXPECT_TRUE(bOpenAfterZero);
    EXPECT_TRUE(bOpenAfterEqual);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter an integer between 1 and 250.");
    EXPECT_EQ(ui.Messages()[1].strText,
              "The Minimum and Maximum Values for Assay cut-offs can not be the same.");
    EXPECT_EQ(ui.Messages()[1].nType, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(g_projectSettings.m_bHistogramsCalculated, 1);
}

TEST(HistogramSheet, AssayPageRefusesInvertedLimitsNamingTheAssay)
{
    // Au typed upside down on the page, then put right; Ag stored upside down.
    SetUpProject();
    g_projectSettings.m_aAssays[2].m_dHistMinValue = 3.0;
    g_projectSettings.m_aAssays[2].m_dHistMaxValue = 0.5;
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    bool bOpenAfterAu = false, bOpenAfterAg = false;
    ModalDriver driver;
    driver.Then<CHistogramPropertySheet>(
        [&](CHistogramPropertySheet& shown)
        {
            ClickRow(shown.m_assayPage, 1);
            Type(shown.m_assayPage, Assays::IDC_MIN_EDIT, "3");
            Type(shown.m_assayPage, Assays::IDC_MAX_EDIT, "0.5");
            PressSheetButton(shown, IDOK);
            bOpenAfterAu = shown.isVisible();
            Type(shown.m_assayPage, Assays::IDC_MAX_EDIT, "30");
            PressSheetButton(shown, IDOK);
            bOpenAfterAg = shown.isVisible();
            ClickRow(shown.m_assayPage, 2);
            Type(shown.m_assayPage, Assays::IDC_MIN_EDIT, "0.25");
            PressSheetButton(shown, IDOK);
        });
    EXPECT_TRUE(RunHistogramSettingsSheet());
    EXPECT_TRUE(bOpenAfterAu);
    EXPECT_TRUE(bOpenAfterAg);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText,
              "The Minimum Value for Assay Au cut-offs can not be greater than the Maximum Value.");
    EXPECT_EQ(ui.Messages()[0].nType, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(ui.Messages()[1].strText,
              "The Minimum Value for Assay Ag cut-offs can not be greater than the Maximum Value.");
    EXPECT_EQ(g_projectSettings.m_aAssays[1].m_dHistMinValue, 3.0);
    EXPECT_EQ(g_projectSettings.m_aAssays[1].m_dHistMaxValue, 30.0);
    EXPECT_EQ(g_projectSettings.m_aAssays[2].m_dHistMinValue, 0.25);
    EXPECT_EQ(g_projectSettings.m_aAssays[2].m_dHistMaxValue, 0.5);
}
