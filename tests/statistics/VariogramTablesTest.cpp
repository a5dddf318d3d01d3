// The end of the variogram run for each assay: the analysis log of a small run
// against a golden file, and the graph extents over every direction.
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "support/TempDir.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/VariogramTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
std::string Golden(const char* pszName)
{
    return TempDir::Read(CString(std::string(VELTRIX_FIXTURES) + "/variograms/" + pszName));
}
} // namespace

// Two assays (the second with no kind selected, the first one composite out of
// its limits), two directions, logging "Low" with the selected samples.
TEST(VariogramLog, ASmallRunWritesTheSelectionAndOneTablePerAssayAndDirection)
{
    TempDir dir;
    AddTestAssays(g_projectSettings, 2);
    g_projectSettings.m_aAssays[0].m_dVarioMaxValue = 10.0;
    g_projectSettings.m_aAssays[0].m_bLogVariogram = 1;
    g_projectSettings.m_aAssays[1].m_bAbsoluteVariogram = 0;
    g_projectSettings.m_strLogFile = dir.File("analysis.log");
    g_projectSettings.m_nDataLoggingLevel = 1;
    g_projectSettings.m_nSamplePrintingLevel = 1;
    g_compositeSet.m_aColumnNames.SetSize(CompositeSet::kFixedColumns);
    g_compositeSet.m_aColumnNames.Add("AU");
    g_compositeSet.m_aColumnNames.Add("AG");
    const double values[] = {1.0, 3.0, 2.0, 6.0, 40.0};
    for (int i = 0; i < 5; ++i)
        AddTestComposite(g_compositeSet, "DH-1", 100.0, 200.0 + i, 50.0 - i, {values[i], 10.0 * i});
    AddTestDirection(g_projectSettings, "North", 3, 0.0, 0.0, 20.0, 1.5);
    AddTestDirection(g_projectSettings, "Plunge 45", 2, 0.0, -45.0, 20.0, 1.5);

    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    EXPECT_EQ(TempDir::Read(g_projectSettings.m_strLogFile), Golden("small-run.log"));
}

TEST(VariogramGraphExtents, EveryKindTakesTheLongestDirectionAndItsLargestValue)
{
    AddTestAssays(g_projectSettings, 1);
    OpenDataLimits(g_projectSettings);
    g_projectSettings.m_aAssays[0].m_bLogVariogram = 1;
    const double values[] = {1.0, 3.0, 2.0, 6.0};
    for (int i = 0; i < 4; ++i)
        AddTestComposite(g_compositeSet, "P", 0.0, 10.0 * i, 0.0, {values[i]});
    const double totals[] = {100.0, 250.0, 80.0, 200.0};
    for (double dTotal : totals)
        AddTestDirection(g_projectSettings, "N", 10, 0.0, 0.0, 10.0, dTotal / 10.0);

    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    const AssayInfo& assay = g_projectSettings.m_aAssays[0];
    for (int s = 0; s < kVarioGraphSlots; ++s)
    {
        EXPECT_EQ(assay.m_dVarioGraphMaxX[s], 250.0) << s;
        EXPECT_EQ(assay.m_dVarioGraphMinX[s], 0.0) << s;
        EXPECT_EQ(assay.m_dVarioGraphMinY[s], 0.0) << s;
    }
    // The largest lag value of the absolute kind: 1 and 6, thirty apart, in the
    // direction of lag 8 (its lag 3), (6 - 1)^2 / 2.
    EXPECT_EQ(assay.m_dVarioGraphMaxY[kVarioGraphAbsolute], 12.5);
    EXPECT_DOUBLE_EQ(assay.m_dVarioGraphMaxY[kVarioGraphLogarithmic], std::log(6.0) * std::log(6.0) / 2.0);
    EXPECT_EQ(assay.m_dVarioGraphMaxY[kVarioGraphRelative], 0.0);
}
