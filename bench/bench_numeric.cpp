// Rates of the numeric helpers on generated data: point rotation, the inverse
// normal distribution, ellipsoid boxes and the point rotation of imported
// composites. Prints one line per routine; times are for information only.

#include "data/CParamsRotation.h"
#include "data/NumericHelpers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace
{
constexpr int kPoints = 2'000'000;
constexpr int kProbabilities = 2'000'000;
constexpr int kMatrices = 1'000;
constexpr int kBoxCalls = 2'000'000;
constexpr int kRepeats = 5;

struct Matrix
{
    double m[3][3];
};

template <class Body> void Report(const char* what, const char* unit, long long count, Body body)
{
    double checksum = 0.0;
    double best = 1e300;
    for (int repeat = 0; repeat < kRepeats; ++repeat)
    {
        const auto begin = std::chrono::steady_clock::now();
        checksum += body();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
        best = std::min(best, elapsed.count());
    }
    std::printf("%-28s %12.0f %s/s  (%lld per run, best of %d, checksum %.6g)\n", what,
                static_cast<double>(count) / best, unit, count, kRepeats, checksum);
}
} // namespace

int main()
{
    std::mt19937_64 rng(20240521);
    std::uniform_real_distribution<double> coordinate(-1e5, 1e5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_real_distribution<double> range(1.0, 500.0);

    std::vector<double> xs(kPoints), ys(kPoints), zs(kPoints);
    for (int i = 0; i < kPoints; ++i)
    {
        xs[i] = coordinate(rng);
        ys[i] = coordinate(rng);
        zs[i] = coordinate(rng);
    }
    std::vector<double> probabilities(kProbabilities);
    for (double& p : probabilities)
        p = unit(rng);
    std::vector<Matrix> matrices(kMatrices);
    std::vector<double> ranges(3 * kMatrices);
    for (int i = 0; i < kMatrices; ++i)
    {
        ComputeRotationMatrix(360.0 * unit(rng), 180.0 * unit(rng) - 90.0, 360.0 * unit(rng), 1,
                              matrices[i].m);
        for (int k = 0; k < 3; ++k)
            ranges[3 * i + k] = range(rng);
    }

    std::printf("generated: %d points, %d probabilities, %d rotation matrices\n", kPoints, kProbabilities,
                kMatrices);

    Report("RotateXYZ", "points", kPoints,
           [&]
           {
               double sum = 0.0;
               for (int i = 0; i < kPoints; ++i)
               {
                   double x = xs[i], y = ys[i], z = zs[i];
                   RotateXYZ(x, y, z, matrices[i % kMatrices].m);
                   sum += x + y + z;
               }
               return sum;
           });

    Report("CParamsRotation::RotatePoint", "points", kPoints,
           [&]
           {
               CParamsRotation rotation;
               rotation.SetAngles(30.0, 15.0, -10.0);
               rotation.SetCentre(DPoint3D(1000.0, 2000.0, 300.0));
               double sum = 0.0;
               for (int i = 0; i < kPoints; ++i)
               {
                   DPoint3D point(xs[i], ys[i], zs[i]);
                   rotation.RotatePoint(point, point);
                   sum += point.m_dX;
               }
               return sum;
           });

    Report("InverseNormalCDF", "calls", kProbabilities,
           [&]
           {
               double sum = 0.0;
               bool bInRange = true;
               for (double p : probabilities)
                   sum += InverseNormalCDF(p, &bInRange);
               return sum;
           });

    Report("NormalCDF", "calls", kProbabilities,
           [&]
           {
               double sum = 0.0;
               for (int i = 0; i < kProbabilities; ++i)
                   sum += NormalCDF(xs[i] * 1e-4);
               return sum;
           });

    Report("RotBox", "calls", kBoxCalls,
           [&]
           {
               double sum = 0.0;
               for (int i = 0; i < kBoxCalls; ++i)
               {
                   const int k = i % kMatrices;
                   double rax = 0, ray = 0, raz = 0;
                   RotBox(ranges[3 * k], ranges[3 * k + 1], ranges[3 * k + 2], matrices[k].m, rax, ray, raz);
                   sum += rax + ray + raz;
               }
               return sum;
           });
    return 0;
}
