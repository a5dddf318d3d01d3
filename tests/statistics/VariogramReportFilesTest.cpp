#include "statistics/ModelledVariogramReport.h"
#include "statistics/VariogramModFile.h"

#include "support/core/ReportProject.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(VariogramModFile, TwoAssaysThreeDirectionsTenLagsGiveTheGoldenFile)
{
    ProjectSettings settings;
    ReportProject::Fill(settings);
    const CString strText = VariogramModFileText(settings, ReportProject::kTitle, ReportProject::kDate);
    const std::string expected = ReportProject::Fixture("two-assays.mod");
    EXPECT_EQ(strText.str(), expected);
    // 2 header lines, then 3 kinds x 2 assays x 3 directions x (1 + 10 lags).
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 200);
    // The title is cut to 14 signs, a long name to 4 and a short one padded on the left.
    EXPECT_EQ(expected.substr(0, expected.find('\n')), "a-long-project     12-12-2026     12");
    EXPECT_NE(expected.find("\nCopp  Au\n1Copp1     0.000     0.000    22.500\n"), std::string::npos);
}

TEST(VariogramModFile, EveryKindIsWrittenWhateverTheAssaySwitches)
{
    ProjectSettings settings;
    ReportProject::Fill(settings);
    settings.m_aAssays[1].m_bAbsoluteVariogram = settings.m_aAssays[1].m_bLogVariogram =
        settings.m_aAssays[1].m_bRelativeVariogram = 0;
    EXPECT_EQ(VariogramModFileText(settings, ReportProject::kTitle, ReportProject::kDate).str(),
              ReportProject::Fixture("two-assays.mod"));
}

TEST(ModelledVariogramReport, AnEightStructureModelIsReportedWithItsFirstSix)
{
    ProjectSettings settings;
    ReportProject::Fill(settings);
    const CString strText =
        ModelledVariogramReportText(settings, ReportProject::kTitle, ReportProject::kDate);
    EXPECT_EQ(strText.str(), ReportProject::Fixture("eight-component-models.txt"));
    EXPECT_EQ(strText.Find("Exponential(7.5000"), -1);
}

TEST(ModelledVariogramReport, ModelsMissingFromTheProjectWriteNothing)
{
    ProjectSettings settings;
    ReportProject::Fill(settings);
    settings.m_aModelVariograms.SetSize(1);
    settings.m_aModelVariograms[0].SetSize(1);
    const CString strText = ModelledVariogramReportText(settings, "t", "d");
    EXPECT_NE(strText.Find("Copper Gamma = Nugget(0.1250) + "), -1);
    EXPECT_EQ(strText.Find("Au Gamma"), -1);
}
