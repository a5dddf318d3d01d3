#include "data/NumericHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace
{
CArray<double, double> MakeArray(const std::vector<double>& values)
{
    CArray<double, double> array;
    for (double v : values)
        array.Add(v);
    return array;
}

std::vector<double> ToVector(const CArray<double, double>& array)
{
    return std::vector<double>(array.begin(), array.end());
}

// Bitwise comparison, so that -0.0 and 0.0 (equal keys) are told apart.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// The same gap sequence written as a textbook insertion sort that holds the
// element being placed; strict comparisons keep equal keys where they are.
void ReferenceGapInsertionSort(std::vector<double>& values, size_t start, size_t finish, bool ascending)
{
    const size_t n = finish - start + 1;
    size_t power = 1;
    while (power <= n)
        power *= 2;
    for (size_t gap = power / 2 - 1; gap >= 1; gap = (gap + 1) / 2 - 1)
    {
        for (size_t i = gap; i < n; ++i)
        {
            const double key = values[start + i];
            size_t j = i;
            while (j >= gap && (ascending ? key < values[start + j - gap] : key > values[start + j - gap]))
            {
                values[start + j] = values[start + j - gap];
                j -= gap;
            }
            values[start + j] = key;
        }
    }
}

double ExactNormalCDF(double x)
{
    return 0.5 * std::erfc(-x / std::numbers::sqrt2);
}

// Lower-tail quantile by bisection of the exact distribution.
double ExactNormalQuantile(double p)
{
    if (p > 0.5)
        return -ExactNormalQuantile(1.0 - p);
    double lo = -40.0;
    double hi = 0.0;
    for (int i = 0; i < 200; ++i)
    {
        const double mid = 0.5 * (lo + hi);
        (ExactNormalCDF(mid) < p ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}
} // namespace

// ---------------------------------------------------------------- SortDoubles

struct SortCase
{
    const char* name;
    std::vector<double> input;
    LONG start;
    LONG finish;
    BOOL ascending;
    BOOL result;
    std::vector<double> expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

class SortDoublesCases : public testing::TestWithParam<SortCase>
{
};

TEST_P(SortDoublesCases, SortsTheRangeOrRefusesAndLeavesTheArray)
{
    const SortCase& c = GetParam();
    CArray<double, double> array = MakeArray(c.input);
    EXPECT_EQ(SortDoubles(array, c.start, c.finish, c.ascending), c.result);
    EXPECT_EQ(ToVector(array), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SortDoublesCases,
    testing::Values(SortCase{"Ascending", {3, 1, 2}, 0, 2, TRUE, TRUE, {1, 2, 3}},
                    SortCase{"Descending", {3, 1, 2}, 0, 2, FALSE, TRUE, {3, 2, 1}},
                    SortCase{"InnerRangeOnly", {9, 4, 3, 2, 0}, 1, 3, TRUE, TRUE, {9, 2, 3, 4, 0}},
                    SortCase{"SingleElementRefused", {3, 1, 2}, 1, 1, TRUE, FALSE, {3, 1, 2}},
                    SortCase{"NegativeStartRefused", {3, 1, 2}, -1, 2, TRUE, FALSE, {3, 1, 2}},
                    SortCase{"FinishAtSizeRefused", {3, 1, 2}, 0, 3, TRUE, FALSE, {3, 1, 2}},
                    SortCase{"ReversedIndicesRefused", {3, 1, 2}, 2, 0, TRUE, FALSE, {3, 1, 2}},
                    SortCase{"EmptyArrayRefused", {}, 0, 1, TRUE, FALSE, {}}),
    [](const testing::TestParamInfo<SortCase>& caseInfo) { return caseInfo.param.name; });

TEST(SortDoubles, EqualKeysAreNeverSwapped)
{
    // -0.0 and 0.0 compare equal: their order shows whether equal keys moved.
    CArray<double, double> array = MakeArray({0.0, -0.0, 0.0, -0.0});
    ASSERT_TRUE(SortDoubles(array, 0, 3, TRUE));
    EXPECT_TRUE(SameBits(ToVector(array), {0.0, -0.0, 0.0, -0.0}));
    ASSERT_TRUE(SortDoubles(array, 0, 3, FALSE));
    EXPECT_TRUE(SameBits(ToVector(array), {0.0, -0.0, 0.0, -0.0}));
}

TEST(SortDoubles, MatchesTheGapMethodOnRandomArraysWithManyEqualKeys)
{
    for (unsigned seed : {1u, 7u, 42u, 1234u})
    {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> smallValue(-3, 3);
        std::bernoulli_distribution negativeZero(0.5);
        for (int trial = 0; trial < 200; ++trial)
        {
            const size_t size = 2 + rng() % 150;
            std::vector<double> values(size);
            for (double& v : values)
            {
                const int k = smallValue(rng);
                v = (k == 0 && negativeZero(rng)) ? -0.0 : static_cast<double>(k);
            }
            const size_t start = rng() % (size - 1);
            const size_t finish = start + 1 + rng() % (size - start - 1);
            const bool ascending = (trial % 2) == 0;

            std::vector<double> expected = values;
            ReferenceGapInsertionSort(expected, start, finish, ascending);
            CArray<double, double> array = MakeArray(values);
            ASSERT_TRUE(SortDoubles(array, static_cast<LONG>(start), static_cast<LONG>(finish), ascending));
            const std::vector<double> sorted = ToVector(array);
            ASSERT_TRUE(SameBits(sorted, expected)) << "seed " << seed << " trial " << trial;
            if (ascending)
                ASSERT_TRUE(std::is_sorted(sorted.begin() + start, sorted.begin() + finish + 1));
            else
                ASSERT_TRUE(std::is_sorted(sorted.begin() + start, sorted.begin() + finish + 1,
                                           std::greater<double>()));
        }
    }
}

// ---------------------------------------------------------------- comparators

TEST(CompareCallbacks, OrderAscendingUnderQsort)
{
    double doubles[] = {2.5, -1.0, 2.5, 0.0, -7.25};
    std::qsort(doubles, std::size(doubles), sizeof(double), CompareDoubles);
    EXPECT_TRUE(std::equal(std::begin(doubles), std::end(doubles), std::begin({-7.25, -1.0, 0.0, 2.5, 2.5})));

    LONG ints[] = {5, -2147483647 - 1, 3, 2147483647, 3};
    std::qsort(ints, std::size(ints), sizeof(LONG), CompareInts);
    const LONG sortedInts[] = {-2147483647 - 1, 3, 3, 5, 2147483647};
    EXPECT_TRUE(std::equal(std::begin(ints), std::end(ints), std::begin(sortedInts)));

    const double a = 1.0, b = 2.0;
    EXPECT_EQ(CompareDoubles(&a, &b), -1);
    EXPECT_EQ(CompareDoubles(&b, &a), 1);
    EXPECT_EQ(CompareDoubles(&a, &a), 0);
}

// ---------------------------------------------------------------- normal distribution

TEST(ProbabilityToNormalDeviate, GivesTheLowerTailDeviateWithinItsAccuracy)
{
    for (double p : {1e-300, 1e-100, 1e-10, 1e-4, 0.001, 0.025, 0.1, 0.3, 0.5, 0.7, 0.9, 0.975, 0.999999})
    {
        double z = 12345.0;
        ASSERT_EQ(ProbabilityToNormalDeviate(p, &z), 1) << p;
        EXPECT_NEAR(z, ExactNormalQuantile(p), 4.5e-4) << p;
    }
    double z = 0.0;
    ProbabilityToNormalDeviate(0.025, &z);
    EXPECT_NEAR(z, -1.9604, 1e-4);
    ProbabilityToNormalDeviate(0.975, &z);
    EXPECT_NEAR(z, 1.9604, 1e-4);
}

TEST(ProbabilityToNormalDeviate, StaysFiniteForTheSmallestPositiveProbability)
{
    double z = 0.0;
    ASSERT_EQ(ProbabilityToNormalDeviate(std::numeric_limits<double>::denorm_min(), &z), 1);
    EXPECT_TRUE(std::isfinite(z));
    // The exact deviate of 4.9e-324 is about -38.4.
    EXPECT_NEAR(z, -38.4, 0.1);
}

TEST(ProbabilityToNormalDeviate, RefusesProbabilitiesOutsideTheOpenInterval)
{
    for (double p : {0.0, 1.0, -0.5, 1.5})
    {
        double z = 42.0;
        EXPECT_EQ(ProbabilityToNormalDeviate(p, &z), 0) << p;
        EXPECT_EQ(z, 42.0) << p;
    }
}

TEST(InverseNormalCDF, MatchesTheExactQuantileWithinTheMethodsAccuracy)
{
    bool bInRange = false;
    EXPECT_NEAR(InverseNormalCDF(0.975, &bInRange), 1.959963984540054, 1e-7);
    EXPECT_TRUE(bInRange);

    for (double p : {1e-20, 1e-15, 1e-9, 1e-5, 0.001, 0.01, 0.1, 0.25, 0.4, 0.499, 0.501, 0.6, 0.75, 0.9,
                     0.99, 0.999, 1.0 - 1e-9, 1.0 - 1e-15})
    {
        bInRange = false;
        EXPECT_NEAR(InverseNormalCDF(p, &bInRange), ExactNormalQuantile(p), 1e-7) << p;
        EXPECT_TRUE(bInRange) << p;
    }
}

struct InverseNormalEdge
{
    double p;
    double expected;
    bool inRange;
};

TEST(InverseNormalCDF, LimitsAndCentre)
{
    const InverseNormalEdge cases[] = {
        {0.5, 0.0, true},     {1e-21, -1e20, false}, {0.0, -1e20, false},
        {-0.1, -1e20, false}, {1.5, 1e20, false},    {1.0, 1e20, false},
    };
    for (const InverseNormalEdge& c : cases)
    {
        bool bInRange = !c.inRange;
        EXPECT_EQ(InverseNormalCDF(c.p, &bInRange), c.expected) << c.p;
        EXPECT_EQ(bInRange, c.inRange) << c.p;
    }
}

TEST(NormalCDF, MatchesTheExactDistributionWithinItsAccuracy)
{
    for (double x = -6.0; x <= 6.0; x += 0.05)
        EXPECT_NEAR(NormalCDF(x), ExactNormalCDF(x), 7.5e-8) << x;
    // 1 - 0.3989422803 * (b1 + b2 + b3 + b4 + b5), worked by hand.
    EXPECT_NEAR(NormalCDF(0.0), 0.5000000007, 1e-10);
}

TEST(NormalCDF, TailsBeyondSixAreExact)
{
    EXPECT_LT(NormalCDF(6.0), 1.0);
    EXPECT_GT(NormalCDF(6.0), 0.999999998);
    EXPECT_EQ(NormalCDF(6.0001), 1.0);
    EXPECT_EQ(NormalCDF(1e300), 1.0);
    EXPECT_EQ(NormalCDF(-6.0001), 0.0);
    EXPECT_EQ(NormalCDF(-7.0), 0.0);
    EXPECT_GT(NormalCDF(-6.0), 0.0);
}

// ---------------------------------------------------------------- NiceScale

struct NiceScaleCase
{
    const char* name;
    double minimum;
    double maximum;
    int intervals;
    double start;
    double step;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const NiceScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class NiceScaleCases : public testing::TestWithParam<NiceScaleCase>
{
};

TEST_P(NiceScaleCases, ChoosesRoundStartAndStep)
{
    const NiceScaleCase& c = GetParam();
    double start = 0.0;
    double step = 0.0;
    EXPECT_EQ(NiceScale(c.minimum, c.maximum, c.intervals, &start, &step), 1);
    EXPECT_NEAR(step, c.step, 1e-12 * std::fabs(c.step));
    EXPECT_NEAR(start, c.start, 1e-9 * std::max(1.0, std::fabs(c.start)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NiceScaleCases,
    testing::Values(NiceScaleCase{"EmptyRange", 5.0, 5.0, 10, 4.95, 1.0},
                    NiceScaleCase{"ReversedRange", 10.0, 5.0, 10, 9.95, 1.0},
                    NiceScaleCase{"ZeroToHundred", 0.0, 100.0, 10, 0.0, 10.0},
                    NiceScaleCase{"CentredByOneStep", 1.0, 1.3, 10, 0.96, 0.04},
                    NiceScaleCase{"CentringAcrossZeroClampsStart", 0.24, 3.03, 10, 0.0, 0.4},
                    NiceScaleCase{"NegativeMinimum", -3.7, 12.2, 10, -4.0, 2.0},
                    // minimum / step is 7e10, beyond the int range the truncation once went through.
                    NiceScaleCase{"NarrowRangeFarFromZero", 7e6, 7e6 + 0.001, 10, 7e6, 1e-4},
                    // With one interval no multiplier covers the range: the last one is kept.
                    NiceScaleCase{"OtherIntervalCountStopsAtLastMultiplier", -1.0, 1.0, 1, -20.0, 20.0}),
    [](const testing::TestParamInfo<NiceScaleCase>& caseInfo) { return caseInfo.param.name; });

// ---------------------------------------------------------------- rotations

namespace
{
using Matrix = double[3][3];

void ExpectOrthonormal(const Matrix& m, double tolerance)
{
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 3; ++s)
        {
            const double dot = m[r][0] * m[s][0] + m[r][1] * m[s][1] + m[r][2] * m[s][2];
            EXPECT_NEAR(dot, r == s ? 1.0 : 0.0, tolerance) << r << "," << s;
        }
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    EXPECT_NEAR(det, 1.0, tolerance);
}

struct RandomAngles
{
    explicit RandomAngles(unsigned seed) : rng(seed) {}
    double Azimuth() { return std::uniform_real_distribution<double>(-180.0, 360.0)(rng); }
    double Dip() { return std::uniform_real_distribution<double>(-90.0, 90.0)(rng); }
    double Spin() { return std::uniform_real_distribution<double>(-180.0, 360.0)(rng); }
    double Range() { return std::uniform_real_distribution<double>(0.5, 500.0)(rng); }
    std::mt19937 rng;
};

constexpr double kExactDegree = std::numbers::pi / 180.0;
constexpr unsigned kSeeds[] = {3u, 17u, 2024u, 99991u};
} // namespace

TEST(ComputeRotationMatrix, ZeroAnglesPutTheFirstAxisAlongY)
{
    Matrix m;
    ComputeRotationMatrix(0.0, 0.0, 0.0, 1, m);
    const Matrix expected = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m[r][c], expected[r][c], 1e-13) << r << "," << c;
    // 90 times the stored degree factor falls just short of pi / 2.
    EXPECT_NE(m[0][0], 0.0);
}

TEST(ComputeRotationMatrix, AzimuthNinetyPutsTheFirstAxisAlongXAndPositiveDipRaisesIt)
{
    Matrix m;
    ComputeRotationMatrix(90.0, 0.0, 0.0, 1, m);
    EXPECT_NEAR(m[0][0], 1.0, 1e-13);
    EXPECT_NEAR(m[0][1], 0.0, 1e-13);
    EXPECT_NEAR(m[0][2], 0.0, 1e-13);
    ComputeRotationMatrix(0.0, 30.0, 0.0, 1, m);
    EXPECT_NEAR(m[0][1], std::cos(30.0 * kExactDegree), 1e-13);
    EXPECT_NEAR(m[0][2], 0.5, 1e-13);
}

TEST(ComputeRotationMatrix, RandomAnglesGiveOrthonormalMatricesWithTheStatedAxes)
{
    for (unsigned seed : kSeeds)
    {
        RandomAngles angles(seed);
        for (int trial = 0; trial < 100; ++trial)
        {
            const double az = angles.Azimuth();
            const double dip = angles.Dip();
            const double spin = angles.Spin();
            Matrix m, flat, opposite;
            ComputeRotationMatrix(az, dip, spin, 1, m);
            ExpectOrthonormal(m, 1e-13);

            // First axis: the direction of the azimuth (clockwise from +Y) and dip.
            const double a = az * kExactDegree;
            const double d = dip * kExactDegree;
            EXPECT_NEAR(m[0][0], std::cos(d) * std::sin(a), 1e-12);
            EXPECT_NEAR(m[0][1], std::cos(d) * std::cos(a), 1e-12);
            EXPECT_NEAR(m[0][2], std::sin(d), 1e-12);

            // The spin turns the second axis about the first by the spin angle.
            ComputeRotationMatrix(az, dip, 0.0, 1, flat);
            const double turned = m[1][0] * flat[1][0] + m[1][1] * flat[1][1] + m[1][2] * flat[1][2];
            EXPECT_NEAR(turned, std::cos(spin * kExactDegree), 1e-12);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(m[0][c], flat[0][c], 1e-15);

            // Flag 0 is the matrix of the opposite dip.
            ComputeRotationMatrix(az, dip, spin, 0, opposite);
            ExpectOrthonormal(opposite, 1e-13);
            Matrix negated;
            ComputeRotationMatrix(az, -dip, spin, 1, negated);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(opposite[r][c], negated[r][c], 1e-15);
        }
    }
}

TEST(RotateXYZ, UsesTheOldCoordinatesForEveryRow)
{
    // A cyclic permutation shows whether a row read an already replaced value.
    const Matrix cyclic = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    double x = 1.0, y = 2.0, z = 3.0;
    RotateXYZ(x, y, z, cyclic);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(y, 3.0);
    EXPECT_EQ(z, 1.0);

    const Matrix general = {{1, 2, 3}, {-1, 0.5, 4}, {0, -2, 1}};
    x = 2.0, y = -1.0, z = 0.5;
    RotateXYZ(x, y, z, general);
    EXPECT_DOUBLE_EQ(x, 2.0 - 2.0 + 1.5);
    EXPECT_DOUBLE_EQ(y, -2.0 - 0.5 + 2.0);
    EXPECT_DOUBLE_EQ(z, 0.0 + 2.0 + 0.5);
}

TEST(RotBox, IdentityMatrixGivesTheRangesThemselves)
{
    const Matrix identity = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double rax = 0, ray = 0, raz = 0;
    RotBox(10.0, 5.0, 2.0, identity, rax, ray, raz);
    EXPECT_DOUBLE_EQ(rax, 10.0);
    EXPECT_DOUBLE_EQ(ray, 5.0);
    EXPECT_DOUBLE_EQ(raz, 2.0);
}

TEST(RotBox, MatchesTheClosedFormForRotatedEllipsoids)
{
    for (unsigned seed : kSeeds)
    {
        RandomAngles angles(seed);
        for (int trial = 0; trial < 200; ++trial)
        {
            Matrix m;
            ComputeRotationMatrix(angles.Azimuth(), angles.Dip(), angles.Spin(), 1, m);
            const double ranges[3] = {angles.Range(), angles.Range(), angles.Range()};
            double extents[3] = {0, 0, 0};
            RotBox(ranges[0], ranges[1], ranges[2], m, extents[0], extents[1], extents[2]);
            for (int i = 0; i < 3; ++i)
            {
                const double expected =
                    std::sqrt(std::pow(ranges[0] * m[0][i], 2) + std::pow(ranges[1] * m[1][i], 2) +
                              std::pow(ranges[2] * m[2][i], 2));
                EXPECT_NEAR(extents[i], expected, 1e-8 * expected) << "seed " << seed << " axis " << i;
            }
        }
    }
}

// ---------------------------------------------------------------- ClipLine

struct ClipCase
{
    const char* name;
    double x1, y1, x2, y2;
    int status;
    double ex1, ey1, ex2, ey2;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClipLineCases : public testing::TestWithParam<ClipCase>
{
};

TEST_P(ClipLineCases, ClipsToTheWindowAndReportsWhichEndsMoved)
{
    const ClipCase& c = GetParam();
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    int status = 99;
    ClipLine(x1, y1, x2, y2, 0.0, 10.0, 0.0, 10.0, &status);
    EXPECT_EQ(status, c.status);
    EXPECT_NEAR(x1, c.ex1, 1e-12);
    EXPECT_NEAR(y1, c.ey1, 1e-12);
    EXPECT_NEAR(x2, c.ex2, 1e-12);
    EXPECT_NEAR(y2, c.ey2, 1e-12);
}

// Window [0, 10] x [0, 10].
INSTANTIATE_TEST_SUITE_P(
    Table, ClipLineCases,
    testing::Values(ClipCase{"WhollyInside", 1, 1, 9, 9, 3, 1, 1, 9, 9},
                    ClipCase{"TouchingTheBorderCountsAsInside", 0, 5, 5, 10, 3, 0, 5, 5, 10},
                    ClipCase{"ZeroLengthInside", 3, 3, 3, 3, 3, 3, 3, 3, 3},
                    ClipCase{"WhollyLeft", -5, 1, -1, 9, -1, -5, 1, -1, 9},
                    ClipCase{"WhollyAbove", 2, 11, 8, 15, -1, 2, 11, 8, 15},
                    ClipCase{"ZeroLengthOutside", 11, 3, 11, 3, -1, 11, 3, 11, 3},
                    // Leaves by the left and the top without entering: missing the corner.
                    ClipCase{"PassesBesideTheCorner", -5, 8, 8, 20, -1, -5, 8, 8, 20},
                    ClipCase{"CrossesTheWholeWindow", -5, 5, 15, 5, 0, 0, 5, 10, 5},
                    ClipCase{"CrossesDiagonally", -2, -2, 12, 12, 0, 0, 0, 10, 10},
                    ClipCase{"OnlyFirstEndOutside", -5, 5, 5, 5, 1, 0, 5, 5, 5},
                    ClipCase{"OnlySecondEndOutside", 5, 5, 5, 20, 2, 5, 5, 5, 10},
                    ClipCase{"SecondEndMovedAlongASlope", 4, 2, 16, 8, 2, 4, 2, 10, 5}),
    [](const testing::TestParamInfo<ClipCase>& caseInfo) { return caseInfo.param.name; });

TEST(ClipTest, DividesOnlyWhenTheDirectionIsNotZero)
{
    double t0 = 0.0, t1 = 1.0;
    EXPECT_EQ(ClipTest(0.0, 0.0, &t0, &t1), 1);
    EXPECT_EQ(ClipTest(0.0, -1e-300, &t0, &t1), 0);
    EXPECT_EQ(t0, 0.0);
    EXPECT_EQ(t1, 1.0);
    EXPECT_EQ(ClipTest(-4.0, -1.0, &t0, &t1), 1);
    EXPECT_EQ(t0, 0.25);
    EXPECT_EQ(ClipTest(4.0, 3.0, &t0, &t1), 1);
    EXPECT_EQ(t1, 0.75);
    EXPECT_EQ(ClipTest(4.0, 0.5, &t0, &t1), 0);
}

// ---------------------------------------------------------------- RoundDouble, PowerInterpolate

struct RoundCase
{
    double value;
    LONG decimals;
    double expected;
};

TEST(RoundDouble, RoundsDownToTheGivenDecimals)
{
    const RoundCase cases[] = {
        {2.789, 2, 2.78},     {-2.781, 2, -2.79}, {2.5, 0, 2.0},        {-2.5, 0, -3.0},
        {0.125, 3, 0.125},    {0.1259, 3, 0.125}, {1234.5, -2, 1200.0}, {-1234.5, -2, -1300.0},
        {1299.0, -2, 1200.0}, {7.0, 0, 7.0},      {123.456, 1, 123.4},
    };
    for (const RoundCase& c : cases)
        EXPECT_DOUBLE_EQ(RoundDouble(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
}

TEST(PowerInterpolate, InterpolatesByThePowerOfTheRelativePosition)
{
    EXPECT_EQ(PowerInterpolate(2.0, 2.0, 10.0, 20.0, 2.0, 1.0), 20.0);
    EXPECT_EQ(PowerInterpolate(3.0, 2.0, 10.0, 20.0, 2.5, 1.0), 20.0);
    EXPECT_DOUBLE_EQ(PowerInterpolate(2.0, 3.0, 10.0, 20.0, 2.5, 1.0), 15.0);
    EXPECT_DOUBLE_EQ(PowerInterpolate(2.0, 3.0, 10.0, 20.0, 2.5, 2.0), 12.5);
    EXPECT_DOUBLE_EQ(PowerInterpolate(2.0, 3.0, 10.0, 20.0, 2.5, 0.5), 10.0 + std::sqrt(0.5) * 10.0);
    EXPECT_EQ(PowerInterpolate(2.0, 3.0, 10.0, 20.0, 2.0, 3.0), 10.0);
}
