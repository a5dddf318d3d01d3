#include "kriging/LagSums.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A function of the lag with no symmetry, so that a lag taken the wrong way
// round or counted for the wrong point shows.
double Unsymmetric(int a, int b, int c)
{
    return 1.0 + 0.5 * a + 0.25 * b * b + 0.125 * c + 0.01 * a * b * c + std::sin(a + 2.0 * b + 3.0 * c);
}
} // namespace

TEST(SumOverLags, EachPointSumsTheFunctionOverEveryOtherPointAsThePairLoopDoes)
{
    const std::array<int, 3> shapes[] = {{1, 1, 1}, {1, 1, 5}, {4, 1, 1}, {1, 3, 1}, {3, 4, 2}, {5, 2, 3}};
    for (const std::array<int, 3>& n : shapes)
    {
        const int nz = n[2];
        const int ny = n[1];
        std::vector<int> planesAsked;
        std::vector<double> sums;
        ASSERT_TRUE(SumOverLags(
            n,
            [&](int a, std::span<double> plane)
            {
                planesAsked.push_back(a);
                EXPECT_EQ(plane.size(), std::size_t(2 * ny - 1) * (2 * nz - 1));
                for (int b = 1 - ny; b < ny; ++b)
                    for (int c = 1 - nz; c < nz; ++c)
                        plane[std::size_t((b + ny - 1) * (2 * nz - 1) + c + nz - 1)] = Unsymmetric(a, b, c);
                return true;
            },
            sums));
        ASSERT_EQ(sums.size(), std::size_t(n[0] * ny * nz));
        ASSERT_EQ(planesAsked.size(), std::size_t(2 * n[0] - 1));
        EXPECT_EQ(planesAsked.front(), 1 - n[0]);
        std::size_t p = 0;
        for (int i = 0; i < n[0]; ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k, ++p)
                {
                    double dPairs = 0.0;
                    for (int i2 = 0; i2 < n[0]; ++i2)
                        for (int j2 = 0; j2 < ny; ++j2)
                            for (int k2 = 0; k2 < nz; ++k2)
                                dPairs += Unsymmetric(i2 - i, j2 - j, k2 - k);
                    EXPECT_NEAR(sums[p], dPairs, 1e-12 * std::fabs(dPairs))
                        << n[0] << "x" << ny << "x" << nz << " point " << p;
                }
    }
}

TEST(SumOverLags, StopsAtThePlaneThatSaysSo)
{
    int nPlanes = 0;
    std::vector<double> sums;
    EXPECT_FALSE(SumOverLags(
        {4, 2, 2},
        [&](int, std::span<double> plane)
        {
            std::fill(plane.begin(), plane.end(), 1.0);
            return ++nPlanes < 3;
        },
        sums));
    EXPECT_EQ(nPlanes, 3);
}
