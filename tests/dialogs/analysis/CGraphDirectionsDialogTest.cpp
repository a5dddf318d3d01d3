#include "dialogs/analysis/CGraphDirectionsDialog.h"

#include "data/Direction.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CStaticColorControl.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CColorDialog.h"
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
using Dialog = CGraphDirectionsDialog;

// Three variables; two directions whose display entries differ per variable.
class DirectionsDialog : public GraphToolWindowTest<Dialog>
{
protected:
    void SetUp() override
    {
        ProjectSettings& s = g_projectSettings;
        s.m_nNbAssays = 3;
        s.m_aAssays.SetSize(3);
        s.m_bVariogramsCalculated = 1;
        for (const char* pszName : {"N0", "N90"})
        {
            Direction direction(3);
            direction.m_strName = pszName;
            for (int v = 0; v < 3; ++v)
            {
                direction.m_aColour[v] = RGB(v, 0, 0);
                direction.m_aMarkerType[v] = v + 1;
                direction.m_aMarkerSize[v] = 40 + 10 * v;
                direction.m_aLineType[v] = v;
                direction.m_aVisible[v] = 1;
                direction.m_aShowLabels[v] = v % 2;
            }
            s.m_aDirections.Add(direction);
        }
        s.m_aDirections[1].m_aMarkerSize[2] = 250;
        s.m_nNbDirections = 2;
    }

    Dialog& Open(int nActiveItem)
    {
        g_projectSettings.m_nActiveItem = nActiveItem;
        return OpenWindow();
    }

    template <class Control> Control& Item(int nID)
    {
        return *qobject_cast<Control*>(m_pDialog->GetDlgItem(nID));
    }
    QLineEdit& SizeEdit() { return Item<QLineEdit>(Dialog::IDC_SYMBOL_SIZE); }
    static Direction& DirectionAt(int n) { return g_projectSettings.m_aDirections[n]; }
};
} // namespace

TEST_F(DirectionsDialog, ShowsTheFirstDirectionForTheVariableShownAndLoadsAnother)
{
    Open(2);
    QComboBox& directions = Item<QComboBox>(Dialog::IDC_DIRECTION);
    ASSERT_EQ(directions.count(), 2);
    EXPECT_EQ(directions.itemText(1), "N90");
    EXPECT_EQ(directions.currentIndex(), 0);
    EXPECT_EQ(SizeEdit().text(), "6");
    EXPECT_EQ(Item<QComboBox>(Dialog::IDC_SYMBOL).currentIndex(), 3);
    EXPECT_EQ(Item<QComboBox>(Dialog::IDC_SYMBOL).itemText(0), "None");
    EXPECT_EQ(Item<QComboBox>(Dialog::IDC_LINE).currentIndex(), 2);
    EXPECT_EQ(Item<CStaticColorControl>(Dialog::IDC_COLOUR_SWATCH).GetColor(), RGB(2, 0, 0));

    directions.setCurrentIndex(1);
    EXPECT_EQ(SizeEdit().text(), "20"); // 250 tenths show as the largest size
    EXPECT_EQ(m_nRedraws, 0);

    // Showing again goes back to the first direction.
    m_pDialog->hide();
    m_pDialog->show();
    EXPECT_EQ(directions.currentIndex(), 0);
}

TEST_F(DirectionsDialog, EachEditReachesTheSelectedDirectionOfTheVariableShown)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Open(1);
    Item<QComboBox>(Dialog::IDC_DIRECTION).setCurrentIndex(1);
    Direction& d = DirectionAt(1);

    Item<QComboBox>(Dialog::IDC_LINE).setCurrentIndex(5);
    EXPECT_EQ(d.m_aLineType[1], 5);
    Item<QCheckBox>(Dialog::IDC_VISIBLE).click();
    EXPECT_EQ(d.m_aVisible[1], 0);
    Item<QCheckBox>(Dialog::IDC_LABELS).click();
    EXPECT_EQ(d.m_aShowLabels[1], 0);

    Item<QComboBox>(Dialog::IDC_SYMBOL).setCurrentIndex(0);
    EXPECT_EQ(d.m_aMarkerType[1], 0);
    EXPECT_FALSE(SizeEdit().isEnabled());
    EXPECT_FALSE(m_pDialog->GetDlgItem(Dialog::IDC_SYMBOL_SIZE_SPIN)->isEnabled());
    Item<QComboBox>(Dialog::IDC_SYMBOL).setCurrentIndex(15);
    EXPECT_EQ(d.m_aMarkerType[1], 15);
    EXPECT_TRUE(SizeEdit().isEnabled());

    // 3 passes the range check and is stored at the smallest size.
    SizeEdit().setText("3");
    EXPECT_EQ(d.m_aMarkerSize[1], 40);
    EXPECT_EQ(SizeEdit().text(), "4");
    EXPECT_TRUE(ui.Messages().empty());
    SizeEdit().setText("25");
    EXPECT_EQ(d.m_aMarkerSize[1], 40);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter an integer between 2 and 20.");
    // While the edit holds the refused size, no other edit is taken either.
    Item<QComboBox>(Dialog::IDC_LINE).setCurrentIndex(3);
    EXPECT_EQ(d.m_aLineType[1], 5);
    SizeEdit().setText("10");
    EXPECT_EQ(d.m_aMarkerSize[1], 100);

    ModalDriver driver;
    driver.Then<CColorDialog>(
        [](CColorDialog& dialog)
        {
            EXPECT_EQ(dialog.currentColor(), QColor(1, 0, 0)); // the direction's colour for the variable
            dialog.setCurrentColor(QColor(0, 0, 255));
            dialog.accept();
        });
    Item<QPushButton>(Dialog::IDC_SELECT_COLOUR).click();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(d.m_aColour[1], RGB(0, 0, 255));
    EXPECT_EQ(Item<CStaticColorControl>(Dialog::IDC_COLOUR_SWATCH).GetColor(), RGB(0, 0, 255));

    // The other variables and the first direction kept their entries.
    EXPECT_EQ(d.m_aLineType[0], 0);
    EXPECT_EQ(DirectionAt(0).m_aLineType[1], 1);
    EXPECT_EQ(m_nRedraws, 8);
}

TEST_F(DirectionsDialog, ApplyToAllVariablesCopiesTheSettingsShownWithoutRedrawing)
{
    Open(7); // no such variable: the first one is shown
    EXPECT_EQ(g_projectSettings.m_nActiveItem, 0);
    Item<QComboBox>(Dialog::IDC_DIRECTION).setCurrentIndex(1);
    const int nRedraws = m_nRedraws;
    Item<QPushButton>(Dialog::IDC_MIRROR).click();
    const Direction& d = DirectionAt(1);
    for (int v = 0; v < 3; ++v)
    {
        EXPECT_EQ(d.m_aColour[v], RGB(0, 0, 0)) << v;
        EXPECT_EQ(d.m_aMarkerType[v], 1) << v;
        EXPECT_EQ(d.m_aMarkerSize[v], 40) << v;
        EXPECT_EQ(d.m_aLineType[v], 0) << v;
        EXPECT_EQ(d.m_aVisible[v], 1) << v;
        EXPECT_EQ(d.m_aShowLabels[v], 0) << v;
    }
    EXPECT_EQ(DirectionAt(0).m_aMarkerSize[2], 60);
    EXPECT_EQ(m_nRedraws, nRedraws);

    m_pDialog->close();
    EXPECT_EQ(g_projectSettings.m_bDirectionsDialogOpen, 0);
}
