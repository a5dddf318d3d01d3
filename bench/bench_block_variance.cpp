// The variance of a point in a block (the block's own average variogram), as
// the sum over every pair of discretisation points (Covar at each point, the
// plain way) and from the distinct lags (Kriging::Block), on a block of
// 10 x 6 x 4 with a nugget, a rotated anisotropic spherical and an
// exponential structure, at 8³, 20³ and 40³ points. Prints for each the time
// and the rate in pairs of points per second of both, their ratio and the
// relative difference of the two results. At 40³ the plain sum (4.1e9 pairs)
// is timed over every 64th point and scaled to all of them.

#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"
#include "support/core/KrigingStructure.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace
{
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Covar at every nStride-th point of the block centred on the steps, each
// shifted by a thousandth of the step: the mean over those points, and the
// time it took scaled to every point.
double PlainBlockAverage(Kriging& krige, int n, int nStride, double& dSeconds)
{
    const double step[3] = {krige.m_dDiscStepX, krige.m_dDiscStepY, krige.m_dDiscStepZ};
    const double start[3] = {krige.m_dDiscStartX, krige.m_dDiscStartY, krige.m_dDiscStartZ};
    krige.m_blockCentre = DPoint3D(step[0], step[1], step[2]);
    const Clock::time_point begin = Clock::now();
    double dSum = 0.0;
    long nPoints = 0;
    long nPoint = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k, ++nPoint)
            {
                if (nPoint % nStride != 0)
                    continue;
                const double p[3] = {start[0] + (i + 1) * step[0], start[1] + (j + 1) * step[1],
                                     start[2] + (k + 1) * step[2]};
                dSum += krige.Covar(step[0] + p[0] + step[0] / 1000, step[1] + p[1] + step[1] / 1000,
                                    step[2] + p[2] + step[2] / 1000, 0);
                ++nPoints;
            }
    dSeconds = SecondsSince(begin) * static_cast<double>(nPoint) / static_cast<double>(nPoints);
    return dSum / static_cast<double>(nPoints);
}
} // namespace

int main()
{
    KrigeSettings settings;
    BlockModel grid;
    settings.m_dBlockSizeX = 10.0;
    settings.m_dBlockSizeY = 6.0;
    settings.m_dBlockSizeZ = 4.0;
    settings.m_aVariograms[0].RemoveAll();
    settings.m_aVariograms[0].Add(KrigingStructure(0, 0.3, 0.0));
    settings.m_aVariograms[0].Add(KrigingStructure(2, 1.5, 20.0, 10.0, 5.0, 30.0, 20.0, 10.0));
    settings.m_aVariograms[0].Add(KrigingStructure(3, 0.4, 6.0));
    std::printf("%6s %14s %14s %14s %14s %10s %12s\n", "points", "plain s", "plain pairs/s", "lags s",
                "lags pairs/s", "ratio", "rel. diff");
    for (const int n : {8, 20, 40})
    {
        settings.m_nDiscretizationX = settings.m_nDiscretizationY = settings.m_nDiscretizationZ = n;
        Kriging krige(settings, grid);
        const Clock::time_point begin = Clock::now();
        krige.SetRunValues(true);
        const double dLagSeconds = SecondsSince(begin);
        const double dLags = krige.m_dBlockGammaBar;
        double dPlainSeconds = 0.0;
        const int nStride = n >= 40 ? 64 : 1;
        const double dPlain = PlainBlockAverage(krige, n, nStride, dPlainSeconds);
        const double dPairs = std::pow(static_cast<double>(n), 6.0);
        // With a stride the plain mean is over some points only: no difference to show.
        char szDifference[32] = "sampled";
        if (nStride == 1)
            std::snprintf(szDifference, sizeof szDifference, "%.3g", std::fabs(dLags - dPlain) / dPlain);
        std::printf("%4d^3 %14.4f %14.4g %14.6f %14.4g %10.1f %12s\n", n, dPlainSeconds,
                    dPairs / dPlainSeconds, dLagSeconds, dPairs / dLagSeconds, dPlainSeconds / dLagSeconds,
                    szDifference);
    }
    return 0;
}
