// The envelope screening of the analysis runs in projects without elevations:
// a grade-times-thickness project stores the thickness where a 3-D project
// keeps Z, a 2-D project stores 0; either way a composite lies in the
// envelope where its X and Y do, whatever the bench of the block grid.
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "statistics/ScreeningCriteria.h"
#include "support/TestGlobals.h"
#include "support/core/ScattergramTestProject.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/ThicknessProject.h"
#include "support/core/VariogramTestProject.h"

#include <gtest/gtest.h>

namespace
{
// One analysis run screened by an ".L3D" file: the file chosen in its
// record, then the run, which gives how many composites it took.
struct AnalysisRun
{
    const char* pszName;
    void (*screenBy)(const CString& strL3DFile);
    int (*run)();
};

const AnalysisRun kAnalysisRuns[] = {
    {"variograms",
     [](const CString& strL3DFile)
     {
         g_projectSettings.m_nScreeningMethod = kScreeningL3DFile;
         g_projectSettings.m_strScreeningL3DFile = strL3DFile;
         OpenDataLimits(g_projectSettings);
     },
     []
     {
         EXPECT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
         return g_projectSettings.m_aAssays[0].m_nVarioSamples;
     }},
    {"histograms",
     [](const CString& strL3DFile)
     {
         g_histogramSettings.m_nScreeningMethod = kScreeningL3DFile;
         g_histogramSettings.m_strL3DFile = strL3DFile;
     },
     []
     {
         EXPECT_EQ(g_compositeSet.ScreenCompositesForHistograms(), 1);
         return g_projectSettings.m_aAssays[0].m_nHistSamples;
     }},
    {"scattergrams",
     [](const CString& strL3DFile)
     {
         g_correlationSettings.m_nScreeningMethod = kScreeningL3DFile;
         g_correlationSettings.m_strL3DFile = strL3DFile;
         for (AssayInfo& assay : g_projectSettings.m_aAssays)
         {
             assay.m_dScatMinValue = -1e30;
             assay.m_dScatMaxValue = 1e30;
         }
         AddScattergram(0, 1);
     },
     []
     {
         EXPECT_EQ(g_compositeSet.ScreenCompositesForCorrelograms(), 1);
         return g_correlationSettings.m_aCorrelations[0].m_nNbPairs[kScatXY];
     }},
};
} // namespace

TEST(ThicknessProjectScreening, EachAnalysisTakesTheCompositesWhoseXAndYLieInTheEnvelope)
{
    // Worked out from the hole coordinates and the envelope's block extents:
    // 4 columns by 3 rows of holes.
    const auto nInside = static_cast<int>(HolesInThicknessPart().size());
    ASSERT_EQ(nInside, 12);
    for (const ThicknessProjectCase& project : kThicknessProjectCases)
        for (const AnalysisRun& analysis : kAnalysisRuns)
        {
            SCOPED_TRACE(std::string(project.pszName) + ", " + analysis.pszName);
            ResetTestGlobals();
            AddTestAssays(g_projectSettings, 2);
            g_projectSettings.m_nInputDataType = project.nInputDataType;
            SetThicknessGrid(g_blockModel, project.dBenchZ);
            g_krigeSettings.m_bBlockModelDefined = 1;
            AddThicknessHoles(g_compositeSet, 2,
                              [&](double dThickness) { return project.StoredZ(dThickness); });
            analysis.screenBy(ScreeningFixture(kThicknessPartL3D));
            EXPECT_EQ(analysis.run(), nInside);
        }
}
