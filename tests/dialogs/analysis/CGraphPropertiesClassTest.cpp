#include "dialogs/analysis/CGraphPropertiesClass.h"

#include "platform/qt/DialogControls.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

TEST(GraphPropertiesClass, ExchangesItsFieldsAndRefusesAScaleOutOfRange)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    CGraphPropertiesClass dialog;
    dialog.Create();
    EXPECT_EQ(dialog.GetDlgItemText(CGraphPropertiesClass::IDC_SCALE), "0");

    dialog.SetDlgItemText(CGraphPropertiesClass::IDC_TITLE, "Graph");
    dialog.SetDlgItemText(CGraphPropertiesClass::IDC_SCALE, "2.5");
    dialog.SetDlgItemText(CGraphPropertiesClass::IDC_X_TITLE, "Distance");
    dialog.SetDlgItemText(CGraphPropertiesClass::IDC_Y_TITLE, "Gamma");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_strTitle, "Graph");
    EXPECT_EQ(dialog.m_dScale, 2.5);
    EXPECT_EQ(dialog.m_strYTitle, "Gamma");

    dialog.SetDlgItemText(CGraphPropertiesClass::IDC_SCALE, "0.05");
    dialog.SetDlgItemText(CGraphPropertiesClass::IDC_Y_TITLE, "Other");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter a number between 0.1 and 100.");
    EXPECT_EQ(dialog.m_strYTitle, "Gamma"); // the exchange stopped at the scale
}
