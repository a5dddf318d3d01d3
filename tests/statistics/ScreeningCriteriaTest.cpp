#include "statistics/ScreeningCriteria.h"

#include "data/InputDataType.h"

#include "data/AssayInfo.h"
#include "data/DPoint3D.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

#include <gtest/gtest.h>

namespace
{
template <class Settings> void SetLimits(Settings& settings)
{
    settings.m_dMinX = 1.0;
    settings.m_dMaxX = 2.0;
    settings.m_dMinY = 3.0;
    settings.m_dMaxY = 4.0;
    settings.m_dMinZ = 5.0;
    settings.m_dMaxZ = 6.0;
}

// The histogram and scattergram records name their screening fields alike.
template <class Settings>
void ExpectCriteriaOfRecord(ScreeningAnalysis analysis, ScreeningCriteria (*pFactory)(const Settings&, int))
{
    Settings settings;
    settings.m_nScreeningMethod = kScreeningBlockFile;
    settings.m_strL3DFile = "r.L3D";
    settings.m_strEnvelopeFile = "r.dig";
    settings.m_strBlockFile = "r.blk";
    SetLimits(settings);
    const ScreeningCriteria criteria = pFactory(settings, kInputDataGradeThickness);
    EXPECT_EQ(criteria.m_nInputDataType, kInputDataGradeThickness);
    EXPECT_EQ(criteria.m_analysis, analysis);
    ASSERT_NE(criteria.ScreeningFile(), nullptr);
    EXPECT_EQ(*criteria.ScreeningFile(), "r.blk");
    EXPECT_EQ(criteria.m_strL3DFile, "r.L3D");
    EXPECT_EQ(criteria.m_strDigFile, "r.dig");
    EXPECT_EQ(criteria.m_dMinX, 1.0);
    EXPECT_EQ(criteria.m_dMaxX, 2.0);
    EXPECT_EQ(criteria.m_dMinY, 3.0);
    EXPECT_EQ(criteria.m_dMaxY, 4.0);
    EXPECT_EQ(criteria.m_dMinZ, 5.0);
    EXPECT_EQ(criteria.m_dMaxZ, 6.0);
    EXPECT_FALSE(criteria.NeedsBlockModel());
}
} // namespace

TEST(ScreeningCriteria, EachAnalysisReadsItsOwnSettings)
{
    ProjectSettings project;
    project.m_nScreeningMethod = kScreeningDigFile;
    project.m_strScreeningL3DFile = "v.L3D";
    project.m_strScreeningDigFile = "v.dig";
    project.m_strScreeningBlockFile = "v.blk";
    project.m_dVarioMinX = -1.0;
    project.m_dVarioMaxZ = 9.0;
    const ScreeningCriteria vario = ScreeningCriteria::ForVariograms(project);
    EXPECT_EQ(vario.m_analysis, ScreeningAnalysis::Variograms);
    ASSERT_NE(vario.ScreeningFile(), nullptr);
    EXPECT_EQ(*vario.ScreeningFile(), "v.dig");
    EXPECT_EQ(vario.m_strL3DFile, "v.L3D");
    EXPECT_EQ(vario.m_strBlockFile, "v.blk");
    EXPECT_EQ(vario.m_dMinX, -1.0);
    EXPECT_EQ(vario.m_dMaxZ, 9.0);
    EXPECT_TRUE(vario.NeedsBlockModel());

    ExpectCriteriaOfRecord<CorrelationSettings>(ScreeningAnalysis::Scattergrams,
                                                ScreeningCriteria::ForScattergrams);
    ExpectCriteriaOfRecord<HistogramSettings>(ScreeningAnalysis::Histograms,
                                              ScreeningCriteria::ForHistograms);
}

TEST(ScreeningCriteria, MethodsWithoutFileNeedNoFileAndNoBlockModel)
{
    for (int method : {int(kScreeningNone), 4, -1})
    {
        ScreeningCriteria criteria;
        criteria.m_nMethod = method;
        EXPECT_EQ(criteria.ScreeningFile(), nullptr) << method;
        EXPECT_FALSE(criteria.NeedsBlockModel()) << method;
    }
}

TEST(ScreeningCriteria, CoordinateLimitsAreInclusiveOnEveryAxis)
{
    ScreeningCriteria criteria;
    SetLimits(criteria);
    struct Case
    {
        DPoint3D position;
        bool bInside;
    };
    const Case cases[] = {
        {{1.0, 3.0, 5.0}, true},    {{2.0, 4.0, 6.0}, true},    {{1.5, 3.5, 5.5}, true},
        {{0.999, 3.5, 5.5}, false}, {{2.001, 3.5, 5.5}, false}, {{1.5, 2.999, 5.5}, false},
        {{1.5, 4.001, 5.5}, false}, {{1.5, 3.5, 4.999}, false}, {{1.5, 3.5, 6.001}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(criteria.InsideCoordinateLimits(c.position), c.bInside)
            << c.position.m_dX << " " << c.position.m_dY << " " << c.position.m_dZ;
}

TEST(ScreeningCriteria, DataLimitsAreTheAnalysisOwnAndInclusive)
{
    AssayInfo assay;
    assay.m_dVarioMinValue = 1.0;
    assay.m_dVarioMaxValue = 2.0;
    assay.m_dHistMinValue = 3.0;
    assay.m_dHistMaxValue = 4.0;
    assay.m_dScatMinValue = 5.0;
    assay.m_dScatMaxValue = 6.0;
    struct Case
    {
        ScreeningAnalysis analysis;
        double dMin;
        double dMax;
    };
    const Case cases[] = {
        {ScreeningAnalysis::Variograms, 1.0, 2.0},
        {ScreeningAnalysis::Histograms, 3.0, 4.0},
        {ScreeningAnalysis::Scattergrams, 5.0, 6.0},
    };
    for (const Case& c : cases)
    {
        ScreeningCriteria criteria;
        criteria.m_analysis = c.analysis;
        EXPECT_TRUE(criteria.WithinAssayLimits(assay, c.dMin));
        EXPECT_TRUE(criteria.WithinAssayLimits(assay, c.dMax));
        EXPECT_FALSE(criteria.WithinAssayLimits(assay, c.dMin - 1e-9));
        EXPECT_FALSE(criteria.WithinAssayLimits(assay, c.dMax + 1e-9));
    }
}

TEST(ScreeningCriteria, EachAnalysisReadsTheDigLayoutOfItsOwnRecord)
{
    ProjectSettings project;
    project.m_screeningDigLayout.m_anPositions[0] = 31;
    HistogramSettings histogram;
    histogram.m_digColumnLayout.m_anPositions[0] = 32;
    CorrelationSettings correlation;
    correlation.m_digLayout.m_anPositions[0] = 33;
    EXPECT_EQ(ScreeningCriteria::ForVariograms(project).m_digLayout, project.m_screeningDigLayout);
    EXPECT_EQ(ScreeningCriteria::ForHistograms(histogram, kInputData3D).m_digLayout,
              histogram.m_digColumnLayout);
    EXPECT_EQ(ScreeningCriteria::ForScattergrams(correlation, kInputData3D).m_digLayout,
              correlation.m_digLayout);
}
