#include "kriging/Kriging.h"

#include "data/NumericConstants.h"
#include "support/core/KrigingTestSetup.h"
#include "support/core/RotatedSpherical.h"

#include <gtest/gtest.h>

#include <algorithm>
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

namespace
{
// The block's own average as the pairs define it: for every point p of the
// block centred on the steps, Covar at p shifted by a thousandth of the step,
// the mean over every point q of the model at (centre - shifted p) + q.
double DirectBlockAverage(const Kriging& krige, bool bLognormal, const int n[3])
{
    const double step[3] = {krige.m_dDiscStepX, krige.m_dDiscStepY, krige.m_dDiscStepZ};
    const double start[3] = {krige.m_dDiscStartX, krige.m_dDiscStartY, krige.m_dDiscStartZ};
    std::vector<DPoint3D> offsets;
    for (int i = 0; i < n[0]; ++i)
        for (int j = 0; j < n[1]; ++j)
            for (int k = 0; k < n[2]; ++k)
                offsets.emplace_back(start[0] + (i + 1) * step[0], start[1] + (j + 1) * step[1],
                                     start[2] + (k + 1) * step[2]);
    double dSum = 0.0;
    for (const DPoint3D& p : offsets)
    {
        const DPoint3D shifted(step[0] + p.m_dX + step[0] / 1000, step[1] + p.m_dY + step[1] / 1000,
                               step[2] + p.m_dZ + step[2] / 1000);
        double dPointSum = 0.0;
        for (const DPoint3D& q : offsets)
        {
            const double g =
                krige.Gamma3((step[0] - shifted.m_dX) + q.m_dX, (step[1] - shifted.m_dY) + q.m_dY,
                             (step[2] - shifted.m_dZ) + q.m_dZ, 0, 0);
            dPointSum += bLognormal ? std::exp(-g) : g;
        }
        const double dMean = dPointSum / offsets.size();
        dSum += bLognormal ? -std::log(dMean) : dMean;
    }
    return dSum / offsets.size();
}
} // namespace

// The block's own average from its distinct lags equals the sum over every
// pair of points, on fine and uneven discretisations, and where the shifted
// self-lag is still too short to count the nugget (a tiny block).
TEST_F(KrigingCovariance, BlockAverageEqualsTheSumOverEveryPairOfPoints)
{
    KrigeSettings::Model nuggetAndRotated;
    nuggetAndRotated.Add(KrigingStructure(0, 0.3, 0.0));
    nuggetAndRotated.Add(KrigingStructure(2, 1.5, 20.0, 10.0, 5.0, 30.0, 20.0, 10.0));
    nuggetAndRotated.Add(KrigingStructure(3, 0.4, 6.0));
    KrigeSettings::Model gaussian;
    gaussian.Add(KrigingStructure(0, 0.1, 0.0));
    gaussian.Add(KrigingStructure(4, 0.8, 7.0, 3.0, 2.0, 45.0, 0.0, 0.0));
    struct Case
    {
        const char* what;
        int n[3];
        double size[3];
        int nType;
        const KrigeSettings::Model& model;
    };
    const Case cases[] = {
        {"8 x 8 x 8", {8, 8, 8}, {10.0, 6.0, -4.0}, KrigeSettings::Ordinary, nuggetAndRotated},
        {"uneven", {5, 1, 7}, {12.0, 3.0, 9.0}, KrigeSettings::Ordinary, gaussian},
        {"one axis", {1, 9, 1}, {5.0, 20.0, 5.0}, KrigeSettings::Ordinary, nuggetAndRotated},
        {"lognormal", {6, 4, 3}, {10.0, 6.0, 4.0}, KrigeSettings::Lognormal, nuggetAndRotated},
        // Its points are a nugget apart; each from its own shifted copy is not.
        {"tiny block", {4, 3, 5}, {0.02, 0.01, 0.03}, KrigeSettings::Ordinary, nuggetAndRotated},
    };
    for (const Case& c : cases)
    {
        m_settings.m_aVariograms[0] = c.model;
        m_settings.m_nKrigingType = c.nType;
        m_settings.m_nDiscretizationX = c.n[0];
        m_settings.m_nDiscretizationY = c.n[1];
        m_settings.m_nDiscretizationZ = c.n[2];
        m_settings.m_dBlockSizeX = c.size[0];
        m_settings.m_dBlockSizeY = c.size[1];
        m_settings.m_dBlockSizeZ = c.size[2];
        ASSERT_TRUE(m_krige.SetRunValues(true));
        const double dDirect = DirectBlockAverage(m_krige, c.nType == KrigeSettings::Lognormal, c.n);
        EXPECT_GT(dDirect, 0.0) << c.what;
        EXPECT_NEAR(m_krige.m_dBlockGammaBar, dDirect, 1e-10 * dDirect) << c.what;
        EXPECT_EQ(m_settings.m_dPointBlockVariance, m_krige.m_dBlockGammaBar) << c.what;
        EXPECT_EQ(m_krige.m_blockCentre.m_dX, m_krige.m_dDiscStepX) << c.what;
    }
}

// The average shows its progress as it goes, and a stop leaves no average.
TEST_F(KrigingCovariance, BlockAverageShowsItsShareDoneAndStopsWhenAsked)
{
    m_settings.m_aVariograms[0].Add(KrigingStructure(2, 1.0, 10.0));
    m_settings.m_nDiscretizationX = m_settings.m_nDiscretizationY = m_settings.m_nDiscretizationZ = 6;
    std::vector<int> shown;
    ASSERT_TRUE(m_krige.SetRunValues(true,
                                     [&](int nPercent)
                                     {
                                         shown.push_back(nPercent);
                                         return false;
                                     }));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LT(shown.back(), 100);
    const double dWhole = m_krige.m_dBlockGammaBar;
    EXPECT_GT(dWhole, 0.0);

    int nAsked = 0;
    m_settings.m_dPointBlockVariance = -1.0;
    EXPECT_FALSE(m_krige.SetRunValues(true, [&](int) { return ++nAsked == 2; }));
    EXPECT_EQ(nAsked, 2);
    EXPECT_EQ(m_krige.m_dBlockGammaBar, 0.0);
    EXPECT_EQ(m_settings.m_dPointBlockVariance, -1.0);
}

// Another engine of the run takes the run engine's average rather than finding it again.
TEST_F(KrigingCovariance, AWorkersEngineTakesTheRunEnginesAverage)
{
    m_settings.m_aVariograms[0].Add(KrigingStructure(3, 1.0, 8.0));
    ASSERT_TRUE(m_krige.SetRunValues(true));
    Kriging worker(m_settings, m_grid);
    worker.TakeRunValues(m_krige, true);
    EXPECT_EQ(worker.m_dBlockGammaBar, m_krige.m_dBlockGammaBar);
    EXPECT_EQ(worker.m_dSill1, m_krige.m_dSill1);
    EXPECT_EQ(worker.m_nDiscPoints, m_krige.m_nDiscPoints);
    EXPECT_EQ(worker.m_aMatrix.Order(), m_krige.m_aMatrix.Order());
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
