#include "dialogs/analysis/CGraphCorrelPropertiesDialog.h"
#include "dialogs/analysis/CGraphHistoPropertiesDialog.h"

#include "data/ProjectSettings.h"
#include "dialogs/analysis/CStaticColorControl.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CColorDialog.h"
#include "platform/qt/CSpinButtonCtrl.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "support/GraphToolWindowTest.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace
{
template <class Dialog> class MarkerPropertiesTest : public GraphToolWindowTest<Dialog>
{
protected:
    QLineEdit& SizeEdit() { return this->template Item<QLineEdit>(Dialog::IDC_SYMBOL_SIZE); }
};

using ScattergramPropertiesDialog = MarkerPropertiesTest<CGraphCorrelPropertiesDialog>;
using HistogramPropertiesDialog = MarkerPropertiesTest<CGraphHistoPropertiesDialog>;
} // namespace

TEST_F(ScattergramPropertiesDialog, MarkerSizeShownInPointsAndStoredInTenths)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    CorrelationSettings& c = g_correlationSettings;
    c.m_nMarkerSize = 60;
    c.m_nMarkerType = 4;
    OpenWindow();
    EXPECT_EQ(SizeEdit().text(), "6");
    EXPECT_EQ(Item<QComboBox>(CGraphCorrelPropertiesDialog::IDC_SYMBOL).currentIndex(), 4);

    SizeEdit().setText("8");
    EXPECT_EQ(c.m_nMarkerSize, 80);
    EXPECT_EQ(m_nRedraws, 1);

    // A size outside 2..20 is refused with the range message and nothing is stored.
    for (const char* pszText : {"25", "1"})
    {
        SizeEdit().setText(pszText);
        EXPECT_EQ(c.m_nMarkerSize, 80) << pszText;
    }
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter an integer between 2 and 20.");
    EXPECT_EQ(m_nRedraws, 1);

    // The arrows step the shown size, wrapping past the end of the range.
    SizeEdit().setText("20");
    Item<CSpinButtonCtrl>(CGraphCorrelPropertiesDialog::IDC_SYMBOL_SIZE_SPIN).stepUp();
    EXPECT_EQ(SizeEdit().text(), "2");
    EXPECT_EQ(c.m_nMarkerSize, 20);
    Item<CSpinButtonCtrl>(CGraphCorrelPropertiesDialog::IDC_SYMBOL_SIZE_SPIN).stepDown();
    EXPECT_EQ(SizeEdit().text(), "20");
    EXPECT_EQ(c.m_nMarkerSize, 200);
}

TEST_F(ScattergramPropertiesDialog, ChecksMarkerTypeAndColourReachTheRecord)
{
    CorrelationSettings& c = g_correlationSettings;
    c.m_crMarker = RGB(5, 5, 5);
    OpenWindow();
    EXPECT_EQ(Item<CStaticColorControl>(CGraphCorrelPropertiesDialog::IDC_MARKER_SWATCH).GetColor(),
              RGB(5, 5, 5));
    Item<QCheckBox>(CGraphCorrelPropertiesDialog::IDC_REGRESSION).click();
    Item<QCheckBox>(CGraphCorrelPropertiesDialog::IDC_ONE_TO_ONE).click();
    Item<QComboBox>(CGraphCorrelPropertiesDialog::IDC_SYMBOL).setCurrentIndex(14);
    EXPECT_EQ(c.m_bRegressionLines, 1);
    EXPECT_EQ(c.m_bOneToOneLine, 1);
    EXPECT_EQ(c.m_nMarkerType, 14);

    ModalDriver driver;
    driver.Then<CColorDialog>(
        [](CColorDialog& dialog)
        {
            dialog.setCurrentColor(QColor(0, 255, 0));
            dialog.accept();
        });
    Item<QPushButton>(CGraphCorrelPropertiesDialog::IDC_MARKER_COLOUR).click();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(c.m_crMarker, RGB(0, 255, 0));
    EXPECT_EQ(m_nRedraws, 4);
}

TEST_F(HistogramPropertiesDialog, ShowsTheHistogramRecordAndStoresItsEdits)
{
    HistogramSettings& h = g_histogramSettings;
    h.m_nMarkerSize = 5;
    h.m_crBar = RGB(0, 0, 200);
    h.m_strTitle = "Au";
    OpenWindow();
    EXPECT_EQ(SizeEdit().text(), "2"); // 0 after the integer division, limited to 2
    EXPECT_EQ(Item<QLineEdit>(CGraphHistoPropertiesDialog::IDC_MAIN_TITLE).text(), "Au");
    EXPECT_EQ(Item<CStaticColorControl>(CGraphHistoPropertiesDialog::IDC_BAR_SWATCH).GetColor(),
              RGB(0, 0, 200));

    ModalDriver driver;
    driver.Then<CColorDialog>(
        [](CColorDialog& dialog)
        {
            dialog.setCurrentColor(QColor(7, 8, 9));
            dialog.accept();
        });
    Item<QPushButton>(CGraphHistoPropertiesDialog::IDC_MARKER_COLOUR).click();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(h.m_crMarker, RGB(7, 8, 9));
    EXPECT_EQ(h.m_crBar, RGB(0, 0, 200));

    Item<QCheckBox>(CGraphHistoPropertiesDialog::IDC_GRIDLINES).click();
    EXPECT_EQ(h.m_bGridLines, 1);
    SizeEdit().setText("12");
    EXPECT_EQ(h.m_nMarkerSize, 120);
    EXPECT_EQ(m_nRedraws, 3);
    m_pDialog->close();
    EXPECT_EQ(g_projectSettings.m_bHistogramPropertiesDialogOpen, 0);
}
