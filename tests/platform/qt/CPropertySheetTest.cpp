#include "platform/qt/CPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CPropertyPage.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int IDC_VALUE = 1010;
constexpr int IDC_ACTION = 1011;

using Log = std::vector<std::string>;

// A page that logs what the sheet asks of it, with one number of 0 to 10.
class LoggingPage : public CPropertyPage
{
public:
    LoggingPage(Log& log, int nNumber, UINT nIDTemplate = 0)
        : CPropertyPage(nIDTemplate ? nIDTemplate : 200 + nNumber,
                        ("Page " + std::to_string(nNumber)).c_str()),
          m_log(log), m_strName(std::to_string(nNumber))
    {
    }

    int m_nValue = 5;
    int m_nActions = 0;
    DWORD m_dwWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    LRESULT m_nextResult = 0;

    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(GetDlgItem(IDC_VALUE)); }
    QPushButton* Action() const { return qobject_cast<QPushButton*>(GetDlgItem(IDC_ACTION)); }

    BOOL OnSetActive() override
    {
        Note("setactive");
        if (GetSheet()->IsWizard())
            GetSheet()->SetWizardButtons(m_dwWizardButtons);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        Note("killactive");
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { Note("ok"); }
    void OnCancel() override { Note("cancel"); }
    LRESULT OnWizardNext() override
    {
        Note("wizardnext");
        return m_nextResult;
    }
    BOOL OnWizardFinish() override
    {
        Note("wizardfinish");
        return UpdateData(TRUE);
    }

protected:
    void CreateControls() override
    {
        Note("create");
        auto* pLayout = new QVBoxLayout(this);
        pLayout->addWidget(MakeEdit(this, IDC_VALUE));
        QPushButton* pAction = MakeButton(this, IDC_ACTION, "Act");
        connect(pAction, &QPushButton::clicked, this, [this] { ++m_nActions; });
        pLayout->addWidget(pAction);
    }
    BOOL OnInitDialog() override
    {
        Note("init");
        return CPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_VALUE, m_nValue);
        DDV_MinMaxInt(pDX, m_nValue, 0, 10);
    }

private:
    void Note(const char* pszWhat) { m_log.push_back(std::string(pszWhat) + " " + m_strName); }

    Log& m_log;
    std::string m_strName;
};

QTabBar& TabBar(CPropertySheet& sheet)
{
    return *sheet.findChild<QTabBar*>();
}

QPushButton& Button(CPropertySheet& sheet, int nID)
{
    return *sheet.findChild<QPushButton*>(ControlName(nID), Qt::FindDirectChildrenOnly);
}

Log Take(Log& log)
{
    Log taken;
    taken.swap(log);
    return taken;
}
} // namespace

TEST(PropertySheet, PagesAreBuiltAtOpenFilledWhenFirstShownAndRefilledWhenShownAgain)
{
    Log log;
    LoggingPage page0(log, 0), page1(log, 1), page2(log, 2);
    CPropertySheet sheet("Settings");
    for (LoggingPage* pPage : {&page0, &page1, &page2})
        sheet.AddPage(pPage);
    Log atOpen, afterTab, afterReturn;
    bool bPageTwoFilled = true;
    QString shownAgain;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& shown)
        {
            atOpen = Take(log);
            TabBar(shown).setCurrentIndex(1);
            afterTab = Take(log);
            bPageTwoFilled = !page2.Edit()->text().isEmpty();
            page0.m_nValue = 7;
            TabBar(shown).setCurrentIndex(0);
            afterReturn = Take(log);
            shownAgain = page0.Edit()->text();
            Button(shown, IDOK).click();
        });

    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(atOpen, (Log{"create 0", "create 1", "create 2", "init 0", "setactive 0"}));
    EXPECT_EQ(afterTab, (Log{"killactive 0", "init 1", "setactive 1"}));
    EXPECT_FALSE(bPageTwoFilled);
    EXPECT_EQ(afterReturn, (Log{"killactive 1", "setactive 0"}));
    EXPECT_EQ(shownAgain, "7");
    // OK: the shown page is left, then every page ever shown takes the values.
    EXPECT_EQ(log, (Log{"killactive 0", "ok 0", "ok 1"}));
}

TEST(PropertySheet, PageWithARefusedValueCannotBeLeftByTabOrOk)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Log log;
    LoggingPage page0(log, 0), page1(log, 1);
    CPropertySheet sheet("Settings");
    sheet.AddPage(&page0);
    sheet.AddPage(&page1);
    int nTabAfterRefusal = -1;
    QWidget* pShownAfterRefusal = nullptr;
    QWidget* pFocusAfterRefusal = nullptr;
    bool bOpenAfterOk = false;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& shown)
        {
            page0.Edit()->setText("11");
            TabBar(shown).setCurrentIndex(1);
            nTabAfterRefusal = TabBar(shown).currentIndex();
            pShownAfterRefusal = shown.findChild<QStackedWidget*>()->currentWidget();
            pFocusAfterRefusal = shown.focusWidget();
            Button(shown, IDOK).click();
            bOpenAfterOk = shown.isVisible();
            page0.Edit()->setText("10");
            Button(shown, IDOK).click();
        });

    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(nTabAfterRefusal, 0);
    EXPECT_EQ(pShownAfterRefusal, &page0);
    EXPECT_EQ(pFocusAfterRefusal, page0.Edit());
    EXPECT_TRUE(bOpenAfterOk);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter an integer between 0 and 10.");
    EXPECT_EQ(page0.m_nValue, 10);
    EXPECT_TRUE(page1.Edit()->text().isEmpty());
}

TEST(PropertySheet, CancelAndEscapeReadNothingAndTellTheShownPages)
{
    for (bool bEscape : {false, true})
    {
        Log log;
        LoggingPage page0(log, 0), page1(log, 1);
        CPropertySheet sheet("Settings");
        sheet.AddPage(&page0);
        sheet.AddPage(&page1);
        ModalDriver driver;
        driver.Then<CPropertySheet>(
            [&](CPropertySheet& shown)
            {
                page0.Edit()->setText("1");
                if (bEscape)
                    QTest::keyClick(page0.Edit(), Qt::Key_Escape);
                else
                    Button(shown, IDCANCEL).click();
            });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(page0.m_nValue, 5);
    }
}

TEST(PropertySheet, CtrlTabAndCtrlPageKeysStepRoundTheTabsAndARefusingPageKeepsTheFocus)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Log log;
    LoggingPage page0(log, 0), page1(log, 1), page2(log, 2);
    CPropertySheet sheet("Settings");
    for (LoggingPage* pPage : {&page0, &page1, &page2})
        sheet.AddPage(pPage);
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int nShownAfter;
    } steps[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                 {Qt::Key_Tab, Qt::ControlModifier, 2},
                 {Qt::Key_Tab, Qt::ControlModifier, 0},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
                 {Qt::Key_PageUp, Qt::ControlModifier, 1},
                 {Qt::Key_PageDown, Qt::ControlModifier, 2},
                 {Qt::Key_PageDown, Qt::ControlModifier, 0}};
    std::vector<int> shown, tabs;
    int nShownAfterRefusal = -1;
    QWidget* pFocusAfterRefusal = nullptr;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& sheetShown)
        {
            // The keys are the sheet's shortcuts, which only its active window takes.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&sheetShown));
            for (const auto& step : steps)
            {
                QTest::keyClick(static_cast<LoggingPage*>(sheetShown.GetActivePage())->Edit(), step.key,
                                step.modifiers);
                shown.push_back(sheetShown.GetActiveIndex());
                tabs.push_back(TabBar(sheetShown).currentIndex());
            }
            page0.Edit()->setText("11");
            page0.Edit()->setFocus();
            QTest::keyClick(page0.Edit(), Qt::Key_PageDown, Qt::ControlModifier);
            nShownAfterRefusal = sheetShown.GetActiveIndex();
            pFocusAfterRefusal = QApplication::focusWidget();
            page0.Edit()->setText("3");
            Button(sheetShown, IDOK).click();
        });

    EXPECT_EQ(sheet.DoModal(), IDOK);
    const std::vector<int> expected = {1, 2, 0, 2, 1, 2, 0};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(tabs, expected);
    EXPECT_EQ(nShownAfterRefusal, 0);
    EXPECT_EQ(pFocusAfterRefusal, page0.Edit());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter an integer between 0 and 10.");
    EXPECT_EQ(page0.m_nValue, 3);
}

TEST(PropertySheetWizard, CtrlTabLeavesTheWizardsPageAlone)
{
    Log log;
    LoggingPage first(log, 0), second(log, 1);
    CPropertySheet sheet("Project Setup");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.SetWizardMode();
    int nShownAfterKeys = -1;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& shown)
        {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
            QTest::keyClick(first.Edit(), Qt::Key_Tab, Qt::ControlModifier);
            QTest::keyClick(first.Edit(), Qt::Key_PageDown, Qt::ControlModifier);
            nShownAfterKeys = shown.GetActiveIndex();
            Button(shown, IDCANCEL).click();
        });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(nShownAfterKeys, 0);
}

TEST(PropertySheet, EnterPressesThePagesDefaultButtonElseTheSheetsDefault)
{
    Log log;
    LoggingPage page0(log, 0);
    page0.SetDefID(IDC_ACTION);
    LoggingPage page1(log, 1);
    CPropertySheet sheet("Settings");
    sheet.AddPage(&page0);
    sheet.AddPage(&page1);
    int nActionsAfterEnter = 0;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& shown)
        {
            QTest::keyClick(page0.Edit(), Qt::Key_Return);
            nActionsAfterEnter = page0.m_nActions;
            TabBar(shown).setCurrentIndex(1);
            page1.Edit()->setText("3");
            QTest::keyClick(page1.Edit(), Qt::Key_Return);
        });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(nActionsAfterEnter, 1);
    EXPECT_EQ(page1.m_nValue, 3);
}

// Enter on a focused button presses that button, as everywhere on the desktop;
// a page's own button keeps its Enter. After a step the focus rests on a button
// that goes on, never falls on to Cancel. Escape cancels.
TEST(PropertySheetWizard, EnterPressesTheFocusedButtonAndAStepLeavesTheFocusOnTheWayOn)
{
    Log log;
    LoggingPage first(log, 0), second(log, 1), last(log, 2);
    first.m_dwWizardButtons = PSWIZB_NEXT;
    last.m_dwWizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
    CPropertySheet sheet("Project Setup");
    for (LoggingPage* pPage : {&first, &second, &last})
        sheet.AddPage(pPage);
    sheet.SetWizardMode();
    const auto enterOn = [](QPushButton& button)
    {
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Return);
    };
    // The shown page and the name of the focused control after each Enter.
    using Where = std::pair<int, QString>;
    std::vector<Where> whereAfterEnter;
    const auto noteWhere = [&](CPropertySheet& shown)
    {
        const QWidget* pFocus = shown.focusWidget();
        whereAfterEnter.emplace_back(shown.GetActiveIndex(), pFocus ? pFocus->objectName() : QString());
    };
    int nActionsAfterEnter = -1;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& shown)
        {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
            enterOn(Button(shown, ID_WIZNEXT));
            noteWhere(shown);
            enterOn(Button(shown, ID_WIZBACK));
            noteWhere(shown);
            enterOn(Button(shown, ID_WIZNEXT));
            enterOn(Button(shown, ID_WIZNEXT));
            noteWhere(shown);
            enterOn(*last.Action());
            nActionsAfterEnter = last.m_nActions;
            noteWhere(shown);
            enterOn(Button(shown, ID_WIZBACK));
            noteWhere(shown);
            enterOn(Button(shown, IDCANCEL));
        });

    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    const QString next = ControlName(ID_WIZNEXT), back = ControlName(ID_WIZBACK);
    const std::vector<Where> expected = {{1, next},
                                         // Back is greyed on the first page.
                                         {0, next},
                                         // Next became Finish.
                                         {2, ControlName(ID_WIZFINISH)},
                                         {2, ControlName(IDC_ACTION)},
                                         {1, back}};
    EXPECT_EQ(whereAfterEnter, expected);
    EXPECT_EQ(nActionsAfterEnter, 1);
    EXPECT_EQ(log.back(), "cancel 2");

    // Enter on Finish finishes; Enter in a page's edit presses Next, then Finish.
    for (const bool bOnFinish : {true, false})
    {
        ModalDriver again;
        again.Then<CPropertySheet>(
            [&](CPropertySheet& shown)
            {
                ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
                if (bOnFinish)
                {
                    Button(shown, ID_WIZNEXT).click();
                    Button(shown, ID_WIZNEXT).click();
                    enterOn(Button(shown, ID_WIZFINISH));
                    return;
                }
                for (int nPage = 0; nPage < 3; ++nPage)
                {
                    auto* pEdit = static_cast<LoggingPage*>(shown.GetActivePage())->Edit();
                    pEdit->setFocus();
                    QTest::keyClick(pEdit, Qt::Key_Return);
                }
            });
        EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH) << bOnFinish;
        EXPECT_EQ(log.back(), "wizardfinish 2") << bOnFinish;
    }

    // Escape still cancels, wherever the focus is.
    ModalDriver again;
    again.Then<CPropertySheet>(
        [](CPropertySheet& shown)
        {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
            Button(shown, ID_WIZNEXT).setFocus();
            QTest::keyClick(&Button(shown, ID_WIZNEXT), Qt::Key_Escape);
        });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST(PropertySheet, AddingAndRemovingAPageWhileShownKeepsTheShownPage)
{
    Log log;
    LoggingPage page0(log, 0), page1(log, 1), extra(log, 9);
    CPropertySheet sheet("Settings");
    sheet.AddPage(&page0);
    sheet.AddPage(&page1);
    QStringList tabsAfterAdd, tabsAfterRemove;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& shown)
        {
            shown.AddPage(&extra);
            for (int i = 0; i < TabBar(shown).count(); ++i)
                tabsAfterAdd << TabBar(shown).tabText(i);
            shown.RemovePage(&extra);
            for (int i = 0; i < TabBar(shown).count(); ++i)
                tabsAfterRemove << TabBar(shown).tabText(i);
            EXPECT_EQ(shown.GetActivePage(), &page0);
            EXPECT_EQ(TabBar(shown).currentIndex(), 0);
            Button(shown, IDOK).click();
        });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(tabsAfterAdd, (QStringList{"Page 0", "Page 1", "Page 9"}));
    EXPECT_EQ(tabsAfterRemove, (QStringList{"Page 0", "Page 1"}));
    EXPECT_EQ(extra.parent(), nullptr);
}

TEST(PropertySheetWizard, StepsByBackNextAndFinishAsThePagesAllow)
{
    Log log;
    LoggingPage first(log, 0), second(log, 1), last(log, 2);
    first.m_dwWizardButtons = PSWIZB_NEXT;
    last.m_dwWizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
    second.m_nextResult = -1;
    CPropertySheet sheet("Project Setup");
    for (LoggingPage* pPage : {&first, &second, &last})
        sheet.AddPage(pPage);
    sheet.SetWizardMode();
    bool bBackEnabledOnFirst = true, bFinishShownOnFirst = true, bFinishShownOnLast = false,
         bNextShownOnLast = true, bTabsShown = true;
    int nStayed = -1;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& shown)
        {
            bTabsShown = TabBar(shown).isVisible();
            bBackEnabledOnFirst = Button(shown, ID_WIZBACK).isEnabled();
            bFinishShownOnFirst = Button(shown, ID_WIZFINISH).isVisible();
            Button(shown, ID_WIZNEXT).click();
            Button(shown, ID_WIZNEXT).click();
            nStayed = shown.GetActiveIndex();
            second.m_nextResult = 0;
            Button(shown, ID_WIZNEXT).click();
            bFinishShownOnLast = Button(shown, ID_WIZFINISH).isVisible();
            bNextShownOnLast = Button(shown, ID_WIZNEXT).isVisible();
            Button(shown, ID_WIZBACK).click();
            Button(shown, ID_WIZNEXT).click();
            last.Edit()->setText("42");
            Button(shown, ID_WIZFINISH).click();
            last.Edit()->setText("4");
            Button(shown, ID_WIZFINISH).click();
        });

    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_FALSE(bTabsShown);
    EXPECT_FALSE(bBackEnabledOnFirst);
    EXPECT_FALSE(bFinishShownOnFirst);
    EXPECT_EQ(nStayed, 1);
    EXPECT_TRUE(bFinishShownOnLast);
    EXPECT_FALSE(bNextShownOnLast);
    EXPECT_EQ(last.m_nValue, 4);
    const Log expected = {"create 0",      "create 1",     "create 2",     "init 0",      "setactive 0",
                          "wizardnext 0",  "killactive 0", "init 1",       "setactive 1", "wizardnext 1",
                          "wizardnext 1",  "killactive 1", "init 2",       "setactive 2", "killactive 2",
                          "setactive 1",   "wizardnext 1", "killactive 1", "setactive 2", "wizardfinish 2",
                          "wizardfinish 2"};
    EXPECT_EQ(log, expected);
}
