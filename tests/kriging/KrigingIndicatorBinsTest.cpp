#include "kriging/Kriging.h"

#include "support/core/KrigingTestSetup.h"

#include <gtest/gtest.h>

namespace
{
class KrigingIndicatorBins : public testing::Test
{
protected:
    // A working set sorted by value, as the run leaves it.
    void SetValues(const std::vector<double>& values)
    {
        std::vector<std::pair<DPoint3D, std::vector<double>>> samples;
        for (double v : values)
            samples.push_back({DPoint3D(), {v}});
        SetKrigingSamples(m_krige, 1, samples);
    }

    KrigeSettings m_settings;
    BlockModel m_grid;
    Kriging m_krige{m_settings, m_grid};
};
} // namespace

TEST_F(KrigingIndicatorBins, AutomaticCutoffs)
{
    struct Case
    {
        const char* what;
        int nType;
        int nSamples;
        std::vector<double> expected;
    };
    // Values 10, 20, 30, ...: the value at index k is 10 (k + 1).
    const Case cases[] = {
        {"regular, 8 samples: equal steps between the extremes",
         KrigeSettings::RegularMedianIndicator,
         8,
         {17.0, 24.0, 31.0, 38.0, 45.0, 52.0, 59.0, 66.0, 73.0}},
        {"regular, 20 samples: the deciles, at indices 1, 3, ... 17",
         KrigeSettings::RegularMedianIndicator,
         20,
         {20.0, 40.0, 60.0, 80.0, 100.0, 120.0, 140.0, 160.0, 180.0}},
        {"nested, 50 samples: at indices 19, 31, 38, 42, 45",
         KrigeSettings::NestedMedianIndicator,
         50,
         {200.0, 320.0, 390.0, 430.0, 460.0}},
        {"nested, 2 samples: the first rank falls before the data, the first value",
         KrigeSettings::NestedMedianIndicator,
         2,
         {10.0, 10.0, 10.0, 10.0, 10.0}},
    };
    for (const Case& c : cases)
    {
        m_settings.m_nKrigingType = c.nType;
        m_settings.m_bAutomaticCutoffs = 1;
        m_settings.m_nNumCutoffs = 1;
        std::vector<double> values;
        for (int k = 0; k < c.nSamples; ++k)
            values.push_back(10.0 * (k + 1));
        SetValues(values);
        ASSERT_EQ(m_krige.ComputeIndicatorBins(), 1) << c.what;
        ASSERT_EQ(m_settings.m_nNumCutoffs, static_cast<int>(c.expected.size())) << c.what;
        for (std::size_t j = 0; j < c.expected.size(); ++j)
            EXPECT_DOUBLE_EQ(m_settings.m_adCutoffs[j], c.expected[j]) << c.what << " cut-off " << j;
    }
}

TEST_F(KrigingIndicatorBins, ClassMeansCountsAndDataVariance)
{
    m_settings.m_nKrigingType = KrigeSettings::RegularMedianIndicator;
    m_settings.m_nNumCutoffs = 4;
    m_settings.m_adCutoffs = {1.0, 2.0, 3.0, 4.0};
    // Nothing up to 1; 1.5 and 2 in (1, 2]; nothing in (2, 3]; 3.5 in (3, 4]; 6 above 4.
    SetValues({1.5, 2.0, 3.5, 6.0});
    m_krige.m_samples.m_aAssayMin[0] = 0.4;
    ASSERT_EQ(m_krige.ComputeIndicatorBins(), 1);
    const int counts[] = {0, 2, 0, 1, 1};
    const double means[] = {(0.4 + 1.0) / 2, 1.75, 2.5, 3.5, 6.0};
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(m_krige.m_anClassCounts[k], counts[k]) << k;
        EXPECT_DOUBLE_EQ(m_krige.m_adClassMeans[k], means[k]) << k;
    }
    const double dMean = 13.0 / 4;
    EXPECT_DOUBLE_EQ(m_krige.m_dDataVariance, (2.25 + 4 + 12.25 + 36) / 4 - dMean * dMean);
    // User-defined cut-offs stay.
    EXPECT_EQ(m_settings.m_nNumCutoffs, 4);
}

TEST_F(KrigingIndicatorBins, ConstantDataHaveNoVarianceRatherThanANegativeOne)
{
    m_settings.m_nKrigingType = KrigeSettings::NestedMedianIndicator;
    SetValues({0.1, 0.1, 0.1});
    ASSERT_EQ(m_krige.ComputeIndicatorBins(), 1);
    EXPECT_EQ(m_krige.m_dDataVariance, 0.0);
}

TEST_F(KrigingIndicatorBins, FewerThanTwoSamplesChangeNothing)
{
    m_settings.m_nKrigingType = KrigeSettings::NestedMedianIndicator;
    m_settings.m_bAutomaticCutoffs = 1;
    m_settings.m_nNumCutoffs = 2;
    m_settings.m_adCutoffs[0] = 7.0;
    for (const std::vector<double>& values : {std::vector<double>{}, std::vector<double>{3.0}})
    {
        SetValues(values);
        EXPECT_EQ(m_krige.ComputeIndicatorBins(), 0);
        EXPECT_EQ(m_settings.m_nNumCutoffs, 2);
        EXPECT_EQ(m_settings.m_adCutoffs[0], 7.0);
        EXPECT_EQ(m_krige.m_dDataVariance, 0.0);
    }
}
