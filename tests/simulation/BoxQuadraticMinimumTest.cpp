#include "simulation/BoxQuadraticMinimum.h"

#include "data/NumericHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace
{
double Form(const double m[3][3], double x, double y, double z)
{
    const double d[3] = {x, y, z};
    double value = 0.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            value += d[r] * m[r][c] * d[c];
    return value;
}
} // namespace

TEST(BoxQuadraticMinimum, MinimumOnAFaceBetweenItsCorners)
{
    // Along the face x = 1 the form falls to its least at y = -0.3, where no corner
    // nor face centre lies: 1 - 0.18 + 0.09.
    const double metric[3][3] = {{1.0, 0.3, 0.0}, {0.3, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    const double centre[3] = {2.0, 0.0, 0.0};
    const double half[3] = {1.0, 1.0, 1.0};
    EXPECT_NEAR(BoxQuadraticMinimum(metric, centre, half), 0.91, 1e-12);
    const double around[3] = {0.5, -0.5, 0.0};
    EXPECT_EQ(BoxQuadraticMinimum(metric, around, half), 0.0);
}

TEST(BoxQuadraticMinimum, EqualsTheLeastValueThatDescentAlongTheAxesReaches)
{
    std::mt19937 rng(41);
    std::uniform_real_distribution<double> angle(0.0, 360.0);
    std::uniform_real_distribution<double> factor(0.01, 30.0);
    std::uniform_real_distribution<double> offset(-6.0, 6.0);
    std::uniform_real_distribution<double> width(0.1, 2.0);
    for (int trial = 0; trial < 200; ++trial)
    {
        double rotation[3][3];
        ComputeRotationMatrix(angle(rng), angle(rng) / 4.0 - 45.0, angle(rng), 1, rotation);
        double metric[3][3];
        AnisotropicMetric(rotation, factor(rng), factor(rng), metric);
        const double centre[3] = {offset(rng), offset(rng), offset(rng)};
        const double half[3] = {width(rng), width(rng), width(rng)};
        const double dMinimum = BoxQuadraticMinimum(metric, centre, half);

        // Exact minimisation along one axis at a time, brought into the box, from the
        // box's centre: for a convex form this descends to the least value.
        double d[3] = {centre[0], centre[1], centre[2]};
        for (int sweep = 0; sweep < 5000; ++sweep)
            for (int axis = 0; axis < 3; ++axis)
            {
                double rest = 0.0;
                for (int other = 0; other < 3; ++other)
                    if (other != axis)
                        rest += metric[axis][other] * d[other];
                d[axis] = std::clamp(-rest / metric[axis][axis], centre[axis] - half[axis],
                                     centre[axis] + half[axis]);
            }
        const double dDescended = Form(metric, d[0], d[1], d[2]);
        EXPECT_NEAR(dMinimum, dDescended, 1e-9 * (1.0 + dDescended)) << "trial " << trial;
        // Never above any point of the box, its corners among them.
        for (int corner = 0; corner < 8; ++corner)
            EXPECT_LE(dMinimum, Form(metric, centre[0] + ((corner & 1) ? half[0] : -half[0]),
                                     centre[1] + ((corner & 2) ? half[1] : -half[1]),
                                     centre[2] + ((corner & 4) ? half[2] : -half[2])) +
                                    1e-12);
    }
}
