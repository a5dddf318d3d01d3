#include "app/CVeltrixDoc.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CPropertySheet.h"
#include "support/ModalDriver.h"
#include "support/TestGlobals.h"
#include "support/app/RichProject.h"
#include "support/app/WizardUser.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// A File > New after the one at start-up.
struct LaterNewDocument
{
    LaterNewDocument() { doc.m_bFirstNewDocument = 0; }
    CVeltrixDoc doc;
};

// File > New with the names Cu and Au entered in the active wizard, then the
// steps; true when the document's call succeeded and the steps ran.
bool NewWithCopperAndGold(LaterNewDocument& later,
                          const std::function<void(CNewProjectPropertySheet&, const WizardUser&)>& steps)
{
    ModalDriver driver;
    driver.Then<CNewProjectPropertySheet>(
        [&](CNewProjectPropertySheet& wizard)
        {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
            const WizardUser user(wizard);
            user.EnterNames({"Cu", "Au"});
            steps(wizard, user);
        });
    const BOOL bResult = later.doc.OnNewDocument();
    return bResult && driver.AllStepsRan();
}

std::vector<CString> ColumnNames()
{
    const CArray<CString, const CString&>& names = g_compositeSet.m_aColumnNames;
    return std::vector<CString>(names.begin(), names.end());
}
} // namespace

TEST(ProjectWizard, NamesAreAddedOnceTrimmedAndInOrderAndFinishDefinesTheProject)
{
    LaterNewDocument later;
    QStringList listed;
    bool bFocusInNameEdit = false, bBackOnNames = true, bNextOnNames = false, bFinishOnInput = false;
    QString editAfterBlanks = "unchanged";
    ModalDriver driver;
    driver.Then<CNewProjectPropertySheet>(
        [&](CNewProjectPropertySheet& wizard)
        {
            WizardUser user(wizard);
            bFocusInNameEdit = wizard.focusWidget() == &user.NameEdit();
            bBackOnNames = user.CanPress(ID_WIZBACK);
            bNextOnNames = user.CanPress(ID_WIZNEXT);
            user.EnterNames({"Cu", "Au", "Cu", "  cu  "});
            user.EnterName("   ");
            editAfterBlanks = user.NameEdit().text();
            listed = user.ListedNames();
            user.Press(ID_WIZNEXT);
            bFinishOnInput = user.CanPress(ID_WIZFINISH);
            user.Choose(IDC_INPUT_THICKNESS);
            user.Press(ID_WIZFINISH);
        });

    EXPECT_TRUE(later.doc.OnNewDocument());

    EXPECT_TRUE(bFocusInNameEdit);
    EXPECT_FALSE(bBackOnNames);
    EXPECT_TRUE(bNextOnNames);
    EXPECT_TRUE(bFinishOnInput);
    EXPECT_EQ(listed, (QStringList{"Cu", "Au", "cu"}));
    EXPECT_EQ(editAfterBlanks, "");
    const ProjectSettings& settings = g_projectSettings;
    EXPECT_EQ(settings.m_bProjectOpen, 1);
    EXPECT_EQ(settings.m_nNbAssays, 3);
    EXPECT_EQ(settings.m_nInputDataType, 2);
    ASSERT_EQ(settings.m_aAssays.GetSize(), 3);
    EXPECT_EQ(settings.m_aAssays[2].m_strName, "cu");
    EXPECT_EQ(settings.m_aUseExternalDistribution.GetSize(), 3);
    EXPECT_EQ(settings.m_aDistributionComposites.GetSize(), 3);
    EXPECT_EQ(settings.m_aAssayMinLimits.GetSize(), 3);
    EXPECT_EQ(settings.m_aAssayMaxLimits.GetSize(), 3);
    EXPECT_EQ(g_compositeSet.m_nNbAssays, 3);
    EXPECT_EQ(g_compositeSet.m_aAssayMax.GetSize(), 3);
    EXPECT_EQ(ColumnNames(),
              (std::vector<CString>{"Name", "X Coordinate", "Y Coordinate", "Thickness", "Cu", "Au", "cu"}));
    EXPECT_EQ(g_compositeSet.m_aColumnDisplayNames[3], "Thickness");
    EXPECT_EQ(g_compositeSet.m_aColumnDisplayNames[6], "cu");
    EXPECT_EQ(g_compositeSet.m_aColumnDecimals[5], 2);
    EXPECT_EQ(g_compositeSet.m_aColumnPositions[5], 0);
    EXPECT_EQ(g_compositeSet.m_aColumnLengths[5], 0);
    EXPECT_TRUE(later.doc.IsModified());
}

TEST(ProjectWizard, EnterAfterNextWasClickedFinishesTheProject)
{
    LaterNewDocument later;
    bool bOnLastPage = false, bFocusOnFinish = false;
    EXPECT_TRUE(NewWithCopperAndGold(later,
                                     [&](CNewProjectPropertySheet& wizard, const WizardUser& user)
                                     {
                                         user.Click(ID_WIZNEXT);
                                         bOnLastPage = user.CanPress(ID_WIZFINISH);
                                         // Not fallen on to Cancel when Next gave way to Finish.
                                         bFocusOnFinish =
                                             wizard.focusWidget() == &user.Find<QPushButton>(ID_WIZFINISH);
                                         user.PressEnter();
                                     }));
    EXPECT_TRUE(bOnLastPage);
    EXPECT_TRUE(bFocusOnFinish);
    EXPECT_EQ(g_projectSettings.m_bProjectOpen, 1);
    EXPECT_EQ(g_projectSettings.m_nNbAssays, 2);
    EXPECT_EQ(ColumnNames(),
              (std::vector<CString>{"Name", "X Coordinate", "Y Coordinate", "Z Coordinate", "Cu", "Au"}));
}

TEST(ProjectWizard, EnterOnAFocusedWizardButtonPressesThatButton)
{
    // The wizard closed: no page is shown.
    constexpr int kClosed = -1;
    struct Case
    {
        const char* pszWhat;
        std::vector<int> buttons; // Enter on each in turn
        std::vector<int> shownAfterEnter;
        int nProjectOpen;
    };
    const Case cases[] = {
        {"Cancel on the names page", {IDCANCEL}, {kClosed}, 0},
        {"Next, then Cancel", {ID_WIZNEXT, IDCANCEL}, {1, kClosed}, 0},
        {"Next, Back, Next, Finish",
         {ID_WIZNEXT, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH},
         {1, 0, 1, kClosed},
         1},
    };
    for (const Case& c : cases)
    {
        ResetTestGlobals();
        LaterNewDocument later;
        std::vector<int> shownAfterEnter;
        EXPECT_TRUE(NewWithCopperAndGold(later,
                                         [&](CNewProjectPropertySheet& wizard, const WizardUser& user)
                                         {
                                             for (const int nButton : c.buttons)
                                             {
                                                 QPushButton& button = user.Find<QPushButton>(nButton);
                                                 button.setFocus();
                                                 QTest::keyClick(&button, Qt::Key_Return);
                                                 shownAfterEnter.push_back(
                                                     wizard.isVisible() ? wizard.GetActiveIndex() : kClosed);
                                             }
                                         }))
            << c.pszWhat;
        EXPECT_EQ(shownAfterEnter, c.shownAfterEnter) << c.pszWhat;
        EXPECT_EQ(g_projectSettings.m_bProjectOpen, c.nProjectOpen) << c.pszWhat;
        EXPECT_EQ(g_projectSettings.m_nNbAssays, 2 * c.nProjectOpen) << c.pszWhat;
    }
}

TEST(ProjectWizard, NextWithoutANameStaysAndRemoveTakesTheSelectedName)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    LaterNewDocument later;
    int nPageAfterNext = -1;
    QStringList afterRemove;
    ModalDriver driver;
    driver.Then<CNewProjectPropertySheet>(
        [&](CNewProjectPropertySheet& wizard)
        {
            WizardUser user(wizard);
            user.Press(ID_WIZNEXT);
            nPageAfterNext = wizard.GetActiveIndex();
            user.EnterNames({"Cu", "Au", "Ag"});
            user.NameList().setCurrentRow(1);
            user.Press(IDC_REMOVE_BUTTON);
            afterRemove = user.ListedNames();
            user.Press(ID_WIZNEXT);
            user.Press(ID_WIZFINISH);
        });

    EXPECT_TRUE(later.doc.OnNewDocument());
    EXPECT_EQ(nPageAfterNext, 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "You must define at least one assay.");
    EXPECT_EQ(ui.Messages()[0].nType, MB_OK);
    EXPECT_EQ(afterRemove, (QStringList{"Cu", "Ag"}));
    EXPECT_EQ(g_projectSettings.m_nNbAssays, 2);
    // Finish without touching the kind: the reset project's 3-D.
    EXPECT_EQ(g_projectSettings.m_nInputDataType, 0);
}

TEST(ProjectWizard, BackAndNextKeepTheNamesAndTheKind)
{
    LaterNewDocument later;
    QStringList namesAfterBack;
    bool b2DCheckedAgain = false;
    ModalDriver driver;
    driver.Then<CNewProjectPropertySheet>(
        [&](CNewProjectPropertySheet& wizard)
        {
            WizardUser user(wizard);
            user.EnterNames({"Zn", "Pb"});
            user.Press(ID_WIZNEXT);
            user.Choose(IDC_INPUT_2D);
            user.Press(ID_WIZBACK);
            namesAfterBack = user.ListedNames();
            user.Press(ID_WIZNEXT);
            b2DCheckedAgain = user.IsChecked(IDC_INPUT_2D);
            user.Press(ID_WIZFINISH);
        });

    EXPECT_TRUE(later.doc.OnNewDocument());
    EXPECT_EQ(namesAfterBack, (QStringList{"Zn", "Pb"}));
    EXPECT_TRUE(b2DCheckedAgain);
    EXPECT_EQ(g_projectSettings.m_nInputDataType, 1);
    EXPECT_EQ(g_compositeSet.m_aColumnNames[3], "Z Coordinate");
}

TEST(ProjectLifecycle, NewOnADefinedProjectAsksAndCancelledWizardLeavesAResetUndefinedProject)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    BuildRichProject();
    LaterNewDocument later;
    ui.QueueAnswer(IDYES);
    ModalDriver driver;
    driver.Then<CNewProjectPropertySheet>([](CNewProjectPropertySheet& wizard)
                                          { WizardUser(wizard).Press(IDCANCEL); });

    EXPECT_TRUE(later.doc.OnNewDocument());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Starting a new project will clear the current one. Continue?");
    EXPECT_EQ(ui.Messages()[0].nType, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(g_projectSettings.m_bProjectOpen, 0);
    EXPECT_EQ(g_projectSettings.m_nNbAssays, 0);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 0);
    EXPECT_EQ(g_correlationSettings.m_nNbCorrelations, 0);
    EXPECT_EQ(g_krigeSettings.m_bSettingsDefined, 0);
    EXPECT_FALSE(later.doc.IsModified());
}

TEST(ProjectLifecycle, NewOnADefinedProjectAnsweredNoKeepsEverything)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    BuildRichProject();
    const std::vector<BYTE> image = ProjectImage();
    LaterNewDocument later;
    later.doc.SetModifiedFlag(TRUE);
    ui.QueueAnswer(IDNO);
    bool bWizardShown = false;
    ModalDriver driver;
    driver.Then<CNewProjectPropertySheet>([&](CNewProjectPropertySheet& wizard)
                                          { bWizardShown = true, WizardUser(wizard).Press(IDCANCEL); });

    EXPECT_TRUE(later.doc.OnNewDocument());
    EXPECT_FALSE(bWizardShown);
    EXPECT_EQ(ProjectImage(), image);
    EXPECT_TRUE(later.doc.IsModified());
}

TEST(ProjectLifecycle, StartUpNewDocumentKeepsTheBuiltRecordsAndShowsNoWizard)
{
    const std::vector<BYTE> image = ProjectImage();
    CVeltrixDoc doc;
    bool bWizardShown = false;
    ModalDriver driver;
    driver.Then<CNewProjectPropertySheet>([&](CNewProjectPropertySheet& wizard)
                                          { bWizardShown = true, WizardUser(wizard).Press(IDCANCEL); });

    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(bWizardShown);
    EXPECT_EQ(doc.m_bFirstNewDocument, 0);
    EXPECT_EQ(ProjectImage(), image);
}

TEST(ProjectLifecycle, ThreeDProjectAfterAGradeThicknessOneNamesItsColumnZCoordinate)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    LaterNewDocument later;
    ModalDriver first;
    first.Then<CNewProjectPropertySheet>([](CNewProjectPropertySheet& wizard)
                                         { WizardUser(wizard).Define({"Au"}, IDC_INPUT_THICKNESS); });
    ASSERT_TRUE(later.doc.OnNewDocument());
    ASSERT_EQ(g_compositeSet.m_aColumnNames[3], "Thickness");

    ui.QueueAnswer(IDYES);
    ModalDriver second;
    second.Then<CNewProjectPropertySheet>([](CNewProjectPropertySheet& wizard)
                                          { WizardUser(wizard).Define({"Au"}, IDC_INPUT_3D); });
    ASSERT_TRUE(later.doc.OnNewDocument());
    EXPECT_EQ(g_compositeSet.m_aColumnNames[3], "Z Coordinate");
    EXPECT_EQ(g_compositeSet.m_aColumnDisplayNames[3], "Z Coordinate");
}
