#include "dialogs/estimation/CKrigeGeneralPage.h"

#include "KrigingSheetUser.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

namespace
{
using Page = CKrigeGeneralPage;

// The kriging sheet with the logging page added last and shown first.
void RunWithLoggingPage(KrigeSettings& stored, const std::function<void(Page&, KrigingSheetUser&)>& act)
{
    CKrigingPropertySheet sheet;
    sheet.m_settings.m_nSamplePrintingLevel = 1;
    sheet.m_settings.m_nBlockPrinting = 2;
    sheet.m_settings.m_nDebugLevel = 3;
    sheet.m_settings.m_strTitle = "stored title";
    sheet.m_settings.m_strLogFile = "stored.log";
    Page page;
    page.AddTo(sheet);
    sheet.SetActivePage(&page);
    ModalDriver driver;
    driver.Then<CKrigingPropertySheet>(
        [&](CKrigingPropertySheet& shown)
        {
            KrigingSheetUser user(shown);
            act(page, user);
            EXPECT_TRUE(user.ShowPage(shown.m_krigingPage));
            user.Press(IDCANCEL);
        });
    sheet.DoModal();
    EXPECT_TRUE(driver.AllStepsRan());
    stored = sheet.m_settings;
}
} // namespace

TEST(KrigingLoggingPage, LeavingStoresTheThreeLevelsAndNothingElse)
{
    int anShown[3] = {};
    KrigeSettings stored;
    RunWithLoggingPage(stored,
                       [&](Page&, KrigingSheetUser& user)
                       {
                           anShown[0] = user.Selected(Page::IDC_SAMPLE_PRINTING_COMBO);
                           anShown[1] = user.Selected(Page::IDC_BLOCK_PRINTING_COMBO);
                           anShown[2] = user.Selected(Page::IDC_DEBUG_LEVEL_COMBO);
                           user.Select(Page::IDC_SAMPLE_PRINTING_COMBO, 2);
                           user.Select(Page::IDC_BLOCK_PRINTING_COMBO, 0);
                           user.Select(Page::IDC_DEBUG_LEVEL_COMBO, 1);
                           user.Find<QPlainTextEdit>(Page::IDC_TITLE_EDIT).setPlainText("new\ntitle");
                           user.Type(Page::IDC_LOG_FILENAME_EDIT, "other.log");
                       });
    EXPECT_EQ(anShown[0], 1);
    EXPECT_EQ(anShown[1], 2);
    EXPECT_EQ(anShown[2], 3);
    EXPECT_EQ(stored.m_nSamplePrintingLevel, 2);
    EXPECT_EQ(stored.m_nBlockPrinting, 0);
    EXPECT_EQ(stored.m_nDebugLevel, 1);
    EXPECT_EQ(stored.m_strTitle, "stored title");
    EXPECT_EQ(stored.m_strLogFile, "stored.log");
}

TEST(KrigingLoggingPage, BrowseTestsTheLogWithoutEmptyingItAndKeepsTheNameInThePage)
{
    TempDir dir;
    const CString strLog = dir.Write("kriging.txt", "earlier run\n");
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueFileName(strLog);
    ui.QueueFileName(CString(dir.Path().string())); // a folder cannot be written as a file
    CString strAfterFirst, strAfterSecond;
    KrigeSettings stored;
    RunWithLoggingPage(stored,
                       [&](Page& page, KrigingSheetUser& user)
                       {
                           user.Click(Page::IDC_BROWSE_BUTTON);
                           strAfterFirst = page.m_strLogFile;
                           user.Click(Page::IDC_BROWSE_BUTTON);
                           strAfterSecond = page.m_strLogFile;
                       });
    EXPECT_EQ(strAfterFirst, strLog);
    EXPECT_EQ(TempDir::Read(strLog), "earlier run\n");
    EXPECT_EQ(strAfterSecond, "");
    ASSERT_EQ(ui.Messages().size(), 1u);
    CString strExpected;
    strExpected.Format("Error Opening File %s", dir.Path().string().c_str());
    EXPECT_EQ(ui.Messages()[0].strText, strExpected);
    EXPECT_EQ(ui.Messages()[0].nType, static_cast<UINT>(MB_ICONEXCLAMATION));
    ASSERT_EQ(ui.FileDialogs().size(), 2u);
    EXPECT_EQ(ui.FileDialogs()[0].request.strTitle, "Open Log File");
    EXPECT_EQ(ui.FileDialogs()[0].request.strFilter, "Log Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    EXPECT_EQ(stored.m_strLogFile, "stored.log");
}
