#include "data/NumericHelpers.h"

#include "data/GapShellSort.h"
#include "data/NumericConstants.h"
#include "platform/core/TraceScope.h"

#include <cmath>
#include <iterator>
#include <utility>

BOOL SortDoubles(CArray<double, double>& array, LONG nStartIndex, LONG nFinishIndex, BOOL bSortAscending)
{
    TraceScope trace("SortDoubles(CArray <double, double> &array, long nStartIndex, long nFinishIndex, BOOL "
                     "bSortAscending)");
    const INT_PTR nSize = array.GetSize();
    if (nStartIndex >= nFinishIndex || nStartIndex < 0 || nFinishIndex < 0 || nStartIndex >= nSize ||
        nFinishIndex >= nSize)
        return FALSE;

    // The indices are checked above, so the passes work on the raw elements.
    double* const a = array.GetData() + nStartIndex;
    GapShellSort(
        static_cast<INT_PTR>(nFinishIndex) - nStartIndex + 1,
        [a, bSortAscending](INT_PTR c, INT_PTR d) { return bSortAscending ? (a[d] < a[c]) : (a[d] > a[c]); },
        [a](INT_PTR c, INT_PTR d) { std::swap(a[c], a[d]); });
    return TRUE;
}

namespace
{
template <class T> int CompareAscending(const void* pa, const void* pb)
{
    const T a = *static_cast<const T*>(pa);
    const T b = *static_cast<const T*>(pb);
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    return 0;
}
} // namespace

int CompareDoubles(const void* pa, const void* pb)
{
    return CompareAscending<double>(pa, pb);
}

int CompareInts(const void* pa, const void* pb)
{
    return CompareAscending<LONG>(pa, pb);
}

int ProbabilityToNormalDeviate(double p, double* pz)
{
    constexpr double c0 = 2.515517;
    constexpr double c1 = 0.802853;
    constexpr double c2 = 0.010328;
    constexpr double d1 = 1.432788;
    constexpr double d2 = 0.189269;
    constexpr double d3 = 0.001308;

    if (p <= 0.0 || p >= 1.0)
        return 0;
    const bool bUpperTail = p > 0.5;
    if (bUpperTail)
        p = 1.0 - p;

    // sqrt(-2 ln p) is sqrt(ln(1 / p²)) without squaring p, which would underflow
    // to 0 (and give an infinite t) for p below about 1e-154.
    const double t = std::sqrt(-2.0 * std::log(p));
    const double x = t - (c0 + c1 * t + c2 * t * t) / (1.0 + d1 * t + d2 * t * t + d3 * t * t * t);
    *pz = bUpperTail ? x : -x;
    return 1;
}

double InverseNormalCDF(double p, bool* pbInRange)
{
    constexpr double lim = 1e-20;
    constexpr double p0 = -0.322232431088;
    constexpr double p1 = -1.0;
    constexpr double p2 = -0.342242088547;
    constexpr double p3 = -0.0204231210245;
    constexpr double p4 = -0.0000453642210148;
    constexpr double q0 = 0.099348462606;
    constexpr double q1 = 0.588581570495;
    constexpr double q2 = 0.531103462366;
    constexpr double q3 = 0.10353775285;
    constexpr double q4 = 0.0038560700634;

    *pbInRange = true;
    if (p < lim)
    {
        *pbInRange = false;
        return -1e20;
    }
    // 1 - 1e-20 rounds to 1.0, so the upper limit is 1 itself; p = 1 belongs beyond
    // it, where the logarithm below would be infinite.
    if (p >= 1.0 - lim)
    {
        *pbInRange = false;
        return 1e20;
    }
    const double pp = (p > 0.5) ? 1.0 - p : p;
    if (p == 0.5)
        return 0.0;

    const double y = std::sqrt(std::log(1.0 / (pp * pp)));
    const double x =
        y + ((((y * p4 + p3) * y + p2) * y + p1) * y + p0) / ((((y * q4 + q3) * y + q2) * y + q1) * y + q0);
    return (p == pp) ? -x : x;
}

double NormalCDF(double x)
{
    constexpr double p = 0.2316419;
    constexpr double b1 = 0.31938153;
    constexpr double b2 = -0.356563782;
    constexpr double b3 = 1.781477937;
    constexpr double b4 = -1.821255978;
    constexpr double b5 = 1.330274429;
    constexpr double densityFactor = 0.3989422803;

    const double z = std::fabs(x);
    const double t = 1.0 / (1.0 + p * z);
    const double s = t * (b1 + t * (b2 + t * (b3 + t * (b4 + t * b5))));
    const double density = (z > 6.0) ? 0.0 : densityFactor * std::exp(-z * z / 2.0);
    const double q = 1.0 - density * s;
    return (x >= 0.0) ? q : 1.0 - q;
}

int NiceScale(double dMinimum, double dMaximum, int nIntervals, double* pdStart, double* pdStep)
{
    static constexpr double kMultipliers[] = {1.0, 2.0, 4.0, 5.0, 8.0, 10.0, 20.0};
    constexpr int kLastMultiplier = static_cast<int>(std::size(kMultipliers)) - 1;
    constexpr int kLastFirstChoice = 5;
    const double margin = (dMinimum >= 0.0) ? 0.01 : 0.01 - 1.0;

    double start = dMinimum;
    double step = (dMaximum - start) / nIntervals;
    if (step <= 0.0)
    {
        *pdStep = 1.0;
        *pdStart = dMinimum - 0.05;
        return 1;
    }

    // The truncations toward zero are the program's; std::trunc gives the same
    // values as an int cast wherever that is defined, and stays defined for a
    // range far from zero where minimum / step exceeds the int range.
    const double k = std::trunc(std::log10(step) + 1000.0);
    const double power = std::pow(10.0, k - 1000.0);
    step = step / power - 0.01;

    int j = kLastFirstChoice;
    for (int i = 0; i <= kLastFirstChoice; ++i)
    {
        if (step <= kMultipliers[i])
        {
            j = i;
            break;
        }
    }
    for (;;)
    {
        step = kMultipliers[j] * power;
        start = std::trunc(dMinimum / step + margin) * step;
        // Other interval counts than 10 could run past the table: keep its last entry.
        if (dMaximum <= start + (nIntervals + 0.01) * step || j == kLastMultiplier)
            break;
        ++j;
    }

    const double centring = std::trunc((nIntervals + (start - dMaximum) / step) / 2.0);
    start -= centring * step;
    if (dMinimum * start <= 0.0)
        start = 0.0;

    *pdStart = start;
    *pdStep = step;
    return 1;
}

void ComputeFrameRotationMatrix(double dAboutZ, double dAboutY, double dAboutX, bool bOppositeSinY,
                                RotationConvention convention, double rotmat[3][3])
{
    const double cz = std::cos(dAboutZ);
    const double sz = std::sin(dAboutZ);
    const double cy = std::cos(dAboutY);
    const double sy = bOppositeSinY ? -std::sin(dAboutY) : std::sin(dAboutY);
    const double cx = std::cos(dAboutX);
    const double sx = std::sin(dAboutX);
    // Each convention keeps its own grouping of three of the triple products: the
    // rounding reaches stored matrices and rotated coordinates.
    const bool bThetaPhiPsi = convention == RotationConvention::thetaPhiPsi;
    const double czSySx = bThetaPhiPsi ? cz * sy * sx : sx * sy * cz;
    const double czSyCx = bThetaPhiPsi ? cz * sy * cx : sy * cx * cz;
    const double szSyCx = bThetaPhiPsi ? sz * sy * cx : sy * cx * sz;

    rotmat[0][0] = cz * cy;
    rotmat[0][1] = sz * cy;
    rotmat[0][2] = -sy;
    rotmat[1][0] = czSySx - sz * cx;
    rotmat[1][1] = sz * sy * sx + cz * cx;
    rotmat[1][2] = cy * sx;
    rotmat[2][0] = czSyCx + sz * sx;
    rotmat[2][1] = szSyCx - cz * sx;
    rotmat[2][2] = cy * cx;
}

void ComputeRotationMatrix(double dAzimuth, double dDip, double dSpin, int nFlag, double rotmat[3][3])
{
    ComputeFrameRotationMatrix((90.0 - dAzimuth) * kDegreesToRadians, -dDip * kDegreesToRadians,
                               dSpin * kDegreesToRadians, nFlag == 0, RotationConvention::azimuthDipSpin,
                               rotmat);
}

void RotBox(double rmax, double rint, double rmin, const double rotmat[3][3], double& rax, double& ray,
            double& raz)
{
    TraceScope trace("RotBox(double rmax,double rint,double rmin,double rotmat[3][3],double &rax,double "
                     "&ray,double &raz)");
    const double ranges[3] = {rmax, rint, rmin};

    // Coefficients of the ellipsoid's quadric A x² + B y² + C z² + D xy + E xz + F yz = 1.
    double A = 0.0, B = 0.0, C = 0.0, D = 0.0, E = 0.0, F = 0.0;
    for (int r = 0; r < 3; ++r)
    {
        const double* const row = rotmat[r];
        const double range = ranges[r];
        const double rangeSquared = range * range;
        const double u = row[0] / range;
        const double v = row[1] / range;
        const double w = row[2] / range;
        A += u * u;
        B += v * v;
        C += w * w;
        D += row[0] * row[1] / rangeSquared;
        E += row[0] * row[2] / rangeSquared;
        F += row[1] * row[2] / rangeSquared;
    }
    D *= 2.0;
    E *= 2.0;
    F *= 2.0;

    raz = RotBoxExtent(A, B, C, D, E, F);
    ray = RotBoxExtent(A, C, B, E, D, F);
    rax = RotBoxExtent(C, B, A, F, E, D);
}

double RotBoxExtent(double a, double b, double c, double d, double e, double f)
{
    const double numerator = -4.0 * a * (-4.0 * a * b + d * d);
    const double cross = d * e - 2.0 * a * f;
    const double denominator = (d * d - 4.0 * a * b) * (e * e - 4.0 * a * c) - cross * cross;
    return std::sqrt(numerator / denominator);
}

void ClipLine(double& x1, double& y1, double& x2, double& y2, double xwmin, double xwmax, double ywmin,
              double ywmax, int* pnStatus)
{
    TraceScope trace("ClipLine(double &x1, double &y1, double &x2, double &y2, double xwmin, double xwmax, "
                     "double ywmin, double ywmax,int *status)");
    double t0 = 0.0;
    double t1 = 1.0;
    const double x1Given = x1;
    const double y1Given = y1;
    const double dx = x2 - x1;
    *pnStatus = 0;

    if (ClipTest(-dx, x1 - xwmin, &t0, &t1) == 0 || ClipTest(dx, xwmax - x1, &t0, &t1) == 0)
    {
        *pnStatus = -1;
        return;
    }
    const double dy = y2 - y1;
    if (ClipTest(-dy, y1 - ywmin, &t0, &t1) == 0 || ClipTest(dy, ywmax - y1, &t0, &t1) == 0)
    {
        *pnStatus = -1;
        return;
    }

    const bool bFirstMoved = t0 > 0.0;
    const bool bSecondMoved = t1 < 1.0;
    if (bFirstMoved)
    {
        x1 = x1Given + t0 * dx;
        y1 = y1Given + t0 * dy;
    }
    if (bSecondMoved)
    {
        x2 = x1Given + t1 * dx;
        y2 = y1Given + t1 * dy;
    }
    if (bFirstMoved && bSecondMoved)
        *pnStatus = 0;
    else if (bFirstMoved)
        *pnStatus = 1;
    else if (bSecondMoved)
        *pnStatus = 2;
    else
        *pnStatus = 3;
}

int ClipTest(double p, double q, double* pt0, double* pt1)
{
    if (p < 0.0)
    {
        const double r = q / p;
        if (r > *pt1)
            return 0;
        if (r > *pt0)
            *pt0 = r;
    }
    else if (p > 0.0)
    {
        const double r = q / p;
        if (r < *pt0)
            return 0;
        if (r < *pt1)
            *pt1 = r;
    }
    else if (q < 0.0)
    {
        return 0;
    }
    return 1;
}

double RoundDouble(double dNumber, LONG nDecimals)
{
    TraceScope trace("RoundDouble(double dNumber, long nDecimals)");
    // An integer power by repeated multiplication, as the stored values were made.
    double scale = 1.0;
    const long nCount = (nDecimals < 0) ? -static_cast<long>(nDecimals) : nDecimals;
    // Past 308 decimals the power is infinite: further factors change nothing.
    for (long i = 0; i < nCount && scale != HUGE_VAL; ++i)
        scale *= 10.0;
    if (nDecimals < 0)
        scale = 1.0 / scale;
    return std::floor(dNumber * scale) / scale;
}

double PowerInterpolate(double xlow, double xhigh, double ylow, double yhigh, double x, double power)
{
    if (xhigh - xlow < 1e-20)
        return yhigh;
    return ylow + std::pow((x - xlow) / (xhigh - xlow), power) * (yhigh - ylow);
}
