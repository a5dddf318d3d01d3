#include "kriging/GspLse.h"

#include "support/core/DenseSolve.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace
{
// A symmetric system of the kriging kind: a covariance matrix of random points
// bordered by the unbiasedness row, whose last diagonal element is 0.
DenseMatrix RandomKrigingMatrix(std::mt19937& random, std::size_t nPoints)
{
    std::uniform_real_distribution<double> coordinate(0.0, 10.0);
    std::vector<std::pair<double, double>> points(nPoints);
    for (auto& point : points)
        point = {coordinate(random), coordinate(random)};
    DenseMatrix a(nPoints + 1, std::vector<double>(nPoints + 1, 1.0));
    for (std::size_t i = 0; i < nPoints; ++i)
        for (std::size_t j = 0; j < nPoints; ++j)
        {
            const double h =
                std::hypot(points[i].first - points[j].first, points[i].second - points[j].second);
            a[i][j] = std::exp(-h / 4.0);
        }
    a[nPoints][nPoints] = 0.0;
    return a;
}

KrigingMatrix Lower(const DenseMatrix& a)
{
    // Only the lower triangle is given: the solver must not read the rest.
    KrigingMatrix matrix(a.size() + 3);
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t c = 0; c < a.size(); ++c)
            matrix(r, c) = r >= c ? a[r][c] : std::numeric_limits<double>::quiet_NaN();
    return matrix;
}
} // namespace

TEST(GspLse, SolvesRandomKrigingSystemsOfEverySizeAsADenseSolveDoes)
{
    for (unsigned seed = 1; seed <= 5; ++seed)
    {
        std::mt19937 random(seed);
        for (std::size_t nPoints = 1; nPoints <= 30; nPoints += 1 + nPoints / 4)
        {
            const DenseMatrix a = RandomKrigingMatrix(random, nPoints);
            std::vector<double> b(a.size());
            std::uniform_real_distribution<double> value(-1.0, 1.0);
            for (double& v : b)
                v = value(random);
            const std::vector<double> expected = DenseSolve(a, b);

            KrigingMatrix matrix = Lower(a);
            std::vector<double> x = b;
            x.resize(x.size() + 3, 7.0);
            ASSERT_EQ(GspLse(static_cast<LONG>(a.size()), matrix, x), 0)
                << "seed " << seed << " n " << nPoints;
            for (std::size_t i = 0; i < a.size(); ++i)
                EXPECT_NEAR(x[i], expected[i], 1e-9 * (1.0 + std::fabs(expected[i]))) << i;
            // Beyond the order nothing is touched.
            EXPECT_EQ(x[a.size()], 7.0);
            // The residual of the original system.
            for (std::size_t r = 0; r < a.size(); ++r)
            {
                double sum = 0.0;
                for (std::size_t c = 0; c < a.size(); ++c)
                    sum += a[r][c] * x[c];
                EXPECT_NEAR(sum, b[r], 1e-9);
            }
        }
    }
}

TEST(GspLse, BadPivotsGiveTheirLineEveryPivotIncluded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        DenseMatrix a;
        LONG nLine;
    };
    const Case cases[] = {
        {"zero first pivot", {{0.0, 1.0}, {1.0, 0.0}}, 1},
        {"two equal rows", {{1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, {1.0, 1.0, 0.0}}, 2},
        {"the last pivot, which the elimination leaves at 0", {{1.0, 1.0}, {1.0, 1.0}}, 2},
        {"a single equation of 0", {{0.0}}, 1},
        {"a pivot at the small limit", {{1e-8}}, 1},
        {"a pivot just above the small limit", {{-2e-8}}, 0},
        {"a pivot at the large limit", {{1.0, 0.0}, {0.0, 1e38}}, 2},
        {"a pivot that is not a number", {{1.0, 0.0}, {0.0, nan}}, 2},
        {"an infinite pivot", {{inf}}, 1},
    };
    for (const Case& c : cases)
    {
        KrigingMatrix matrix = Lower(c.a);
        std::vector<double> b(c.a.size(), 1.0);
        EXPECT_EQ(GspLse(static_cast<LONG>(c.a.size()), matrix, b), c.nLine) << c.what;
    }
}

TEST(GspLse, AnEmptySystemIsSolved)
{
    KrigingMatrix matrix(2);
    std::vector<double> b(2, 3.0);
    EXPECT_EQ(GspLse(0, matrix, b), 0);
    EXPECT_EQ(b[0], 3.0);
}

TEST(GspLse, AnotherRightHandSideOfTheEliminatedMatrixIsSolvedBitForBitAsAfresh)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (std::size_t nPoints = 1; nPoints <= 30; nPoints += 1 + nPoints / 3)
    {
        const DenseMatrix a = RandomKrigingMatrix(random, nPoints);
        std::vector<double> b1(a.size() + 2, 5.0);
        std::vector<double> b2(a.size() + 2, 5.0);
        for (std::size_t i = 0; i < a.size(); ++i)
        {
            b1[i] = value(random);
            b2[i] = value(random);
        }
        KrigingMatrix eliminated = Lower(a);
        ASSERT_EQ(GspLse(static_cast<LONG>(a.size()), eliminated, b1), 0) << nPoints;

        KrigingMatrix fresh = Lower(a);
        std::vector<double> expected = b2;
        ASSERT_EQ(GspLse(static_cast<LONG>(a.size()), fresh, expected), 0) << nPoints;
        GspLseSolveEliminated(static_cast<LONG>(a.size()), eliminated, b2);
        for (std::size_t i = 0; i < b2.size(); ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(b2[i]), std::bit_cast<std::uint64_t>(expected[i]))
                << nPoints << " " << i;
    }
}

TEST(GspLse, GivesTheNumbersOfTheEliminationOneElementAtATime)
{
    // The solver updates several elements at a time: every size, with every
    // remainder of a vector, must give bit for bit what the textbook
    // elimination of the lower triangle gives one product and one difference at a time.
    for (unsigned seed = 1; seed <= 3; ++seed)
    {
        std::mt19937 random(seed);
        for (std::size_t nPoints = 1; nPoints <= 40; ++nPoints)
        {
            const DenseMatrix a = RandomKrigingMatrix(random, nPoints);
            std::vector<double> b(a.size());
            std::uniform_real_distribution<double> value(-1.0, 1.0);
            for (double& v : b)
                v = value(random);

            const std::size_t n = a.size();
            DenseMatrix lower = a;
            std::vector<double> expected = b;
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j)
                {
                    const volatile double dFactor = lower[j][i] / lower[i][i];
                    for (std::size_t r = j; r < n; ++r)
                    {
                        const volatile double dProduct = dFactor * lower[r][i];
                        lower[r][j] -= dProduct;
                    }
                    const volatile double dProduct = dFactor * expected[i];
                    expected[j] -= dProduct;
                }
            for (std::size_t m = n; m-- > 0;)
            {
                expected[m] /= lower[m][m];
                for (std::size_t j = 0; j < m; ++j)
                {
                    const volatile double dProduct = expected[m] * lower[m][j];
                    expected[j] -= dProduct;
                }
            }

            KrigingMatrix matrix = Lower(a);
            std::vector<double> x = b;
            ASSERT_EQ(GspLse(static_cast<LONG>(n), matrix, x), 0) << "seed " << seed << " n " << nPoints;
            for (std::size_t i = 0; i < n; ++i)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(x[i]), std::bit_cast<std::uint64_t>(expected[i]))
                    << "seed " << seed << " n " << nPoints << " element " << i;
        }
    }
}
