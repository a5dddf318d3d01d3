#include "dialogs/estimation/CKrigeEllipsoidPage.h"

#include "KrigingSheetUser.h"
#include "platform/core/MessageBox.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

namespace
{
using enum CKrigeEllipsoidPage::ControlID;

struct SearchSheet
{
    SearchSheet() { sheet.SetActivePage(&page); }
    CKrigingPropertySheet sheet;
    CKrigeEllipsoidPage& page = sheet.m_ellipsoidPage;
};
} // namespace

TEST(KrigeEllipsoidPage, TypedValuesReachTheCopyAndRegularSearchDisablesButKeepsTheOctantLimits)
{
    SearchSheet fixture;
    fixture.sheet.m_settings.m_bOctantSearch = 1;
    fixture.sheet.m_settings.m_bLimitSamplesPerHole = 1;
    bool bOctantsOnOpen = false, bOctantsAfterRegular = true, bHoleAfterClear = true;
    const INT_PTR nResult = RunKrigingSheet(
        fixture.sheet,
        [&](KrigingSheetUser& user)
        {
            bOctantsOnOpen = user.IsEnabled(IDC_MINOCTANTS_EDIT) && user.IsEnabled(IDC_MAXPEROCTANT_LABEL);
            const std::pair<int, const char*> typed[] = {{IDC_MAJOR_EDIT, "120"},
                                                         {IDC_INTERMEDIATE_EDIT, "80"},
                                                         {IDC_MINOR_EDIT, "0.0001"},
                                                         {IDC_AZIMUTH_EDIT, "-180"},
                                                         {IDC_DIP_EDIT, "90"},
                                                         {IDC_SPIN_EDIT, "360"},
                                                         {IDC_GLOBALMAXSAMPLES_EDIT, "32"},
                                                         {IDC_GLOBALMINSAMPLES_EDIT, "4"},
                                                         {IDC_MAXPERHOLE_EDIT, "3"},
                                                         {IDC_MINOCTANTS_EDIT, "8"},
                                                         {IDC_MAXPEROCTANT_EDIT, "6"}};
            for (auto [nID, pszText] : typed)
                user.TypeAndLeave(nID, pszText);
            user.Click(IDC_REGULARSEARCH_RADIO);
            bOctantsAfterRegular =
                user.IsEnabled(IDC_MINOCTANTS_EDIT) || user.IsEnabled(IDC_MAXPEROCTANT_EDIT) ||
                user.IsEnabled(IDC_MINOCTANTS_LABEL) || user.IsEnabled(IDC_MAXPEROCTANT_LABEL);
            user.Click(IDC_LIMIT_DRILLHOLE_CHECK);
            bHoleAfterClear = user.IsEnabled(IDC_MAXPERHOLE_EDIT);
            user.Press(IDOK);
        });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_TRUE(bOctantsOnOpen);
    EXPECT_FALSE(bOctantsAfterRegular);
    EXPECT_FALSE(bHoleAfterClear);
    const KrigeSettings& s = fixture.sheet.m_settings;
    const Ellipsoid& e = s.m_searchEllipsoid;
    EXPECT_EQ((std::vector<double>{e.m_dMajorRange, e.m_dIntermediateRange, e.m_dMinorRange, e.m_dAzimuth,
                                   e.m_dDip, e.m_dSpin}),
              (std::vector<double>{120, 80, 0.0001, -180, 90, 360}));
    EXPECT_EQ(
        (std::vector<int>{s.m_nMaxSamples, s.m_nMinSamples, s.m_bLimitSamplesPerHole, s.m_nMaxSamplesPerHole,
                          s.m_bOctantSearch, s.m_nMinOctants, s.m_nMaxSamplesPerOctant}),
        (std::vector<int>{32, 4, 0, 3, 0, 8, 6}));
}

TEST(KrigeEllipsoidPage, AValueOutOfItsRangeIsReportedWhenLeftAndKeepsThePage)
{
    struct Case
    {
        int nID;
        const char* pszText;
        const char* pszMessage;
        size_t nMessages; // the edits with a handler of their own report when left, the others on OK only
    };
    const Case cases[] = {
        {IDC_MAJOR_EDIT, "0", "Please enter a number between 0.0001 and 1e+37.", 2},
        {IDC_MINOR_EDIT, "-3", "Please enter a number between 0.0001 and 1e+37.", 2},
        {IDC_DIP_EDIT, "95", "Please enter a number between -90 and 90.", 2},
        {IDC_AZIMUTH_EDIT, "361", "Please enter a number between -180 and 360.", 2},
        {IDC_GLOBALMINSAMPLES_EDIT, "zero", "Please enter an integer.", 2},
        {IDC_MINOCTANTS_EDIT, "9", "Please enter an integer between 0 and 8.", 1},
        {IDC_MAXPERHOLE_EDIT, "0", "Please enter an integer between 1 and 100000.", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszText);
        ScriptedInteraction& ui = ScriptedInteraction::Install();
        SearchSheet fixture;
        const KrigeSettings before = fixture.sheet.m_settings;
        bool bStayed = false;
        const INT_PTR nResult = RunKrigingSheet(fixture.sheet,
                                                [&](KrigingSheetUser& user)
                                                {
                                                    user.TypeAndLeave(c.nID, c.pszText);
                                                    user.Press(IDOK);
                                                    bStayed = user.Stayed(fixture.page);
                                                    user.Press(IDCANCEL);
                                                });
        ASSERT_EQ(nResult, IDCANCEL);
        EXPECT_TRUE(bStayed);
        ASSERT_EQ(ui.Messages().size(), c.nMessages);
        for (const ScriptedInteraction::MessageRecord& message : ui.Messages())
            EXPECT_EQ(message.strText, c.pszMessage);
        EXPECT_EQ(fixture.sheet.m_settings.m_searchEllipsoid.m_dMajorRange,
                  before.m_searchEllipsoid.m_dMajorRange);
        EXPECT_EQ(fixture.sheet.m_settings.m_nMinOctants, before.m_nMinOctants);
    }
}

TEST(KrigeEllipsoidPage, TheSampleCountLeftLastYieldsToTheOther)
{
    SearchSheet fixture;
    fixture.sheet.m_settings.m_nMinSamples = 10;
    fixture.sheet.m_settings.m_nMaxSamples = 25;
    QString maxAfter, minAfter;
    const INT_PTR nResult = RunKrigingSheet(fixture.sheet,
                                            [&](KrigingSheetUser& user)
                                            {
                                                user.TypeAndLeave(IDC_GLOBALMAXSAMPLES_EDIT, "5");
                                                maxAfter = user.Text(IDC_GLOBALMAXSAMPLES_EDIT);
                                                user.TypeAndLeave(IDC_GLOBALMAXSAMPLES_EDIT, "25");
                                                user.TypeAndLeave(IDC_GLOBALMINSAMPLES_EDIT, "30");
                                                minAfter = user.Text(IDC_GLOBALMINSAMPLES_EDIT);
                                                user.Press(IDOK);
                                            });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(maxAfter, "10");
    EXPECT_EQ(minAfter, "25");
    EXPECT_EQ(fixture.sheet.m_settings.m_nMinSamples, 25);
    EXPECT_EQ(fixture.sheet.m_settings.m_nMaxSamples, 25);
}

TEST(KrigeEllipsoidPage, AStoredSearchTypeOfNeitherKindShowsNoRadioAndTheOctantControls)
{
    SearchSheet fixture;
    fixture.sheet.m_settings.m_bOctantSearch = 5;
    bool bRadioChecked = true, bOctantsEnabled = false;
    const INT_PTR nResult =
        RunKrigingSheet(fixture.sheet,
                        [&](KrigingSheetUser& user)
                        {
                            bRadioChecked = user.Find<QRadioButton>(IDC_REGULARSEARCH_RADIO).isChecked() ||
                                            user.Find<QRadioButton>(IDC_OCTANTSEARCH_RADIO).isChecked();
                            bOctantsEnabled =
                                user.IsEnabled(IDC_MINOCTANTS_EDIT) && user.IsEnabled(IDC_MAXPEROCTANT_EDIT);
                            user.Press(IDCANCEL);
                        });
    ASSERT_EQ(nResult, IDCANCEL);
    EXPECT_FALSE(bRadioChecked);
    EXPECT_TRUE(bOctantsEnabled);
}
