#include "dialogs/estimation/CKrigeBlockGridPage.h"

#include "KrigingSheetUser.h"
#include "platform/core/MessageBox.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

namespace
{
using enum CKrigeBlockGridPage::ControlID;

// The sheet with the block grid page, on settings whose X grid starts at 100
// with blocks of 10 and whose Z grid numbers its benches down from 500.
struct BlockGridSheet
{
    BlockGridSheet()
    {
        KrigeSettings& settings = sheet.m_settings;
        settings.m_dOriginX = 100.0;
        settings.m_dBlockSizeX = 10.0;
        settings.m_dMinX = settings.m_dMaxX = 100.0;
        settings.m_nMinIX = settings.m_nMaxIX = 0;
        settings.m_dOriginZ = 500.0;
        settings.m_dBlockSizeZ = -10.0;
        settings.m_dMinZ = settings.m_dMaxZ = 500.0;
        settings.m_nMinIZ = settings.m_nMaxIZ = 0;
        sheet.SetActivePage(&page);
    }
    CKrigingPropertySheet sheet;
    CKrigeBlockGridPage& page = sheet.m_blockGridPage;
};
} // namespace

TEST(KrigeBlockGridPage, LeavingACoordinateGivesItsIndexAndLeavingAnIndexItsCoordinates)
{
    BlockGridSheet fixture;
    QString startIndexX, endIndexX, endX, startX, startIndexZ, endIndexZ;
    const INT_PTR nResult = RunKrigingSheet(fixture.sheet,
                                            [&](KrigingSheetUser& user)
                                            {
                                                user.TypeAndLeave(IDC_START_COORDX, "125");
                                                startIndexX = user.Text(IDC_START_INDEXX);
                                                user.TypeAndLeave(IDC_END_COORDX, "200");
                                                endIndexX = user.Text(IDC_END_INDEXX);
                                                user.TypeAndLeave(IDC_END_INDEXX, "5");
                                                endX = user.Text(IDC_END_COORDX);
                                                startX = user.Text(IDC_START_COORDX);
                                                user.TypeAndLeave(IDC_START_COORDZ, "480");
                                                startIndexZ = user.Text(IDC_START_INDEXZ);
                                                user.TypeAndLeave(IDC_END_COORDZ, "455");
                                                endIndexZ = user.Text(IDC_END_INDEXZ);
                                                user.Press(IDOK);
                                            });
    ASSERT_EQ(nResult, IDOK);
    // ceil((125 - 100) / 10) + 1 and ceil((200 - 100) / 10) + 1.
    EXPECT_EQ(startIndexX, "4");
    EXPECT_EQ(endIndexX, "11");
    // 100 + (5 - 1) x 10; the starting coordinate goes onto its block's centre, 100 + 3 x 10.
    EXPECT_EQ(endX, "140");
    EXPECT_EQ(startX, "130");
    // Downwards: floor((480 - 500) / -10) + 1 and floor((455 - 500) / -10) + 1.
    EXPECT_EQ(startIndexZ, "3");
    EXPECT_EQ(endIndexZ, "5");

    const KrigeSettings& s = fixture.sheet.m_settings;
    EXPECT_EQ(s.m_dMinX, 130.0);
    EXPECT_EQ(s.m_dMaxX, 140.0);
    EXPECT_EQ(s.m_nMinIX, 3);
    EXPECT_EQ(s.m_nMaxIX, 4);
    // The coordinates typed are not moved onto block centres.
    EXPECT_EQ(s.m_dMinZ, 480.0);
    EXPECT_EQ(s.m_dMaxZ, 455.0);
    EXPECT_EQ(s.m_nMinIZ, 2);
    EXPECT_EQ(s.m_nMaxIZ, 4);
}

TEST(KrigeBlockGridPage, AStartBeforeTheOriginMovesToItWhenTheOriginEditIsLeft)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    BlockGridSheet fixture;
    QString startXAfterCoordinate, startIndexXAfterCoordinate, startX, startIndexX, startZ, startIndexZ;
    const INT_PTR nResult = RunKrigingSheet(fixture.sheet,
                                            [&](KrigingSheetUser& user)
                                            {
                                                user.TypeAndLeave(IDC_START_COORDX, "50");
                                                startXAfterCoordinate = user.Text(IDC_START_COORDX);
                                                startIndexXAfterCoordinate = user.Text(IDC_START_INDEXX);
                                                user.TypeAndLeave(IDC_BLOCK_ORIGINX, "100");
                                                startX = user.Text(IDC_START_COORDX);
                                                startIndexX = user.Text(IDC_START_INDEXX);
                                                // Above the origin is before it on a downward Z.
                                                user.TypeAndLeave(IDC_START_COORDZ, "530");
                                                user.TypeAndLeave(IDC_BLOCK_ORIGINZ, "500");
                                                startZ = user.Text(IDC_START_COORDZ);
                                                startIndexZ = user.Text(IDC_START_INDEXZ);
                                                user.Press(IDOK);
                                            });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(startXAfterCoordinate, "50");
    // ceil((50 - 100) / 10) + 1: the index that the origin rule then mends.
    EXPECT_EQ(startIndexXAfterCoordinate, "-4");
    EXPECT_EQ(startX, "100");
    EXPECT_EQ(startIndexX, "1");
    EXPECT_EQ(startZ, "500");
    EXPECT_EQ(startIndexZ, "1");
    // The index before the origin was refused when the controls were read.
    ASSERT_GE(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter an integer between 1 and 1000000.");
    EXPECT_EQ(fixture.sheet.m_settings.m_dMinX, 100.0);
    EXPECT_EQ(fixture.sheet.m_settings.m_nMinIX, 0);
}

TEST(KrigeBlockGridPage, ABlockSizeOutOfRangeOrAZSizeNearZeroKeepsThePageAndDerivesNothing)
{
    struct Case
    {
        int nID;
        const char* pszSize;
        const char* pszMessage;
        const char* pszMended;
    };
    const char* const kNearZero = "Please enter a number between -10000 and -0.01 or between 0.01 and 1e+37.";
    const Case cases[] = {
        {IDC_BLOCK_SIZEZ, "0", kNearZero, "-5"},
        {IDC_BLOCK_SIZEZ, "-0.005", kNearZero, "-5"},
        {IDC_BLOCK_SIZEZ, "0.0099", kNearZero, "-5"},
        {IDC_BLOCK_SIZEZ, "-20000", "Please enter a number between -10000 and 1e+37.", "-5"},
        {IDC_BLOCK_SIZEX, "0.001", "Please enter a number between 0.01 and 1e+37.", "5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszSize);
        ScriptedInteraction& ui = ScriptedInteraction::Install();
        BlockGridSheet fixture;
        bool bStayed = false;
        QString startIndexZ, startIndexX;
        const INT_PTR nResult = RunKrigingSheet(fixture.sheet,
                                                [&](KrigingSheetUser& user)
                                                {
                                                    user.Type(IDC_START_COORDZ, "470");
                                                    user.Type(IDC_START_COORDX, "150");
                                                    user.TypeAndLeave(c.nID, c.pszSize);
                                                    startIndexZ = user.Text(IDC_START_INDEXZ);
                                                    startIndexX = user.Text(IDC_START_INDEXX);
                                                    user.Press(IDOK);
                                                    bStayed = user.Stayed(fixture.page);
                                                    user.TypeAndLeave(c.nID, c.pszMended);
                                                    user.Press(IDOK);
                                                });
        ASSERT_EQ(nResult, IDOK);
        EXPECT_TRUE(bStayed);
        EXPECT_EQ(startIndexZ, "1");
        EXPECT_EQ(startIndexX, "1");
        ASSERT_EQ(ui.Messages().size(), 2u);
        EXPECT_EQ(ui.Messages()[0].strText, c.pszMessage);
        EXPECT_EQ(ui.Messages()[1].strText, c.pszMessage);
        // Mended, the size derives the indices: floor((470 - 500) / -5) + 1 downwards,
        // or ceil((150 - 100) / 5) + 1 along X.
        const KrigeSettings& s = fixture.sheet.m_settings;
        if (c.nID == IDC_BLOCK_SIZEZ)
            EXPECT_EQ(s.m_nMinIZ + 1, 7);
        else
            EXPECT_EQ(s.m_nMinIX + 1, 11);
    }
}
