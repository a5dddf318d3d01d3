#include "kriging/Kriging.h"

#include "data/NumericConstants.h"
#include "support/core/KrigingTestSetup.h"
#include "support/core/RotatedSpherical.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace
{
using Variogram3D = std::function<double(double, double, double)>;

// The points of a block by hand: the centres of n equal parts along each axis.
std::vector<DPoint3D> DiscretisationPoints(const DPoint3D& centre, const double size[3], const int n[3])
{
    std::vector<DPoint3D> points;
    for (int i = 0; i < n[0]; ++i)
        for (int j = 0; j < n[1]; ++j)
            for (int k = 0; k < n[2]; ++k)
                points.emplace_back(centre.m_dX - size[0] / 2 + (i + 0.5) * size[0] / n[0],
                                    centre.m_dY - size[1] / 2 + (j + 0.5) * size[1] / n[1],
                                    centre.m_dZ - size[2] / 2 + (k + 0.5) * size[2] / n[2]);
    return points;
}

class KrigingCovariance : public testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.m_aVariograms[0].RemoveAll();
        m_settings.m_dBlockSizeX = 10.0;
        m_settings.m_dBlockSizeY = 6.0;
        m_settings.m_dBlockSizeZ = -4.0;
        m_settings.m_nDiscretizationX = 3;
        m_settings.m_nDiscretizationY = 2;
        m_settings.m_nDiscretizationZ = 2;
    }

    KrigeSettings m_settings;
    BlockModel m_grid;
    Kriging m_krige{m_settings, m_grid};
};
} // namespace

TEST_F(KrigingCovariance, Gamma3GivesNothingAtAZeroLagAndTheFullNuggetJustBeyond)
{
    m_settings.m_aVariograms[0].Add(KrigingStructure(0, 0.3, 0.0));
    m_settings.m_aVariograms[0].Add(KrigingStructure(2, 1.0, 10.0));
    m_krige.SetRunValues(true);
    EXPECT_EQ(m_krige.Gamma3(0.0, 0.0, 0.0, 0, 0), 0.0);
    EXPECT_EQ(m_krige.Gamma3(0.0005, 0.0, 0.0, 0, 0), 0.0);
    const double r = std::sqrt(3e-6) / 10.0;
    EXPECT_DOUBLE_EQ(m_krige.Gamma3(0.001, 0.001, 0.001, 0, 0), 0.3 + 1.5 * r - 0.5 * r * r * r);
    // The spherical structure reaches its sill at its range and stays there.
    EXPECT_DOUBLE_EQ(m_krige.Gamma3(10.0, 0.0, 0.0, 0, 0), 1.3);
    EXPECT_DOUBLE_EQ(m_krige.Gamma3(0.0, 0.0, -25.0, 0, 0), 1.3);
}

TEST_F(KrigingCovariance, CrossVariogramOfEqualModelsIsMinusHalfTheirValue)
{
    m_settings.m_nKrigingType = KrigeSettings::Cokriging;
    for (int m = 0; m < 3; ++m)
        m_settings.m_aVariograms[m].Add(KrigingStructure(2, 1.0, 10.0));
    m_krige.SetRunValues(true);
    for (const double h : {0.5, 3.0, 9.9, 12.0})
    {
        const double r = std::min(h / 10.0, 1.0);
        EXPECT_DOUBLE_EQ(m_krige.Gamma3(h, 0.0, 0.0, 0, 2), -0.5 * (1.5 * r - 0.5 * r * r * r)) << h;
    }
    // Far beyond the ranges: the sills of the three variograms.
    EXPECT_DOUBLE_EQ(m_krige.m_dSill1, 1.0);
    EXPECT_DOUBLE_EQ(m_krige.m_dSill2, 1.0);
    EXPECT_DOUBLE_EQ(m_krige.m_dCrossSill, -0.5);
}

TEST_F(KrigingCovariance, CovarAndBlockAreTheAveragesOverTheDiscretisationPoints)
{
    HandVariogram nested = HandVariogram::Spherical(0.2, 0.5, 7.0);
    nested.dExponentialSill = 0.4;
    nested.dExponentialRange = 3.0;
    KrigeSettings::Model rotated;
    rotated.Add(KrigingStructure(2, 1.5, 20.0, 10.0, 5.0, 30.0, 20.0, 0.0));

    struct Case
    {
        const char* what;
        int nType;
        Variogram3D gamma;
        std::function<void(KrigeSettings::Model&)> model;
    };
    const Case cases[] = {
        {"nested isotropic", KrigeSettings::Ordinary, nested,
         [&](KrigeSettings::Model& m) { nested.AddTo(m); }},
        {"rotated anisotropic", KrigeSettings::Ordinary, RotatedSpherical,
         [&](KrigeSettings::Model& m) { m = rotated; }},
        {"nested lognormal", KrigeSettings::Lognormal, nested,
         [&](KrigeSettings::Model& m) { nested.AddTo(m); }},
    };
    const double size[3] = {10.0, 6.0, 4.0};
    const int n[3] = {3, 2, 2};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-15.0, 15.0);
    for (const Case& c : cases)
    {
        m_settings.m_aVariograms[0].RemoveAll();
        c.model(m_settings.m_aVariograms[0]);
        m_settings.m_nKrigingType = c.nType;
        const bool bLognormal = c.nType == KrigeSettings::Lognormal;
        const auto transformedMean = [&](double dSum, double dSumOfExp, std::size_t count)
        { return bLognormal ? -std::log(dSumOfExp / count) : dSum / count; };
        m_krige.SetRunValues(true);

        // The block with itself: every pair of points, the second shifted by a thousandth of the step.
        const std::vector<DPoint3D> atOrigin = DiscretisationPoints(DPoint3D(), size, n);
        const double shift[3] = {size[0] / n[0] / 1000, size[1] / n[1] / 1000, size[2] / n[2] / 1000};
        double dBlockSum = 0.0;
        for (const DPoint3D& p : atOrigin)
        {
            double dSum = 0.0, dSumOfExp = 0.0;
            for (const DPoint3D& q : atOrigin)
            {
                const double g = c.gamma(q.m_dX - p.m_dX - shift[0], q.m_dY - p.m_dY - shift[1],
                                         q.m_dZ - p.m_dZ - shift[2]);
                dSum += g;
                dSumOfExp += std::exp(-g);
            }
            dBlockSum += transformedMean(dSum, dSumOfExp, atOrigin.size());
        }
        EXPECT_NEAR(m_krige.m_dBlockGammaBar, dBlockSum / atOrigin.size(), 1e-12) << c.what;
        EXPECT_EQ(m_settings.m_dPointBlockVariance, m_krige.m_dBlockGammaBar) << c.what;

        for (int trial = 0; trial < 20; ++trial)
        {
            const DPoint3D centre(coordinate(random), coordinate(random), coordinate(random));
            const DPoint3D sample(coordinate(random), coordinate(random), coordinate(random));
            double dSum = 0.0, dSumOfExp = 0.0;
            const std::vector<DPoint3D> points = DiscretisationPoints(centre, size, n);
            for (const DPoint3D& q : points)
            {
                const double g = c.gamma(q.m_dX - sample.m_dX, q.m_dY - sample.m_dY, q.m_dZ - sample.m_dZ);
                dSum += g;
                dSumOfExp += std::exp(-g);
            }
            m_krige.m_blockCentre = centre;
            EXPECT_NEAR(m_krige.Covar(sample.m_dX, sample.m_dY, sample.m_dZ, 0),
                        transformedMean(dSum, dSumOfExp, points.size()), 1e-12)
                << c.what;
        }
    }
}

TEST_F(KrigingCovariance, OnePointPerBlockIsThePointVariogramAndNoBlockVariance)
{
    m_settings.m_nDiscretizationX = m_settings.m_nDiscretizationY = m_settings.m_nDiscretizationZ = 1;
    const HandVariogram spherical = HandVariogram::Spherical(0.0, 2.0, 12.0);
    spherical.AddTo(m_settings.m_aVariograms[0]);
    m_krige.SetRunValues(true);
    EXPECT_EQ(m_krige.m_nDiscPoints, 1);
    EXPECT_EQ(m_krige.m_dBlockGammaBar, 0.0);
    m_krige.m_blockCentre = DPoint3D(1.0, 2.0, 3.0);
    EXPECT_DOUBLE_EQ(m_krige.Covar(4.0, 6.0, 3.0, 0), spherical(3.0, 4.0, 0.0));
}

TEST_F(KrigingCovariance, RunValuesFromTheSettings)
{
    m_settings.m_dBlockSizeX = m_settings.m_dBlockSizeY = 10.0;
    m_settings.m_dBlockSizeZ = -10.0;
    m_settings.m_nDiscretizationX = m_settings.m_nDiscretizationY = m_settings.m_nDiscretizationZ = 2;
    m_settings.m_nMaxSamples = 7;
    m_settings.m_aVariograms[0].Add(KrigingStructure(0, 0.25, 0.0));
    m_settings.m_aVariograms[0].Add(KrigingStructure(3, 1.0, 4.0));
    // A nugget keeps the inverse range it was read with, whatever its range.
    m_settings.m_aVariograms[0][0].m_dInvRangeMax = 7.0;
    Ellipsoid& search = m_settings.m_searchEllipsoid;
    search.m_dMajorRange = 60.0;
    search.m_dIntermediateRange = 30.0;
    search.m_dMinorRange = 20.0;
    search.m_dAzimuth = 90.0;
    m_krige.SetRunValues(true);

    // Two points per axis of a 10 x 10 x 10 block lie at -2.5 and 2.5.
    EXPECT_EQ(m_krige.m_nDiscPoints, 8);
    EXPECT_EQ(m_krige.m_dDiscStepX, 5.0);
    EXPECT_EQ(m_krige.m_dDiscStartZ + m_krige.m_dDiscStepZ, -2.5);
    EXPECT_EQ(m_krige.m_dDiscStartY + 2 * m_krige.m_dDiscStepY, 2.5);
    EXPECT_EQ(m_krige.m_nNumVars, 1);
    EXPECT_EQ(m_krige.m_anComponentCount[0], 2);
    EXPECT_EQ(m_krige.m_anComponentCount[1], 0);
    // The run reads the structures and writes nothing into the settings.
    EXPECT_EQ(m_settings.m_aVariograms[0][0].m_dInvRangeMax, 7.0);
    EXPECT_EQ(m_settings.m_aVariograms[0][1].m_dInvRangeMax, 0.25);
    // The search: squared first radius and ratios; an unrotated box of the radii.
    EXPECT_EQ(m_krige.m_dSearchRadius2, 3600.0);
    EXPECT_EQ(m_krige.m_dSearchRatioY, 4.0);
    EXPECT_EQ(m_krige.m_dSearchRatioZ, 9.0);
    EXPECT_EQ(m_settings.m_bSearchRotated, 0);
    EXPECT_NEAR(search.m_dHalfExtentX, 60.0, 1e-9);
    EXPECT_NEAR(search.m_dHalfExtentY, 30.0, 1e-9);
    EXPECT_NEAR(search.m_dHalfExtentZ, 20.0, 1e-9);
    // The covariance constant at the far lag (120, 60, -40).
    EXPECT_DOUBLE_EQ(m_krige.m_dSill1,
                     0.25 + 1.0 - std::exp(-std::sqrt(120.0 * 120 + 60 * 60 + 40 * 40) / 4.0));
    EXPECT_EQ(m_krige.m_aMatrix.Order(), 16u);
    EXPECT_EQ(m_krige.m_adRhs.GetSize(), 16);
}

TEST_F(KrigingCovariance, FarLagFollowsTheBenchDirectionOnlyWhenAsked)
{
    m_settings.m_aVariograms[0].Add(KrigingStructure(2, 1.5, 200.0, 100.0, 50.0, 30.0, 20.0, 0.0));
    m_settings.m_dBlockSizeZ = -4.0;
    const Ellipsoid& search = m_settings.m_searchEllipsoid;
    m_krige.SetRunValues(true);
    const double dFollowing = m_krige.m_dSill1;
    EXPECT_DOUBLE_EQ(dFollowing, m_krige.Gamma3(2 * search.m_dHalfExtentX, 2 * search.m_dHalfExtentY,
                                                -2 * search.m_dHalfExtentZ, 0, 0));
    m_krige.SetRunValues(false);
    EXPECT_DOUBLE_EQ(m_krige.m_dSill1, m_krige.Gamma3(2 * search.m_dHalfExtentX, 2 * search.m_dHalfExtentY,
                                                      2 * search.m_dHalfExtentZ, 0, 0));
    EXPECT_NE(m_krige.m_dSill1, dFollowing);
}
