#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Exceptions.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "support/core/CompositeProject.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CompositeStatistics, ClearingSetsEveryLimitFromTheLoadedData)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    CompositeSet& set = g_compositeSet;
    set.m_nNbAssays = 2;
    set.m_aAssayMin.Add(0.5);
    set.m_aAssayMin.Add(-1.0);
    set.m_aAssayMax.Add(2.5);
    set.m_aAssayMax.Add(4.0);
    set.m_dMinX = 1.0;
    set.m_dMinY = 2.0;
    set.m_dMinZ = 3.0;
    set.m_dMaxX = 4.0;
    set.m_dMaxY = 5.0;
    set.m_dMaxZ = 6.0;
    ProjectSettings& ps = g_projectSettings;
    ps.m_bVariogramsCalculated = ps.m_bHistogramsCalculated = ps.m_bScattergramsCalculated = 1;

    set.clearStatisticalData(g_projectSettings, g_histogramSettings, g_correlationSettings);

    EXPECT_EQ(ps.m_bVariogramsCalculated, 0);
    EXPECT_EQ(ps.m_bHistogramsCalculated, 0);
    EXPECT_EQ(ps.m_bScattergramsCalculated, 0);
    EXPECT_EQ(ps.m_aAssayMinLimits[0], 0.5);
    EXPECT_EQ(ps.m_aAssayMinLimits[1], -1.0);
    EXPECT_EQ(ps.m_aAssayMaxLimits[0], 2.5);
    EXPECT_EQ(ps.m_aAssayMaxLimits[1], 4.0);
    const std::vector<double> expected = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ((std::vector<double>{ps.m_dVarioMinX, ps.m_dVarioMinY, ps.m_dVarioMinZ, ps.m_dVarioMaxX,
                                   ps.m_dVarioMaxY, ps.m_dVarioMaxZ}),
              expected);
    EXPECT_EQ((std::vector<double>{ps.m_dExportMinX, ps.m_dExportMinY, ps.m_dExportMinZ, ps.m_dExportMaxX,
                                   ps.m_dExportMaxY, ps.m_dExportMaxZ}),
              expected);
    const HistogramSettings& hs = g_histogramSettings;
    EXPECT_EQ((std::vector<double>{hs.m_dMinX, hs.m_dMinY, hs.m_dMinZ, hs.m_dMaxX, hs.m_dMaxY, hs.m_dMaxZ}),
              expected);
    const CorrelationSettings& cs = g_correlationSettings;
    EXPECT_EQ((std::vector<double>{cs.m_dMinX, cs.m_dMinY, cs.m_dMinZ, cs.m_dMaxX, cs.m_dMaxY, cs.m_dMaxZ}),
              expected);
}

TEST(CompositeStatistics, ShortLimitListsAreAnErrorOnTheTrace)
{
    UseProject(kInputData3D, {{"Cu", -999.0}});
    g_compositeSet.m_nNbAssays = 2;
    g_compositeSet.m_aAssayMin.SetSize(2);
    g_compositeSet.m_aAssayMax.SetSize(2);
    EXPECT_THROW(
        g_compositeSet.clearStatisticalData(g_projectSettings, g_histogramSettings, g_correlationSettings),
        CInvalidArgException);
    EXPECT_NE(g_exceptionHandler.m_strReport.Find("CompositeSet::clearStatisticalData()"), -1);
}
