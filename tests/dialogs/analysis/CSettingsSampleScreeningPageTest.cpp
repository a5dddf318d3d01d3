#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

#include "data/CParamsRotation.h"
#include "data/ProjectSettings.h"
#include "data/RotationParamsDialogHandler.h"
#include "dialogs/analysis/ScreeningFieldsOf.h"
#include "dialogs/estimation/CFormatInputDialog.h"
#include "dialogs/estimation/CRotationParamsWindow.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"
#include "statistics/HistogramSettings.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace
{
using Page = CSettingsSampleScreeningPage;
using enum CSettingsSampleScreeningPage::ControlID;

// A sheet as the settings commands build one: a working copy of the settings
// and of the ".dig" rotation, and the screening page added with one call.
class VariogramHost : public CPropertySheet
{
public:
    VariogramHost() : CPropertySheet("Variogram Settings")
    {
        m_page.AddTo(*this, VariogramScreeningFields(m_settings, m_digRotation));
    }
    ProjectSettings m_settings;
    CParamsRotation m_digRotation;
    Page m_page;
};

class HistogramHost : public CPropertySheet
{
public:
    HistogramHost() : CPropertySheet("Histogram Settings"), m_page(ScreeningPageVariant::Histogram())
    {
        m_page.AddTo(*this, HistogramScreeningFields(m_settings, m_digRotation));
    }
    HistogramSettings m_settings;
    CParamsRotation m_digRotation;
    Page m_page;
};

template <class Control = QWidget> Control& Find(CDataDialog& dialog, int nID)
{
    auto* pControl = qobject_cast<Control*>(dialog.GetDlgItem(nID));
    EXPECT_NE(pControl, nullptr) << nID;
    return *pControl;
}

void Click(CDataDialog& dialog, int nID)
{
    Find<QAbstractButton>(dialog, nID).click();
}

// Clicks a button that opens a modal window once the step has returned, so
// that the driver's next step finds that window open.
void ClickAfterStep(CDataDialog& dialog, int nID)
{
    QMetaObject::invokeMethod(&Find<QAbstractButton>(dialog, nID), &QAbstractButton::click,
                              Qt::QueuedConnection);
}

void PressSheetButton(CPropertySheet& sheet, int nID)
{
    sheet.findChild<QPushButton*>(ControlName(nID))->click();
}

// Which of the method controls are enabled, by id.
std::map<int, bool> Enabled(Page& page)
{
    std::map<int, bool> enabled;
    for (int nID :
         {IDC_L3D_FILENAME_EDIT, IDC_L3D_BROWSE_BUTTON, IDC_DIG_FILENAME_EDIT, IDC_DIG_BROWSE_BUTTON,
          IDC_FORMATDIG_BUTTON, IDC_BLOCK_FILENAME_EDIT, IDC_BLOCK_BROWSE_BUTTON, IDC_FORMATBLOCK_BUTTON})
        enabled[nID] = Find(page, nID).isEnabled();
    return enabled;
}

std::map<int, bool> OnlyEnabled(std::initializer_list<int> ids)
{
    std::map<int, bool> enabled;
    for (int nID :
         {IDC_L3D_FILENAME_EDIT, IDC_L3D_BROWSE_BUTTON, IDC_DIG_FILENAME_EDIT, IDC_DIG_BROWSE_BUTTON,
          IDC_FORMATDIG_BUTTON, IDC_BLOCK_FILENAME_EDIT, IDC_BLOCK_BROWSE_BUTTON, IDC_FORMATBLOCK_BUTTON})
        enabled[nID] = false;
    for (int nID : ids)
        enabled[nID] = true;
    return enabled;
}

int CheckedRadio(Page& page)
{
    for (int nID : {IDC_NONE_RADIO, IDC_L3D_RADIO, IDC_DIG_RADIO, IDC_BLOCK_RADIO})
        if (Find<QRadioButton>(page, nID).isChecked())
            return nID;
    return -1;
}

const char* const kDigText = "1 100.00   200.00\n2 110.50   210.25\n2 120.00   190.75\n";
} // namespace

TEST(SampleScreeningPage, BlockMethodWithoutANameEnablesEditAndBrowseAndItsRadioEnablesFormat)
{
    VariogramHost sheet;
    sheet.m_settings.m_nScreeningMethod = 3;
    std::map<int, bool> onOpen, afterRadio, afterNone;
    QString caption;
    ModalDriver driver;
    driver.Then<VariogramHost>(
        [&](VariogramHost& shown)
        {
            caption = shown.windowTitle();
            onOpen = Enabled(shown.m_page);
            Click(shown.m_page, IDC_BLOCK_RADIO);
            afterRadio = Enabled(shown.m_page);
            Click(shown.m_page, IDC_NONE_RADIO);
            afterNone = Enabled(shown.m_page);
            PressSheetButton(shown, IDOK);
        });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(onOpen, OnlyEnabled({IDC_BLOCK_FILENAME_EDIT, IDC_BLOCK_BROWSE_BUTTON}));
    EXPECT_EQ(afterRadio,
              OnlyEnabled({IDC_BLOCK_FILENAME_EDIT, IDC_BLOCK_BROWSE_BUTTON, IDC_FORMATBLOCK_BUTTON}));
    EXPECT_EQ(afterNone, OnlyEnabled({}));
    EXPECT_EQ(sheet.m_settings.m_nScreeningMethod, 0);
}

TEST(SampleScreeningPage, BrowseTestOpensTheFileAndAFailureEmptiesOnlyItsOwnName)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    TempDir dir;
    const CString digFile = dir.Write("zone.dig", kDigText);
    const CString missing = dir.File("missing.blk");
    ui.QueueFileName(digFile);
    ui.QueueFileName(missing);
    VariogramHost sheet;
    sheet.m_settings.m_nScreeningMethod = 2;
    sheet.m_settings.m_strScreeningBlockFile = "/old/blocks.blk";
    sheet.m_settings.m_strScreeningL3DFile = "/old/limits.L3D";
    bool bFormatBefore = true, bFormatAfter = false;
    CString copyDigAfterBrowse;
    QString blockEdit = "unset", l3dEdit, digEdit;
    ModalDriver driver;
    driver.Then<VariogramHost>(
        [&](VariogramHost& shown)
        {
            Page& page = shown.m_page;
            bFormatBefore = Find(page, IDC_FORMATDIG_BUTTON).isEnabled();
            Click(page, IDC_DIG_BROWSE_BUTTON);
            bFormatAfter = Find(page, IDC_FORMATDIG_BUTTON).isEnabled();
            copyDigAfterBrowse = shown.m_settings.m_strScreeningDigFile;
            Click(page, IDC_BLOCK_RADIO);
            Click(page, IDC_BLOCK_BROWSE_BUTTON);
            blockEdit = Find<QLineEdit>(page, IDC_BLOCK_FILENAME_EDIT).text();
            l3dEdit = Find<QLineEdit>(page, IDC_L3D_FILENAME_EDIT).text();
            digEdit = Find<QLineEdit>(page, IDC_DIG_FILENAME_EDIT).text();
            PressSheetButton(shown, IDCANCEL);
        });
    ASSERT_EQ(sheet.DoModal(), IDCANCEL);

    EXPECT_FALSE(bFormatBefore);
    EXPECT_TRUE(bFormatAfter);
    EXPECT_EQ(copyDigAfterBrowse, digFile);
    EXPECT_EQ(blockEdit, "");
    EXPECT_EQ(l3dEdit, "/old/limits.L3D");
    EXPECT_EQ(digEdit, QString::fromUtf8(digFile.GetString()));
    EXPECT_EQ(sheet.m_settings.m_strScreeningBlockFile, "/old/blocks.blk");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Error Opening File " + missing);
    EXPECT_EQ(ui.Messages()[0].nType, static_cast<UINT>(MB_ICONEXCLAMATION));
    ASSERT_EQ(ui.FileDialogs().size(), 2u);
    const FileDialogRequest& dig = ui.FileDialogs()[0].request;
    EXPECT_TRUE(dig.bOpenFileDialog);
    EXPECT_EQ(dig.strTitle, "Open Envelope Dataset File");
    EXPECT_EQ(dig.strDefExt, "dig");
    EXPECT_EQ(dig.strFilter, "Envelope Dataset Files (*.dig)|*.dig|All Files (*.*)|*.*||");
    const FileDialogRequest& block = ui.FileDialogs()[1].request;
    EXPECT_EQ(block.strTitle, "Open Block Datafile");
    EXPECT_EQ(block.strFilter, "Block Dataset Files (*.blk)|*.blk|All Files (*.*)|*.*||");
}

TEST(SampleScreeningPage, DigFormatCancelledInTheRotationKeepsLayoutAndRotationAndOKStoresBoth)
{
    InstallRotationParamsDialogHandler(std::make_unique<CRotationParamsWindowHandler>());
    TempDir dir;
    VariogramHost sheet;
    sheet.m_settings.m_nScreeningMethod = 2;
    sheet.m_settings.m_strScreeningDigFile = dir.Write("zone.dig", kDigText);
    sheet.m_settings.m_screeningDigLayout.m_anDecimals.SetSize(1);
    sheet.m_digRotation.SetAngles(10.0, 0.0, 0.0);
    const ColumnLayout layoutBefore = sheet.m_settings.m_screeningDigLayout;
    ColumnLayout layoutAfterCancel;
    double dThetaAfterCancel = 0.0;
    QString previewLine;

    const auto EditLayout = [&](CFormatInputDialog& layout)
    {
        previewLine = Find<QPlainTextEdit>(layout, CFormatInputDialog::IDC_FILE_DISPLAY)
                          .toPlainText()
                          .split('\n')
                          .value(2);
        QLineEdit& position = Find<QLineEdit>(layout, CFormatInputDialog::IDC_POSITION_EDIT);
        position.setText("3");
        emit position.editingFinished();
        Find<QCheckBox>(layout, CFormatInputDialog::IDC_ROTATE_CHECK).setChecked(true);
        ClickAfterStep(layout, IDOK);
    };
    ModalDriver driver;
    driver
        .Then<VariogramHost>([&](VariogramHost& shown)
                             { ClickAfterStep(shown.m_page, IDC_FORMATDIG_BUTTON); })
        .Then<CFormatInputDialog>(EditLayout)
        .Then<CRotationParamsWindow>(
            [&](CRotationParamsWindow& rotation)
            {
                Find<QLineEdit>(rotation, CRotationParamsWindow::IDC_THETA).setText("45");
                Click(rotation, IDCANCEL);
            })
        .Then<VariogramHost>(
            [&](VariogramHost& shown)
            {
                layoutAfterCancel = shown.m_settings.m_screeningDigLayout;
                dThetaAfterCancel = shown.m_digRotation.GetTheta();
                ClickAfterStep(shown.m_page, IDC_FORMATDIG_BUTTON);
            })
        .Then<CFormatInputDialog>(EditLayout)
        .Then<CRotationParamsWindow>(
            [&](CRotationParamsWindow& rotation)
            {
                Find<QLineEdit>(rotation, CRotationParamsWindow::IDC_THETA).setText("45");
                Find<QLineEdit>(rotation, CRotationParamsWindow::IDC_CENTRE_X).setText("1000");
                Find<QCheckBox>(rotation, CRotationParamsWindow::IDC_INVERSE).setChecked(true);
                Click(rotation, IDOK);
            })
        .Then<VariogramHost>([&](VariogramHost& shown) { PressSheetButton(shown, IDOK); });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(driver.AllStepsRan());

    EXPECT_EQ(previewLine, "1 100.00   200.00");
    EXPECT_EQ(layoutAfterCancel, layoutBefore);
    EXPECT_EQ(dThetaAfterCancel, 10.0);
    const ColumnLayout& layout = sheet.m_settings.m_screeningDigLayout;
    EXPECT_EQ(layout.m_astrNames, layoutBefore.m_astrNames);
    EXPECT_EQ(layout.m_anPositions[0], 3);
    EXPECT_EQ(layout.m_anPositions[1], 12);
    EXPECT_EQ(layout.m_anDecimals.GetSize(), 3);
    EXPECT_EQ(layout.m_anDecimals[2], 0);
    EXPECT_EQ(sheet.m_digRotation.GetTheta(), 45.0);
    EXPECT_EQ(sheet.m_digRotation.GetCentre().m_dX, 1000.0);
    EXPECT_EQ(sheet.m_digRotation.GetInverse(), 1);
}

TEST(SampleScreeningPage, BlockFormatOpensOnTheNameInTheCopyNotTheTypedOne)
{
    TempDir dir;
    VariogramHost sheet;
    sheet.m_settings.m_nScreeningMethod = 3;
    sheet.m_settings.m_strScreeningBlockFile = dir.Write("stored.blk", "  1  2  3\n");
    QString previewLine;
    bool bRotateShown = true, bFormatAfterTyping = false;
    ModalDriver driver;
    driver
        .Then<VariogramHost>(
            [&](VariogramHost& shown)
            {
                QLineEdit& edit = Find<QLineEdit>(shown.m_page, IDC_BLOCK_FILENAME_EDIT);
                edit.clear();
                edit.setText(QString::fromUtf8(dir.File("typed.blk").GetString()));
                bFormatAfterTyping = Find(shown.m_page, IDC_FORMATBLOCK_BUTTON).isEnabled();
                ClickAfterStep(shown.m_page, IDC_FORMATBLOCK_BUTTON);
            })
        .Then<CFormatInputDialog>(
            [&](CFormatInputDialog& layout)
            {
                previewLine = Find<QPlainTextEdit>(layout, CFormatInputDialog::IDC_FILE_DISPLAY)
                                  .toPlainText()
                                  .split('\n')
                                  .value(2);
                bRotateShown = !Find(layout, CFormatInputDialog::IDC_ROTATE_CHECK).isHidden();
                Click(layout, IDCANCEL);
            })
        .Then<VariogramHost>([&](VariogramHost& shown) { PressSheetButton(shown, IDOK); });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(bFormatAfterTyping);
    EXPECT_EQ(previewLine, "  1  2  3");
    EXPECT_FALSE(bRotateShown);
    // Leaving the page writes the typed name.
    EXPECT_EQ(sheet.m_settings.m_strScreeningBlockFile, dir.File("typed.blk"));
    EXPECT_EQ(sheet.m_settings.m_screeningBlockLayout, ColumnLayout::DefaultBlockFile());
}

TEST(SampleScreeningPage, StoredMethodOutsideTheRangeIsShownAsEachVariantSays)
{
    {
        VariogramHost sheet;
        sheet.m_settings.m_nScreeningMethod = 7;
        int nChecked = 0;
        ModalDriver driver;
        driver.Then<VariogramHost>(
            [&](VariogramHost& shown)
            {
                nChecked = CheckedRadio(shown.m_page);
                PressSheetButton(shown, IDOK);
            });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(nChecked, IDC_NONE_RADIO);
        EXPECT_EQ(sheet.m_settings.m_nScreeningMethod, 0);
    }
    {
        HistogramHost sheet;
        sheet.m_settings.m_nScreeningMethod = 7;
        sheet.m_settings.m_strEnvelopeFile = "/some/zone.dig";
        int nChecked = 0;
        std::map<int, bool> enabled, afterDigRadio, afterNamelessDigRadio;
        ModalDriver driver;
        driver.Then<HistogramHost>(
            [&](HistogramHost& shown)
            {
                nChecked = CheckedRadio(shown.m_page);
                enabled = Enabled(shown.m_page);
                Click(shown.m_page, IDC_DIG_RADIO);
                afterDigRadio = Enabled(shown.m_page);
                Find<QLineEdit>(shown.m_page, IDC_DIG_FILENAME_EDIT).clear();
                Click(shown.m_page, IDC_DIG_RADIO);
                afterNamelessDigRadio = Enabled(shown.m_page);
                PressSheetButton(shown, IDCANCEL);
            });
        ASSERT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(nChecked, -1);
        EXPECT_EQ(enabled, OnlyEnabled({}));
        EXPECT_EQ(afterDigRadio,
                  OnlyEnabled({IDC_DIG_FILENAME_EDIT, IDC_DIG_BROWSE_BUTTON, IDC_FORMATDIG_BUTTON}));
        EXPECT_EQ(afterNamelessDigRadio, OnlyEnabled({IDC_DIG_FILENAME_EDIT, IDC_DIG_BROWSE_BUTTON}));
    }
}

TEST(SampleScreeningPage, KrigingLimitsFormatFollowsTheNamesAndTheNodeFileVariantOffersNoRotation)
{
    TempDir dir;
    ProjectSettings settings;
    settings.m_nScreeningMethod = 1;
    settings.m_strScreeningBlockFile = dir.Write("nodes.blk", "  1  1  1\n");
    settings.m_strScreeningDigFile = "";
    CParamsRotation rotation;
    {
        CPropertySheet sheet("Kriging Settings");
        Page page(ScreeningPageVariant::KrigingLimits());
        page.AddTo(sheet, VariogramScreeningFields(settings, rotation));
        std::map<int, bool> onOpen, afterDigRadio;
        QString group;
        ModalDriver driver;
        driver.Then<CPropertySheet>(
            [&](CPropertySheet& shown)
            {
                onOpen = Enabled(page);
                group = page.findChild<QGroupBox*>()->title();
                Click(page, IDC_DIG_RADIO);
                afterDigRadio = Enabled(page);
                PressSheetButton(shown, IDCANCEL);
            });
        ASSERT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(group, "Kriging Limits Defined By");
        // Shown on the ".L3D" method, the block "Format..." follows its name.
        EXPECT_EQ(onOpen,
                  OnlyEnabled({IDC_L3D_FILENAME_EDIT, IDC_L3D_BROWSE_BUTTON, IDC_FORMATBLOCK_BUTTON}));
        EXPECT_EQ(afterDigRadio, OnlyEnabled({IDC_DIG_FILENAME_EDIT, IDC_DIG_BROWSE_BUTTON}));
    }
    {
        settings.m_nScreeningMethod = 3;
        CPropertySheet sheet("Simulation Settings");
        Page page(ScreeningPageVariant::SimulationLimits());
        ScreeningFields fields = VariogramScreeningFields(settings, rotation);
        fields.pDigRotation = nullptr;
        page.AddTo(sheet, fields);
        QString nodeRadio;
        bool bRotateShown = true;
        ModalDriver driver;
        driver
            .Then<CPropertySheet>(
                [&](CPropertySheet&)
                {
                    nodeRadio = Find<QRadioButton>(page, IDC_BLOCK_RADIO).text();
                    // This variant describes the file named on the page.
                    Find<QLineEdit>(page, IDC_DIG_FILENAME_EDIT)
                        .setText(dir.Write("zone.dig", kDigText).GetString());
                    ClickAfterStep(page, IDC_FORMATDIG_BUTTON);
                })
            .Then<CFormatInputDialog>(
                [&](CFormatInputDialog& layout)
                {
                    bRotateShown = !Find(layout, CFormatInputDialog::IDC_ROTATE_CHECK).isHidden();
                    Click(layout, IDCANCEL);
                })
            .Then<CPropertySheet>([&](CPropertySheet& shown) { PressSheetButton(shown, IDCANCEL); });
        ASSERT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(nodeRadio, "Node File");
        EXPECT_FALSE(bRotateShown);
    }
}
