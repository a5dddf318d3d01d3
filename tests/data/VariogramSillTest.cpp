#include "data/VariogramSill.h"
#include "data/AssayInfo.h"

#include <gtest/gtest.h>

TEST(VariogramSill, EachKindTakesItsVarianceOrPowerSillAndACorrelogramOne)
{
    AssayInfo assay;
    assay.m_dVarioVariance = 1.0;
    assay.m_dVarioLogVariance = 2.0;
    assay.m_dVarioRelVariance = 3.0;
    assay.m_dVarioNormVariance = 4.0;
    assay.m_dVarioPowerVariance = 5.0;
    assay.m_dVarioLogPowerVariance = 6.0;
    assay.m_dVarioNormPowerVariance = 7.0;
    struct Case
    {
        double dPower;
        int nMethod;
        double adSill[4]; // kinds 0 to 3
    } cases[] = {
        {2.0, 0, {1.0, 2.0, 3.0, 4.0}}, {0.0, 0, {1.0, 2.0, 3.0, 4.0}}, {1.5, 0, {5.0, 6.0, 5.0, 7.0}},
        {1.5, 1, {5.0, 6.0, 5.0, 7.0}}, {1.5, 2, {1.0, 1.0, 1.0, 1.0}}, {2.0, 2, {1.0, 1.0, 1.0, 1.0}},
    };
    for (const Case& c : cases)
    {
        assay.m_dPower = c.dPower;
        assay.m_nCalculationMethod = c.nMethod;
        for (int nKind = 0; nKind < 4; ++nKind)
            EXPECT_EQ(VariogramKindSill(assay, nKind), c.adSill[nKind])
                << c.dPower << " " << c.nMethod << " " << nKind;
    }
}
