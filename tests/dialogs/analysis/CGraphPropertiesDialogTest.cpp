#include "dialogs/analysis/CGraphPropertiesDialog.h"

#include "data/ProjectSettings.h"
#include "dialogs/analysis/CStaticColorControl.h"
#include "platform/core/CFont.h"
#include "platform/qt/CColorDialog.h"
#include "platform/qt/CFontDialog.h"
#include "platform/qt/DialogControls.h"
#include "support/GraphToolWindowTest.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>
#include <memory>

namespace
{
using Dialog = CGraphPropertiesDialog;

// A face no machine has installed.
constexpr const char* kMissingFace = "Veltrix Test Face 11";

class VariogramPropertiesDialog : public GraphToolWindowTest<Dialog>
{
protected:
    void SetUp() override
    {
        ProjectSettings& s = g_projectSettings;
        s.m_strGraphTitle = "Drill holes";
        s.m_crAxes = RGB(10, 20, 30);
        s.m_crBackground = RGB(200, 210, 220);
        s.m_nPointLabels = 3;
        s.m_lfTitle.lfHeight = 120;
        SetFaceName(s.m_lfTitle, kMissingFace);
        s.m_crTitle = RGB(255, 0, 0);
        s.m_bZoomExtentsValid = 1;
    }

    Dialog& Open()
    {
        g_projectSettings.m_bGraphPropertiesDialogOpen = 1;
        return OpenWindow();
    }

    template <class Control> Control& Item(int nID)
    {
        return *qobject_cast<Control*>(m_pDialog->GetDlgItem(nID));
    }
    CStaticColorControl& Swatch(int nID) { return Item<CStaticColorControl>(nID); }
    template <class Control> static Control& FontControl(const CFontDialog& dialog, int nID)
    {
        return *qobject_cast<Control*>(FindControl(dialog, nID));
    }
    void Press(int nID) { Item<QPushButton>(nID).click(); }
};
} // namespace

TEST_F(VariogramPropertiesDialog, ShowingLoadsTheRecordAndEachEditReachesItAtOnce)
{
    Open();
    EXPECT_EQ(Item<QLineEdit>(Dialog::IDC_MAIN_TITLE).text(), "Drill holes");
    EXPECT_EQ(Item<QComboBox>(Dialog::IDC_POINTLABELS).currentIndex(), 3);
    EXPECT_EQ(Swatch(Dialog::IDC_AXES_SWATCH).GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(Swatch(Dialog::IDC_BACK_SWATCH).GetColor(), RGB(200, 210, 220));
    EXPECT_EQ(m_nRedraws, 0); // filling the controls is no edit

    ProjectSettings& s = g_projectSettings;
    Item<QLineEdit>(Dialog::IDC_MAIN_TITLE).setText("Gold, bench 12");
    EXPECT_EQ(s.m_strGraphTitle, "Gold, bench 12");
    Item<QComboBox>(Dialog::IDC_POINTLABELS).setCurrentIndex(6);
    EXPECT_EQ(s.m_nPointLabels, 6);
    Item<QCheckBox>(Dialog::IDC_GRIDLINES).click();
    EXPECT_EQ(s.m_bGridLines, 0);
    EXPECT_EQ(s.m_bZoomExtentsValid, 1);
    Item<QCheckBox>(Dialog::IDC_LEGEND).click();
    EXPECT_EQ(s.m_bLegend, 1);
    EXPECT_EQ(s.m_bZoomExtentsValid, 0); // the header box changes the plot area
    EXPECT_EQ(m_nRedraws, 4);

    // The title takes at most 64 characters.
    Item<QLineEdit>(Dialog::IDC_MAIN_TITLE).setText(QString(80, 'x'));
    EXPECT_EQ(s.m_strGraphTitle.GetLength(), 64);

    // Settings changed elsewhere show at the next show.
    s.m_strGraphTitle = "Restored";
    m_pDialog->hide();
    m_pDialog->show();
    EXPECT_EQ(Item<QLineEdit>(Dialog::IDC_MAIN_TITLE).text(), "Restored");
    m_pDialog->close();
    EXPECT_EQ(s.m_bGraphPropertiesDialogOpen, 0);
}

TEST_F(VariogramPropertiesDialog, ColourChosenRepaintsItsSwatchAndCancelKeepsIt)
{
    Open();
    ProjectSettings& s = g_projectSettings;
    {
        ModalDriver driver;
        driver.Then<CColorDialog>(
            [](CColorDialog& dialog)
            {
                EXPECT_EQ(dialog.currentColor(), QColor(10, 20, 30)); // it opens on the colour
                dialog.setCurrentColor(QColor(1, 2, 3));
                dialog.accept();
            });
        Press(Dialog::IDC_AXES_COLOUR);
        EXPECT_TRUE(driver.AllStepsRan());
    }
    EXPECT_EQ(s.m_crAxes, RGB(1, 2, 3));
    EXPECT_EQ(Swatch(Dialog::IDC_AXES_SWATCH).GetColor(), RGB(1, 2, 3));
    {
        ModalDriver driver;
        driver.Then<CColorDialog>(
            [](CColorDialog& dialog)
            {
                EXPECT_EQ(dialog.currentColor(), QColor(200, 210, 220));
                dialog.setCurrentColor(QColor(9, 9, 9));
                dialog.reject();
            });
        Press(Dialog::IDC_BACK_COLOUR);
        EXPECT_TRUE(driver.AllStepsRan());
    }
    EXPECT_EQ(s.m_crBackground, RGB(200, 210, 220));
    EXPECT_EQ(Swatch(Dialog::IDC_BACK_SWATCH).GetColor(), RGB(200, 210, 220));
    EXPECT_EQ(m_nRedraws, 2);
}

TEST_F(VariogramPropertiesDialog, FontDialogOpensAtATenthOfTheStoredHeightAndCancelKeepsTheFont)
{
    Open();
    ProjectSettings& s = g_projectSettings;
    {
        ModalDriver driver;
        driver.Then<CFontDialog>(
            [](CFontDialog& dialog)
            {
                QComboBox& size = FontControl<QComboBox>(dialog, CFontDialog::IDC_SIZE);
                EXPECT_EQ(size.currentText(), "12");
                size.setEditText("18");
                QComboBox& colour = FontControl<QComboBox>(dialog, CFontDialog::IDC_COLOUR);
                colour.setCurrentIndex(colour.findText("Navy"));
                dialog.accept();
            });
        Press(Dialog::IDC_TITLE_FONT);
        EXPECT_TRUE(driver.AllStepsRan());
    }
    EXPECT_EQ(s.m_lfTitle.lfHeight, 180);
    EXPECT_EQ(s.m_crTitle, RGB(0, 0, 128));

    // An odd height is normalised only when a font is chosen; Cancel keeps it as it was.
    s.m_lfLegend.lfHeight = -7;
    s.m_crLegend = RGB(0, 128, 0);
    const LOGFONT before = s.m_lfLegend;
    {
        ModalDriver driver;
        driver.Then<CFontDialog>(
            [](CFontDialog& dialog)
            {
                EXPECT_EQ(FontControl<QComboBox>(dialog, CFontDialog::IDC_SIZE).currentText(), "2");
                FontControl<QComboBox>(dialog, CFontDialog::IDC_COLOUR).setCurrentIndex(0);
                dialog.reject();
            });
        Press(Dialog::IDC_LEGEND_FONT);
        EXPECT_TRUE(driver.AllStepsRan());
    }
    EXPECT_EQ(std::memcmp(&s.m_lfLegend, &before, sizeof(LOGFONT)), 0);
    EXPECT_EQ(s.m_crLegend, RGB(0, 128, 0));

    // The point-label font's dialog offers no colour.
    {
        ModalDriver driver;
        driver.Then<CFontDialog>(
            [](CFontDialog& dialog)
            {
                EXPECT_EQ(FindControl(dialog, CFontDialog::IDC_COLOUR), nullptr);
                dialog.accept();
            });
        Press(Dialog::IDC_POINTLABELS_FONT);
        EXPECT_TRUE(driver.AllStepsRan());
    }
    EXPECT_EQ(m_nRedraws, 3);
}

TEST_F(VariogramPropertiesDialog, FontDialogOpensOnTheStoredFontAndOkWithoutAChangeKeepsIt)
{
    // A project made on a machine that has the face: it is not installed here.
    ProjectSettings& s = g_projectSettings;
    ASSERT_FALSE(QFontDatabase::families().contains(QString::fromUtf8(kMissingFace)));
    s.m_lfTitle.lfHeight = 205;
    s.m_lfTitle.lfWeight = FW_BOLD;
    s.m_lfTitle.lfItalic = 1;
    s.m_lfTitle.lfCharSet = 1;
    s.m_lfTitle.lfPitchAndFamily = 49;
    const LOGFONT before = s.m_lfTitle;
    Open();
    ModalDriver driver;
    driver.Then<CFontDialog>(
        [](CFontDialog& dialog)
        {
            EXPECT_EQ(FontControl<QComboBox>(dialog, CFontDialog::IDC_FACE).currentText(), kMissingFace);
            EXPECT_EQ(FontControl<QComboBox>(dialog, CFontDialog::IDC_SIZE).currentText(), "20");
            EXPECT_EQ(FontControl<QComboBox>(dialog, CFontDialog::IDC_STYLE).currentText(), "Bold Italic");
            EXPECT_EQ(FontControl<QComboBox>(dialog, CFontDialog::IDC_COLOUR).currentText(), "Red");
            dialog.accept();
        });
    Press(Dialog::IDC_TITLE_FONT);
    EXPECT_TRUE(driver.AllStepsRan());
    // The 60 bytes the project stores, the height's odd half point included.
    EXPECT_EQ(std::memcmp(&s.m_lfTitle, &before, sizeof(LOGFONT)), 0);
    EXPECT_EQ(s.m_crTitle, RGB(255, 0, 0));
}
