#include "simulation/BoxQuadraticMinimum.h"

#include <algorithm>
#include <cmath>

namespace
{
double QuadraticForm(const double metric[3][3], const double d[3])
{
    double dValue = 0.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            dValue += d[r] * metric[r][c] * d[c];
    return dValue;
}

// Minimises over the free axes with the others held: solves M_FF d_F = -M_FX d_X
// (one or two free axes) and brings the solution into the box, so that every
// candidate is a point of the box.
void MinimiseFreeAxes(const double metric[3][3], const bool abFree[3], const double low[3],
                      const double high[3], double d[3])
{
    int anFree[2];
    int nFree = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (abFree[axis])
            anFree[nFree++] = axis;
    double rhs[2] = {0.0, 0.0};
    for (int f = 0; f < nFree; ++f)
        for (int axis = 0; axis < 3; ++axis)
            if (!abFree[axis])
                rhs[f] -= metric[anFree[f]][axis] * d[axis];
    if (nFree == 1)
    {
        d[anFree[0]] = rhs[0] / metric[anFree[0]][anFree[0]];
    }
    else
    {
        const double a = metric[anFree[0]][anFree[0]];
        const double b = metric[anFree[0]][anFree[1]];
        const double c = metric[anFree[1]][anFree[1]];
        const double det = a * c - b * b;
        d[anFree[0]] = (c * rhs[0] - b * rhs[1]) / det;
        d[anFree[1]] = (a * rhs[1] - b * rhs[0]) / det;
    }
    for (int f = 0; f < nFree; ++f)
        d[anFree[f]] = std::clamp(d[anFree[f]], low[anFree[f]], high[anFree[f]]);
}
} // namespace

double BoxQuadraticMinimum(const double metric[3][3], const double centre[3], const double half[3])
{
    double low[3];
    double high[3];
    bool bHoldsOrigin = true;
    for (int axis = 0; axis < 3; ++axis)
    {
        low[axis] = centre[axis] - half[axis];
        high[axis] = centre[axis] + half[axis];
        bHoldsOrigin = bHoldsOrigin && low[axis] <= 0.0 && 0.0 <= high[axis];
    }
    if (bHoldsOrigin)
        return 0.0;

    // Each axis free, held at its low end or at its high end; not all free.
    double dSmallest = HUGE_VAL;
    for (int pattern = 0; pattern < 27; ++pattern)
    {
        bool abFree[3];
        double d[3];
        int nFree = 0;
        for (int axis = 0, code = pattern; axis < 3; ++axis, code /= 3)
        {
            abFree[axis] = code % 3 == 2;
            d[axis] = code % 3 == 0 ? low[axis] : high[axis];
            nFree += abFree[axis] ? 1 : 0;
        }
        if (nFree == 3)
            continue;
        if (nFree > 0)
            MinimiseFreeAxes(metric, abFree, low, high, d);
        dSmallest = std::min(dSmallest, QuadraticForm(metric, d));
    }
    return dSmallest;
}

void AnisotropicMetric(const double rotation[3][3], double dAnisotropyY, double dAnisotropyZ,
                       double metric[3][3])
{
    const double weights[3] = {1.0, dAnisotropyY, dAnisotropyZ};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
        {
            metric[r][c] = 0.0;
            for (int k = 0; k < 3; ++k)
                metric[r][c] += rotation[k][r] * weights[k] * rotation[k][c];
        }
}
