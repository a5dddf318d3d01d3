#include "dialogs/estimation/CKrigingPropertySheet.h"

#include "KrigingSheetUser.h"
#include "data/BlockModel.h"
#include "data/CParamsRotation.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "dialogs/estimation/CFormatInputDialog.h"
#include "kriging/BlockModelDerivation.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ScriptedRotationParamsDialog.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

namespace
{
using KrigingPage = CKrigeKrigingPage;
using Variable = CKrigeVariablePage;

// Blocks of 10, 10 and -5 up to block 49 at X 500, searched within 25, 25 and 5.
void UseExampleGrid()
{
    KrigeSettings& s = g_krigeSettings;
    s.m_dBlockSizeX = 10.0;
    s.m_dBlockSizeY = 10.0;
    s.m_dBlockSizeZ = -5.0;
    s.m_dMaxX = 500.0;
    s.m_dMaxY = 200.0;
    s.m_dMaxZ = -50.0;
    s.m_nMaxIX = 49;
    s.m_nMaxIY = 19;
    s.m_nMaxIZ = 9;
    s.m_dOriginX = 10.0;
    s.m_dMinX = 100.0;
    s.m_searchEllipsoid.m_dMajorRange = 25.0;
    s.m_searchEllipsoid.m_dIntermediateRange = 25.0;
    s.m_searchEllipsoid.m_dMinorRange = 5.0;
}

std::vector<BYTE> SettingsBytes(KrigeSettings& settings)
{
    return StoredBytes([&](CArchive& ar) { settings.Serialize(ar, kCurrentDocumentVersion); });
}

std::vector<BYTE> BlockModelBytes()
{
    return StoredBytes([](CArchive& ar) { g_blockModel.Serialize(ar); });
}

constexpr const char* kDigText = "1 100.00   200.00    10.00\n2 110.00   210.00    10.00\n";
} // namespace

TEST(KrigingSheet, OkStoresTheCopyAndDerivesTheBlockModelWhileCancelKeepsAllButTheAssayCount)
{
    for (int nButton : {IDOK, IDCANCEL})
    {
        ResetTestGlobals();
        UseAssays({"Cu", "Au", "Ag"});
        UseExampleGrid();
        g_krigeSettings.m_nNumVariables = 1;
        KrigeSettings expectedOnCancel = g_krigeSettings;
        expectedOnCancel.m_nNumVariables = 3;
        const std::vector<BYTE> modelBefore = BlockModelBytes();

        const bool bChanged = RunKrigingSheet(
            [&](CKrigingPropertySheet& sheet, KrigingSheetUser& user)
            {
                user.Click(KrigingPage::IDC_INDICATOR_RADIO);
                ASSERT_TRUE(user.ShowPage(sheet.m_variablePage));
                user.Press(nButton);
            });

        EXPECT_EQ(bChanged, nButton == IDOK);
        EXPECT_EQ(g_krigeSettings.m_nNumVariables, 3);
        if (nButton == IDCANCEL)
        {
            EXPECT_EQ(SettingsBytes(g_krigeSettings), SettingsBytes(expectedOnCancel));
            EXPECT_EQ(BlockModelBytes(), modelBefore);
            continue;
        }
        EXPECT_EQ(g_krigeSettings.m_nKrigingType, KrigeSettings::Indicator);
        EXPECT_EQ(g_krigeSettings.m_bSettingsDefined, 1);
        EXPECT_DOUBLE_EQ(g_krigeSettings.m_searchEllipsoid.m_dHalfExtentX, 25.0);
        EXPECT_DOUBLE_EQ(g_blockModel.m_dMaxCentreX, 540.0);
        EXPECT_EQ(g_blockModel.m_nMaxIndexX, 53);
        EXPECT_DOUBLE_EQ(g_blockModel.m_dMaxCentreZ, -60.0);
        EXPECT_EQ(g_blockModel.m_dMinCentreX, 10.0); // the origin, though the area starts at 100
        EXPECT_EQ(g_blockModel.m_nMinIndexX, 0);
        EXPECT_EQ(g_krigeSettings.m_anGrownMaxIndex[0], 53);
    }
}

TEST(KrigingSheet, OkWithoutVisitingAPageStoresTheSameSettingsAndDefinesThem)
{
    UseAssays({"Cu"});
    UseExampleGrid();
    g_krigeSettings.m_nKrigingType = KrigeSettings::Lognormal;
    g_krigeSettings.m_nVariable2 = -1;
    g_krigeSettings.m_nNumVariables = 1;
    KrigeSettings expected = g_krigeSettings;

    EXPECT_TRUE(RunKrigingSheet([](CKrigingPropertySheet&, KrigingSheetUser& user) { user.Press(IDOK); }));

    // The kriging page was shown, left and stored as it found the copy.
    expected.m_bSettingsDefined = 1;
    BlockModel model;
    DeriveBlockModel(expected, model, g_projectSettings.m_nInputDataType);
    EXPECT_EQ(SettingsBytes(g_krigeSettings), SettingsBytes(expected));
}

TEST(KrigingSheet, DigRotationEditedOnTheVariablePageReachesTheEnvelopeSetOnlyOnOk)
{
    for (int nButton : {IDOK, IDCANCEL})
    {
        ResetTestGlobals();
        UseAssays({"Cu"});
        TempDir dir;
        g_krigeSettings.m_nSampleScreeningType = KrigeSettings::ScreenDigFile;
        g_krigeSettings.m_strDIGFile = dir.Write("zone.dig", kDigText);
        g_envelopeSet.m_digRotation.SetAngles(10.0, 0.0, 0.0);
        ScriptedRotationParamsDialog& rotations = ScriptedRotationParamsDialog::Installed();
        CDialogRotationParams edited;
        edited.m_dTheta = 45.0;
        edited.m_dCentreX = 1000.0;
        rotations.QueueOK(edited);

        ModalDriver driver;
        driver
            .Then<CKrigingPropertySheet>(
                [](CKrigingPropertySheet& sheet)
                {
                    KrigingSheetUser user(sheet);
                    ASSERT_TRUE(user.ShowPage(sheet.m_variablePage));
                    ASSERT_TRUE(user.IsEnabled(Variable::IDC_FORMATDIG_BUTTON));
                    user.ClickAfterStep(Variable::IDC_FORMATDIG_BUTTON);
                })
            .Then<CFormatInputDialog>(
                [](CFormatInputDialog& layout)
                {
                    qobject_cast<QCheckBox*>(layout.GetDlgItem(CFormatInputDialog::IDC_ROTATE_CHECK))
                        ->setChecked(true);
                    layout.findChild<QPushButton*>(ControlName(IDOK))->click();
                })
            .Then<CKrigingPropertySheet>(
                [nButton](CKrigingPropertySheet& sheet)
                {
                    EXPECT_EQ(sheet.m_digRotation.GetTheta(), 45.0);
                    KrigingSheetUser(sheet).Press(nButton);
                });
        EXPECT_EQ(RunKrigingSettingsSheet(), nButton == IDOK);
        EXPECT_TRUE(driver.AllStepsRan());

        ASSERT_EQ(rotations.Shown().size(), 1u);
        EXPECT_EQ(rotations.Shown()[0].m_dTheta, 10.0);
        EXPECT_EQ(g_envelopeSet.m_digRotation.GetTheta(), nButton == IDOK ? 45.0 : 10.0);
        EXPECT_EQ(g_envelopeSet.m_digRotation.GetCentre().m_dX, nButton == IDOK ? 1000.0 : 0.0);
    }
}

TEST(KrigingSheet, VariogramsPageOffersTheThreeModelsOfStoredCokrigingSettingsOnly)
{
    for (int nType : {KrigeSettings::Cokriging, KrigeSettings::Ordinary})
    {
        ResetTestGlobals();
        UseAssays({"Cu", "Au"});
        g_krigeSettings.m_nKrigingType = nType;
        bool bSecondModelOffered = false;
        RunKrigingSheet(
            [&](CKrigingPropertySheet& sheet, KrigingSheetUser& user)
            {
                ASSERT_TRUE(user.ShowPage(sheet.m_variogramsPage));
                bSecondModelOffered = !user.Find(CVariogramsPage::IDC_VARIOGRAM_2).isHidden();
                user.Press(IDCANCEL);
            });
        EXPECT_EQ(bSecondModelOffered, nType == KrigeSettings::Cokriging) << nType;
    }
}

TEST(KrigingSheet, OkRefusesAGridWhoseBlockModelTheProgramCouldNotOpenAgain)
{
    struct Case
    {
        const char* pszName;
        LONG nMaxIX, nMaxIY;
        double dSearchRange;
        bool bTaken;
    };
    const Case cases[] = {
        {"the example grid", 49, 19, 25.0, true},
        {"4000 x 4000 blocks: 16,000,000 alone, over 2^24 with the border", 3999, 3999, 25.0, false},
        {"a grid that fits, bordered by a search wider than the limit", 49, 19, 1.0e9, false},
    };
    for (const Case& c : cases)
    {
        ResetTestGlobals();
        UseAssays({"Cu"});
        UseExampleGrid();
        g_krigeSettings.m_nMaxIX = c.nMaxIX;
        g_krigeSettings.m_nMaxIY = c.nMaxIY;
        g_krigeSettings.m_searchEllipsoid.m_dMajorRange = c.dSearchRange;
        g_krigeSettings.m_searchEllipsoid.m_dIntermediateRange = c.dSearchRange;
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        bool bStayed = false;
        const bool bChanged = RunKrigingSheet(
            [&](CKrigingPropertySheet& sheet, KrigingSheetUser& user)
            {
                user.Press(IDOK);
                bStayed = sheet.isVisible();
                if (bStayed)
                    user.Press(IDCANCEL);
            });
        EXPECT_EQ(bChanged, c.bTaken) << c.pszName;
        EXPECT_EQ(bStayed, !c.bTaken) << c.pszName;
        EXPECT_EQ(ui.Messages().size(), c.bTaken ? 0u : 1u) << c.pszName;
        if (c.bTaken)
        {
            // What OK stored is what a saved project loads again.
            const std::vector<BYTE> bytes = BlockModelBytes();
            BlockModel loaded;
            EXPECT_NO_THROW(LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); })) << c.pszName;
            KrigeSettings settings;
            const std::vector<BYTE> settingsBytes = SettingsBytes(g_krigeSettings);
            EXPECT_NO_THROW(LoadAll(settingsBytes,
                                    [&](CArchive& ar) { settings.Serialize(ar, kCurrentDocumentVersion); }))
                << c.pszName;
        }
        else
        {
            EXPECT_FALSE(g_krigeSettings.m_bSettingsDefined) << c.pszName;
        }
    }
}

// A 2-D project's grid is taken by the size of its plane, whatever its Z block
// size; a 3-D grid keeps the border along Z. OK warns, once the grid is taken,
// when its block indices do not fit the output layout's index columns.
TEST(KrigingSheet, A2DGridIsTakenByItsPlaneAndIndicesWiderThanTheirColumnsAreWarnedOf)
{
    const char* const kWarning =
        "The block indices of this grid reach 1000, wider than the index columns of the output block file: "
        "they would be written as asterisks.\nThe columns are widened with Format ... on the Output page.";
    struct Case
    {
        const char* pszName;
        int nInputDataType;
        double dBlockSizeZ;
        LONG nMaxIndex; // along X and Y
        LONG nIndexWidth;
        bool bTaken;
        const char* pszMessage; // the beginning of the one message shown; none when null
    };
    const Case cases[] = {
        {"2-D, 1000 x 1000 blocks, Z size 1", kInputData2D, 1.0, 999, 3, true, kWarning},
        {"2-D, 1000 x 1000 blocks, Z size 0.5", kInputData2D, 0.5, 999, 3, true, kWarning},
        {"2-D, 1000 x 1000 blocks, columns of 4", kInputData2D, 1.0, 999, 4, true, nullptr},
        {"2-D, 999 x 999 blocks", kInputData2D, 1.0, 998, 3, true, nullptr},
        // 1041 x 1041 x 52 blocks with the border along Z.
        {"3-D, 1000 x 1000 blocks, Z size 1", kInputData3D, 1.0, 999, 3, false,
         "The block model, with a border as wide as the search ellipsoid, would hold more than 16777216 "
         "blocks or 1048576 rows of blocks."},
        // 1041 x 1041 x 7.
        {"3-D, 1000 x 1000 blocks, Z size 10", kInputData3D, 10.0, 999, 3, true, kWarning},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        ResetTestGlobals();
        UseAssays({"Cu"});
        g_projectSettings.m_nInputDataType = c.nInputDataType;
        KrigeSettings& s = g_krigeSettings;
        s.m_dOriginX = s.m_dOriginY = s.m_dOriginZ = 0.0;
        s.m_dBlockSizeX = s.m_dBlockSizeY = 5.0;
        s.m_dBlockSizeZ = c.dBlockSizeZ;
        s.m_nMinIX = s.m_nMinIY = s.m_nMinIZ = 0;
        s.m_nMaxIX = s.m_nMaxIY = c.nMaxIndex;
        s.m_nMaxIZ = 0;
        s.m_dMinX = s.m_dMinY = s.m_dMinZ = s.m_dMaxZ = 0.0;
        s.m_dMaxX = s.m_dMaxY = 5.0 * c.nMaxIndex;
        s.m_searchEllipsoid.m_dMajorRange = s.m_searchEllipsoid.m_dIntermediateRange = 200.0;
        s.m_searchEllipsoid.m_dMinorRange = 50.0;
        for (int nRow = BlockModel::LAYOUT_IX; nRow <= BlockModel::LAYOUT_IZ; ++nRow)
        {
            s.m_outputLayout.m_anPositions[nRow] = 1 + nRow * c.nIndexWidth;
            s.m_outputLayout.m_anLengths[nRow] = c.nIndexWidth;
        }
        const ColumnLayout layoutBefore = s.m_outputLayout;
        ScriptedInteraction& ui = ScriptedInteraction::Installed();

        const bool bChanged = RunKrigingSheet(
            [](CKrigingPropertySheet& sheet, KrigingSheetUser& user)
            {
                user.Press(IDOK);
                if (sheet.isVisible())
                    user.Press(IDCANCEL);
            });

        EXPECT_EQ(bChanged, c.bTaken);
        ASSERT_EQ(ui.Messages().size(), c.pszMessage ? 1u : 0u);
        if (c.pszMessage)
        {
            EXPECT_TRUE(ui.Messages()[0].strText.str().starts_with(c.pszMessage))
                << ui.Messages()[0].strText.str();
        }
        if (!c.bTaken)
            continue;
        EXPECT_EQ(g_blockModel.m_nMaxIndexX, c.nMaxIndex + 41);
        EXPECT_EQ(g_blockModel.m_nMaxIndexZ, c.nInputDataType == kInputData2D ? 0 : 6);
        // The warning leaves the layout as the user set it.
        EXPECT_EQ(g_krigeSettings.m_outputLayout, layoutBefore);
    }
}
