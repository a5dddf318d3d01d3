#include "kriging/Kriging.h"

#include "support/TempDir.h"
#include "support/core/DenseSolve.h"
#include "support/core/KrigingTestSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
struct Sample
{
    DPoint3D position;
    double dValue1;
    double dValue2;
};

// The textbook systems, written out over point covariances C = sill - gamma.
struct TextbookResult
{
    std::vector<double> weights; // the kriged variable's, then the cokriging variable's
    double dEstimate = 0.0;
    double dVariance = 0.0;
};

class KrigingSystem : public testing::Test
{
protected:
    void SetUp() override
    {
        HandVariogram model = HandVariogram::Spherical(0.1, 1.0, 10.0);
        model.dExponentialSill = 0.5;
        model.dExponentialRange = 4.0;
        UseModel1(model);
        m_settings.m_bRemoveNegativeWeights = 0;
        m_settings.m_nVariable2 = 1;
        m_settings.m_nMinSamples = 1;
        m_settings.m_nMaxSamples = 25;
        SetWideSearch(m_settings);
    }

    void UseModel1(const HandVariogram& model)
    {
        m_model1 = model;
        m_settings.m_aVariograms[0].RemoveAll();
        model.AddTo(m_settings.m_aVariograms[0]);
    }

    // Short-range continuity and a tiny nugget: a sample screened by a nearer
    // one on the same line gets a negative weight.
    void UseScreeningModel() { UseModel1(HandVariogram::Gaussian(0.01, 1.0, 8.0)); }

    void Prepare(const std::vector<Sample>& samples)
    {
        m_krige.SetRunValues(true);
        std::vector<std::pair<DPoint3D, std::vector<double>>> data;
        for (const Sample& s : samples)
            data.push_back({s.position, {s.dValue1, s.dValue2}});
        SetKrigingSamples(m_krige, 2, data);
        m_samples = samples;
    }

    // The samples in the order the search put them into the system.
    std::vector<Sample> InSystemOrder() const
    {
        std::vector<Sample> ordered;
        for (int i = 0; i < m_krige.m_nSamples; ++i)
            ordered.push_back(m_samples[static_cast<std::size_t>(m_krige.m_anSelected[i])]);
        return ordered;
    }

    static double Lag(const HandVariogram& g, const DPoint3D& a, const DPoint3D& b)
    {
        return g(a.m_dX - b.m_dX, a.m_dY - b.m_dY, a.m_dZ - b.m_dZ);
    }

    TextbookResult Ordinary(const std::vector<Sample>& samples, const DPoint3D& centre) const
    {
        const std::size_t n = samples.size();
        const double S = m_model1.Sill();
        DenseMatrix a(n + 1, std::vector<double>(n + 1, 1.0));
        std::vector<double> b(n + 1, 1.0);
        for (std::size_t i = 0; i < n; ++i)
        {
            for (std::size_t j = 0; j < n; ++j)
                a[i][j] = S - Lag(m_model1, samples[i].position, samples[j].position);
            b[i] = S - Lag(m_model1, samples[i].position, centre);
        }
        a[n][n] = 0.0;
        TextbookResult r;
        r.weights = DenseSolve(a, b);
        const double mu = r.weights[n];
        r.dVariance = S - mu;
        for (std::size_t i = 0; i < n; ++i)
        {
            r.dEstimate += r.weights[i] * samples[i].dValue1;
            r.dVariance -= r.weights[i] * b[i];
        }
        return r;
    }

    TextbookResult Simple(const std::vector<Sample>& samples, const DPoint3D& centre, double dMean) const
    {
        const std::size_t n = samples.size();
        const double S = m_model1.Sill();
        DenseMatrix a(n, std::vector<double>(n));
        std::vector<double> b(n);
        for (std::size_t i = 0; i < n; ++i)
        {
            for (std::size_t j = 0; j < n; ++j)
                a[i][j] = S - Lag(m_model1, samples[i].position, samples[j].position);
            b[i] = S - Lag(m_model1, samples[i].position, centre);
        }
        TextbookResult r;
        r.weights = DenseSolve(a, b);
        r.dEstimate = dMean;
        r.dVariance = S;
        for (std::size_t i = 0; i < n; ++i)
        {
            r.dEstimate += r.weights[i] * (samples[i].dValue1 - dMean);
            r.dVariance -= r.weights[i] * b[i];
        }
        return r;
    }

    // Ordinary cokriging with both variables at every sample: the kriged
    // variable's weights sum to 1, the other's to 0.
    TextbookResult Cokriging(const std::vector<Sample>& samples, const DPoint3D& centre,
                             const HandVariogram& g2, const HandVariogram& gSum) const
    {
        const std::size_t n = samples.size();
        const double S1 = m_model1.Sill(), S2 = g2.Sill();
        const double S12 = (gSum.Sill() - S1 - S2) / 2.0;
        const auto c11 = [&](const DPoint3D& a, const DPoint3D& b) { return S1 - Lag(m_model1, a, b); };
        const auto c22 = [&](const DPoint3D& a, const DPoint3D& b) { return S2 - Lag(g2, a, b); };
        const auto c12 = [&](const DPoint3D& a, const DPoint3D& b)
        { return S12 - (Lag(gSum, a, b) - Lag(m_model1, a, b) - Lag(g2, a, b)) / 2.0; };
        DenseMatrix a(2 * n + 2, std::vector<double>(2 * n + 2, 0.0));
        std::vector<double> b(2 * n + 2, 0.0);
        for (std::size_t i = 0; i < n; ++i)
        {
            const DPoint3D& xi = samples[i].position;
            for (std::size_t j = 0; j < n; ++j)
            {
                const DPoint3D& xj = samples[j].position;
                a[i][j] = c11(xi, xj);
                a[i][n + j] = a[n + j][i] = c12(xi, xj);
                a[n + i][n + j] = c22(xi, xj);
            }
            a[i][2 * n] = a[2 * n][i] = 1.0;
            a[n + i][2 * n + 1] = a[2 * n + 1][n + i] = 1.0;
            b[i] = c11(xi, centre);
            b[n + i] = c12(xi, centre);
        }
        b[2 * n] = 1.0;
        TextbookResult r;
        r.weights = DenseSolve(a, b);
        r.dVariance = S1 - r.weights[2 * n];
        for (std::size_t i = 0; i < n; ++i)
        {
            r.dEstimate += r.weights[i] * samples[i].dValue1 + r.weights[n + i] * samples[i].dValue2;
            r.dVariance -= r.weights[i] * b[i] + r.weights[n + i] * b[n + i];
        }
        return r;
    }

    void ExpectResult(const TextbookResult& expected, const char* what) const
    {
        for (std::size_t i = 0; i < expected.weights.size() && i < std::size_t(m_krige.m_nEquations); ++i)
            EXPECT_NEAR(m_krige.m_adRhs[static_cast<INT_PTR>(i)], expected.weights[i], 1e-9)
                << what << " " << i;
        EXPECT_NEAR(m_krige.m_adEstimate[0], expected.dEstimate, 1e-9) << what;
        EXPECT_NEAR(m_krige.m_dStdError, std::sqrt(expected.dVariance), 1e-9) << what;
    }

    std::vector<Sample> RandomSamples(std::mt19937& random, int n) const
    {
        std::uniform_real_distribution<double> coordinate(-8.0, 8.0);
        std::uniform_real_distribution<double> value(0.5, 5.0);
        std::vector<Sample> samples;
        for (int i = 0; i < n; ++i)
            samples.push_back({DPoint3D(coordinate(random), coordinate(random), coordinate(random) / 4),
                               value(random), value(random)});
        return samples;
    }

    KrigeSettings m_settings;
    BlockModel m_grid;
    Kriging m_krige{m_settings, m_grid};
    HandVariogram m_model1;
    std::vector<Sample> m_samples;
};

void ExpectFiniteResults(const Kriging& krige, const char* what)
{
    EXPECT_TRUE(std::isfinite(krige.m_adEstimate[0])) << what;
    EXPECT_TRUE(std::isfinite(krige.m_dStdError)) << what;
    EXPECT_TRUE(std::isfinite(krige.m_dSecondError)) << what;
}
} // namespace

TEST_F(KrigingSystem, OrdinarySimpleAndCokrigingAgreeWithTheTextbookSystems)
{
    const HandVariogram model2 = HandVariogram::Spherical(0.2, 2.0, 10.0);
    // The variogram of the sum of two variables whose spherical parts correlate by 0.8 / sqrt(2).
    HandVariogram modelSum = HandVariogram::Spherical(0.3, 4.6, 10.0);
    modelSum.dExponentialSill = 0.5;
    modelSum.dExponentialRange = 4.0;
    model2.AddTo(m_settings.m_aVariograms[1]);
    modelSum.AddTo(m_settings.m_aVariograms[2]);

    std::mt19937 random(99);
    std::uniform_real_distribution<double> coordinate(-5.0, 5.0);
    for (int trial = 0; trial < 12; ++trial)
    {
        const int n = 1 + trial % 6 + trial / 3;
        const std::vector<Sample> samples = RandomSamples(random, n);
        const DPoint3D centre(coordinate(random), coordinate(random), 0.0);
        const double dMean = 2.0;
        for (const auto& [nType, bSimple] :
             {std::pair{KrigeSettings::Ordinary, 0}, std::pair{KrigeSettings::Ordinary, 1},
              std::pair{KrigeSettings::Cokriging, 0}})
        {
            m_settings.m_nKrigingType = nType;
            m_settings.m_bSimpleKriging = bSimple;
            Prepare(samples);
            ASSERT_EQ(SearchAndStart(m_krige, centre, dMean, 1.5), n);
            ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);
            const std::vector<Sample> ordered = InSystemOrder();
            if (nType == KrigeSettings::Cokriging)
            {
                EXPECT_EQ(m_krige.m_nEquations, 2 * n + 2);
                ExpectResult(Cokriging(ordered, centre, model2, modelSum), "cokriging");
            }
            else if (bSimple)
            {
                EXPECT_EQ(m_krige.m_nEquations, n);
                ExpectResult(Simple(ordered, centre, dMean), "simple");
            }
            else
            {
                EXPECT_EQ(m_krige.m_nEquations, n + 1);
                ExpectResult(Ordinary(ordered, centre), "ordinary");
            }
        }
    }
}

TEST_F(KrigingSystem, OneSampleGetsTheWholeWeight)
{
    m_settings.m_dBlockSizeX = m_settings.m_dBlockSizeY = m_settings.m_dBlockSizeZ = 4.0;
    m_settings.m_nDiscretizationX = m_settings.m_nDiscretizationY = 2;
    Prepare({{DPoint3D(3.0, 1.0, 0.0), 7.5, 0.0}});
    SearchAndStart(m_krige, DPoint3D());
    ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);
    const double g0 = m_krige.Covar(3.0, 1.0, 0.0, 0);
    EXPECT_GT(m_krige.m_dBlockGammaBar, 0.0);
    EXPECT_NEAR(m_krige.m_adRhs[0], 1.0, 1e-12);
    EXPECT_NEAR(m_krige.m_adRhs[1], -g0, 1e-12);
    EXPECT_NEAR(m_krige.m_adEstimate[0], 7.5, 1e-12);
    EXPECT_NEAR(m_krige.m_dStdError, std::sqrt(2 * g0 - m_krige.m_dBlockGammaBar), 1e-12);
    EXPECT_EQ(m_krige.m_dSecondError, 0.0);
}

TEST_F(KrigingSystem, SimpleKrigingFarFromTheDataGivesTheMeanAndTheSill)
{
    UseModel1(HandVariogram::Spherical(0.1, 1.0, 10.0));
    m_settings.m_bSimpleKriging = 1;
    const std::vector<Sample> samples = {{DPoint3D(0.0, 0.0, 0.0), 3.0, 0.0},
                                         {DPoint3D(2.0, 0.0, 0.0), 5.0, 0.0}};
    for (const int nType : {KrigeSettings::Ordinary, KrigeSettings::Lognormal})
    {
        m_settings.m_nKrigingType = nType;
        Prepare(samples);
        // Beyond every range from both samples: no covariance with the block.
        SearchAndStart(m_krige, DPoint3D(50.0, 0.0, 0.0), 2.0);
        ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);
        EXPECT_NEAR(m_krige.m_adRhs[0], 0.0, 1e-12);
        EXPECT_NEAR(m_krige.m_adEstimate[0], 2.0, 1e-12) << nType;
        const double dSill = m_model1.Sill();
        if (nType == KrigeSettings::Ordinary)
            EXPECT_NEAR(m_krige.m_dStdError, std::sqrt(dSill), 1e-12);
        else
        {
            EXPECT_NEAR(m_krige.m_dSecondError, std::sqrt(dSill), 1e-12);
            EXPECT_NEAR(m_krige.m_dStdError, std::sqrt(std::exp(dSill) * (1.0 - std::exp(-dSill))), 1e-12);
        }
    }
}

TEST_F(KrigingSystem, SimpleFlagIsHonouredForOrdinaryAndLognormalOnly)
{
    m_settings.m_bSimpleKriging = 1;
    m_settings.m_nKrigingType = KrigeSettings::Indicator;
    const std::vector<Sample> samples = {{DPoint3D(1.0, 0.0, 0.0), 1.0, 0.0},
                                         {DPoint3D(-2.0, 1.0, 0.0), 0.0, 0.0}};
    Prepare(samples);
    SearchAndStart(m_krige, DPoint3D(), 0.9);
    EXPECT_EQ(m_krige.m_nEquations, 3);
    ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);
    const TextbookResult expected = Ordinary(InSystemOrder(), DPoint3D());
    ExpectResult(expected, "indicator with the simple flag");
}

TEST_F(KrigingSystem, NegativeWeightsAreDroppedAndTheOthersRescaledInOrdinaryKrigingOnly)
{
    UseScreeningModel();
    const std::vector<Sample> samples = {{DPoint3D(1.0, 0.0, 0.0), 2.0, 0.0},
                                         {DPoint3D(6.0, 0.0, 0.0), 10.0, 0.0},
                                         {DPoint3D(-1.5, 0.5, 0.0), 4.0, 0.0}};
    m_settings.m_bRemoveNegativeWeights = 1;
    Prepare(samples);
    SearchAndStart(m_krige, DPoint3D());
    ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);
    const std::vector<Sample> ordered = InSystemOrder();
    const TextbookResult full = Ordinary(ordered, DPoint3D());
    double S = 0.0, dWeighted = 0.0, F = 0.0;
    int nNegative = 0;
    for (std::size_t i = 0; i < ordered.size(); ++i)
    {
        if (full.weights[i] <= 0.0)
        {
            ++nNegative;
            continue;
        }
        S += full.weights[i];
        dWeighted += full.weights[i] * ordered[i].dValue1;
        F += full.weights[i] * Lag(m_model1, ordered[i].position, DPoint3D());
    }
    ASSERT_EQ(nNegative, 1);
    EXPECT_NEAR(m_krige.m_adEstimate[0], dWeighted / S, 1e-12);
    EXPECT_NEAR(m_krige.m_dStdError, std::sqrt(F / S - full.weights[3]), 1e-12);

    // Indicator kriging keeping the negative weight would leave [0, 1]: it is clipped.
    m_settings.m_bRemoveNegativeWeights = 0;
    m_settings.m_nKrigingType = KrigeSettings::Indicator;
    Prepare({{DPoint3D(1.0, 0.0, 0.0), 1.0, 0.0},
             {DPoint3D(6.0, 0.0, 0.0), 0.0, 0.0},
             {DPoint3D(-1.5, 0.5, 0.0), 1.0, 0.0}});
    SearchAndStart(m_krige, DPoint3D());
    ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);
    EXPECT_EQ(m_krige.m_adEstimate[0], 1.0);

    // Simple kriging keeps every weight.
    m_settings.m_bRemoveNegativeWeights = 1;
    m_settings.m_nKrigingType = KrigeSettings::Ordinary;
    m_settings.m_bSimpleKriging = 1;
    Prepare(samples);
    SearchAndStart(m_krige, DPoint3D(), 3.0);
    ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);
    ExpectResult(Simple(InSystemOrder(), DPoint3D(), 3.0), "simple keeps negative weights");
}

TEST_F(KrigingSystem, FaultsEndInTheirErrorLineNeverInNaN)
{
    TempDir dir;
    m_settings.m_strLogFile = dir.File("kriging.log");
    m_settings.m_nDebugLevel = 1;
    m_grid.setGridA(10.0, 10.0, 10.0, 0.0, 0.0, 0.0, 1, 1, 1, 10, 10, 10);

    // Two samples at one place: the second line repeats the first.
    Prepare({{DPoint3D(21.0, 30.0, 0.0), 1.0, 0.0}, {DPoint3D(21.0, 30.0, 0.0), 2.0, 0.0}});
    SearchAndStart(m_krige, DPoint3D(20.0, 30.0, 0.0));
    EXPECT_EQ(m_krige.SolveKrigingSystem(), 0);
    EXPECT_EQ(m_krige.m_nErrorLine, 2);
    EXPECT_EQ(m_settings.m_nEquationErrors, 1);
    ExpectFiniteResults(m_krige, "singular");

    // A model of sill 0, for ordinary, simple and median-indicator kriging.
    m_settings.m_aVariograms[0].RemoveAll();
    m_settings.m_aVariograms[0].Add(KrigingStructure(2, 0.0, 10.0));
    for (const auto& [nType, bSimple] :
         {std::pair{KrigeSettings::Ordinary, 0}, std::pair{KrigeSettings::Ordinary, 1},
          std::pair{KrigeSettings::RegularMedianIndicator, 0}})
    {
        m_settings.m_nKrigingType = nType;
        m_settings.m_bSimpleKriging = bSimple;
        Prepare({{DPoint3D(21.0, 30.0, 0.0), 1.0, 0.0}, {DPoint3D(25.0, 30.0, 0.0), 2.0, 0.0}});
        m_krige.ComputeIndicatorBins();
        SearchAndStart(m_krige, DPoint3D(0.0, 0.0, 90.0));
        EXPECT_EQ(m_krige.SolveKrigingSystem(), 0);
        EXPECT_EQ(m_krige.m_nErrorLine, 1);
        ExpectFiniteResults(m_krige, "zero sill");
    }
    EXPECT_EQ(m_settings.m_nEquationErrors, 4);

    // No sample found: too few whatever the minimum, and a solve that writes nothing.
    m_settings.m_nMinSamples = 0;
    EXPECT_TRUE(m_krige.TooFewSamples(0));
    EXPECT_FALSE(m_krige.TooFewSamples(1));
    m_krige.StartBlockSystem(0, 0.0, 0.0);
    EXPECT_EQ(m_krige.SolveKrigingSystem(), 0);
    ExpectFiniteResults(m_krige, "no sample");
    EXPECT_EQ(m_settings.m_nEquationErrors, 4);

    EXPECT_EQ(TempDir::Read(m_settings.m_strLogFile), "\nBlock 3/4/1 - Singular Kriging Matrix at Line 2"
                                                      "\nBlock 1/1/10 - Singular Kriging Matrix at Line 1"
                                                      "\nBlock 1/1/10 - Singular Kriging Matrix at Line 1"
                                                      "\nBlock 1/1/10 - Singular Kriging Matrix at Line 1");
}

TEST_F(KrigingSystem, SimpleLognormalKrigingWithoutAPositiveMeanIsNotWritten)
{
    m_settings.m_nKrigingType = KrigeSettings::Lognormal;
    m_settings.m_bSimpleKriging = 1;
    Prepare({{DPoint3D(1.0, 0.0, 0.0), std::log(2.0), 0.0}});
    SearchAndStart(m_krige, DPoint3D(), 0.0);
    EXPECT_EQ(m_krige.SolveKrigingSystem(), 0);
    EXPECT_EQ(m_settings.m_nNegativeGradeErrors, 1);
    ExpectFiniteResults(m_krige, "lognormal without mean");
}

TEST_F(KrigingSystem, MedianIndicatorProportionsStayOrderedWithinZeroAndOne)
{
    // Regular median indicators with cut-offs 1 and 2: a negative weight on the
    // sample between them makes the proportion above 2 exceed the one above 1.
    UseScreeningModel();
    m_settings.m_nKrigingType = KrigeSettings::RegularMedianIndicator;
    m_settings.m_nNumCutoffs = 2;
    m_settings.m_adCutoffs[0] = 1.0;
    m_settings.m_adCutoffs[1] = 2.0;
    const std::vector<Sample> samples = {{DPoint3D(1.0, 0.0, 0.0), 3.0, 0.0},
                                         {DPoint3D(6.0, 0.0, 0.0), 1.5, 0.0},
                                         {DPoint3D(-1.5, 0.5, 0.0), 0.5, 0.0}};
    Prepare(samples);
    // ComputeIndicatorBins expects the set sorted by the kriged variable.
    CompositeSet::SortByAssay(m_krige.m_samples.m_aComposites, 0, 2, 0, TRUE);
    std::vector<Sample> sorted = {samples[2], samples[1], samples[0]};
    m_samples = sorted;
    ASSERT_EQ(m_krige.ComputeIndicatorBins(), 1);
    SearchAndStart(m_krige, DPoint3D());
    ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);

    const std::vector<Sample> ordered = InSystemOrder();
    const TextbookResult full = Ordinary(ordered, DPoint3D());
    double p0 = 0.0, p1 = 0.0, F = 0.0;
    for (std::size_t i = 0; i < ordered.size(); ++i)
    {
        p0 += ordered[i].dValue1 >= 1.0 ? full.weights[i] : 0.0;
        p1 += ordered[i].dValue1 >= 2.0 ? full.weights[i] : 0.0;
        F += full.weights[i] * Lag(m_model1, ordered[i].position, DPoint3D());
    }
    ASSERT_GT(p1, p0);
    ASSERT_LT(p1, 1.0);
    // Class means 0.5, 1.5 and 3; the proportion above 2 is cut to the one above 1.
    const double T1 = (1.0 - p0) * 0.5 + p0 * 3.0;
    const double T2 = (1.0 - p0) * 0.25 + p0 * 9.0;
    EXPECT_NEAR(m_krige.m_adEstimate[0], T1, 1e-12);
    EXPECT_NEAR(m_krige.m_adEstimate[1], p0, 1e-12);
    EXPECT_NEAR(m_krige.m_dSecondError, std::sqrt(T2 - T1 * T1), 1e-12);
    const double dDataVariance = (0.25 + 2.25 + 9.0) / 3.0 - std::pow(5.0 / 3.0, 2);
    EXPECT_NEAR(m_krige.m_dStdError, std::sqrt((F - full.weights[3]) * dDataVariance / m_model1.Sill()),
                1e-12);
}

TEST_F(KrigingSystem, NestedMedianIndicatorWithoutWeightAboveACutoffGivesTheHigherClassesNothing)
{
    m_settings.m_nKrigingType = KrigeSettings::NestedMedianIndicator;
    m_settings.m_nNumCutoffs = 3;
    m_settings.m_adCutoffs[0] = 1.0;
    m_settings.m_adCutoffs[1] = 2.0;
    m_settings.m_adCutoffs[2] = 3.0;
    const std::vector<Sample> sorted = {{DPoint3D(-2.0, 1.0, 0.0), 0.5, 0.0},
                                        {DPoint3D(1.0, 1.5, 0.0), 1.2, 0.0},
                                        {DPoint3D(1.0, -2.0, 0.0), 1.5, 0.0}};
    Prepare(sorted);
    ASSERT_EQ(m_krige.ComputeIndicatorBins(), 1);
    // Classes: 0.5 | 1.2, 1.5 | empty (2, 3] | empty above 3, up to the largest value 1.5.
    EXPECT_DOUBLE_EQ(m_krige.m_adClassMeans[0], 0.5);
    EXPECT_DOUBLE_EQ(m_krige.m_adClassMeans[1], 1.35);
    EXPECT_DOUBLE_EQ(m_krige.m_adClassMeans[2], 2.5);
    EXPECT_DOUBLE_EQ(m_krige.m_adClassMeans[3], 2.25);
    SearchAndStart(m_krige, DPoint3D());
    ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);

    const std::vector<Sample> ordered = InSystemOrder();
    const TextbookResult full = Ordinary(ordered, DPoint3D());
    double p0 = 0.0;
    for (std::size_t i = 0; i < ordered.size(); ++i)
        p0 += ordered[i].dValue1 >= 1.0 ? full.weights[i] : 0.0;
    ASSERT_GT(p0, 0.0);
    ASSERT_LT(p0, 1.0);
    EXPECT_NEAR(m_krige.m_adEstimate[0], (1.0 - p0) * 0.5 + p0 * 1.35, 1e-12);
    EXPECT_EQ(m_krige.m_adEstimate[1], 0.0);
    EXPECT_EQ(m_krige.m_adEstimate[2], 0.0);
    EXPECT_EQ(m_krige.m_dRemainingProbability, 0.0);
}

TEST_F(KrigingSystem, ASystemLargerThanTheRunsMatrixIsRefused)
{
    // The run values, which size the matrix, were never set.
    Kriging unprepared(m_settings, m_grid);
    SetKrigingSamples(unprepared, 1, {{DPoint3D(1.0, 0.0, 0.0), {1.0}}, {DPoint3D(2.0, 0.0, 0.0), {1.0}}});
    unprepared.m_anSelected.SetSize(2);
    unprepared.StartBlockSystem(2, 0.0, 0.0);
    EXPECT_THROW(unprepared.SolveKrigingSystem(), CInvalidArgException);
}

TEST_F(KrigingSystem, OrdinaryLognormalKrigingOfOneSample)
{
    // Weight 1 and mu = -g: the logarithm comes back unbiased, exp(v); the log
    // variance is 2 g and the relative variance exp(sill) (2 - 2 exp(-g)).
    m_settings.m_nKrigingType = KrigeSettings::Lognormal;
    const double v = std::log(3.0);
    Prepare({{DPoint3D(4.0, 0.0, 0.0), v, 0.0}});
    SearchAndStart(m_krige, DPoint3D());
    ASSERT_EQ(m_krige.SolveKrigingSystem(), 1);
    const double g = Lag(m_model1, DPoint3D(4.0, 0.0, 0.0), DPoint3D());
    EXPECT_NEAR(m_krige.m_adEstimate[0], 3.0, 1e-12);
    EXPECT_NEAR(m_krige.m_dSecondError, std::sqrt(2 * g), 1e-12);
    EXPECT_NEAR(m_krige.m_dStdError, std::sqrt(std::exp(m_model1.Sill()) * (2.0 - 2.0 * std::exp(-g))),
                1e-12);
}
