#pragma once
// Stateless numeric routines shared by the statistics, the kriging engine, the
// graphs and the geometry classes. None allocates, keeps state or reports by
// message, so all are reentrant.
//
// Rotation matrices are double[3][3], row r being the direction of rotated axis r
// expressed in X, Y, Z.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"

// Inclusive: a value on either limit passes.
inline bool WithinLimits(double dValue, double dMin, double dMax)
{
    return dMin <= dValue && dValue <= dMax;
}

// Shell sort of array[nStartIndex..nFinishIndex] in place; equal values are never
// swapped. Returns FALSE, leaving the array as it was, unless
// 0 <= nStartIndex < nFinishIndex < size.
BOOL SortDoubles(CArray<double, double>& array, LONG nStartIndex, LONG nFinishIndex, BOOL bSortAscending);

// qsort callbacks, ascending.
int CompareDoubles(const void* pa, const void* pb);
int CompareInts(const void* pa, const void* pb);

// Lower-tail normal deviate of p (Abramowitz and Stegun 26.2.23, error below
// 4.5e-4). Returns 0 and leaves *pz untouched unless 0 < p < 1.
int ProbabilityToNormalDeviate(double p, double* pz);

// Inverse of the standard normal distribution (Odeh and Evans). Outside
// [1e-20, 1) it returns -1e20 or 1e20 and sets *pbInRange to false.
double InverseNormalCDF(double p, bool* pbInRange);

// Standard normal distribution (Abramowitz and Stegun 26.2.17); exactly 0 below
// -6 and exactly 1 above 6.
double NormalCDF(double x);

// A round start and step such that start + nIntervals * step covers
// [dMinimum, dMaximum]. Always returns 1.
int NiceScale(double dMinimum, double dMaximum, int nIntervals, double* pdStart, double* pdStep);

// The program's two conventions for a rotation by three angles; both turn a frame
// about Z, then about the new Y, then about the newest X.
enum class RotationConvention
{
    thetaPhiPsi,    // the three turns themselves (CParamsRotation)
    azimuthDipSpin, // 90 - azimuth about Z, minus the dip about Y, the spin about X
};

// Direction cosines of the frame turned by dAboutZ, then dAboutY about the new Y,
// then dAboutX about the newest X (radians). bOppositeSinY takes -sin(dAboutY) in
// place of sin(dAboutY). The convention fixes how the products are rounded.
void ComputeFrameRotationMatrix(double dAboutZ, double dAboutY, double dAboutX, bool bOppositeSinY,
                                RotationConvention convention, double rotmat[3][3]);

// Rotation matrix of an azimuth (clockwise from +Y), a dip and a spin, in degrees.
// Row 0 is the first axis, (cos dip sin az, cos dip cos az, sin dip) when nFlag is
// not 0; nFlag 0 gives the matrix of the opposite dip.
void ComputeRotationMatrix(double dAzimuth, double dDip, double dSpin, int nFlag, double rotmat[3][3]);

// (x, y, z) becomes rotmat * (x, y, z). Inline: the searches and the variogram
// structures rotate every lag they measure. Coordinate is a double, or a vector
// of doubles that rotates several lags at once, each with the same operations.
template <class Coordinate>
[[gnu::always_inline]] inline void RotateXYZ(Coordinate& x, Coordinate& y, Coordinate& z,
                                             const double rotmat[3][3])
{
    const Coordinate x0 = x;
    const Coordinate y0 = y;
    const Coordinate z0 = z;
    x = rotmat[0][0] * x0 + rotmat[0][1] * y0 + rotmat[0][2] * z0;
    y = rotmat[1][0] * x0 + rotmat[1][1] * y0 + rotmat[1][2] * z0;
    z = rotmat[2][0] * x0 + rotmat[2][1] * y0 + rotmat[2][2] * z0;
}

// Half-extents along X, Y and Z of the box holding the ellipsoid whose semi-axes
// rmax, rint and rmin lie along rows 0, 1 and 2 of rotmat.
void RotBox(double rmax, double rint, double rmin, const double rotmat[3][3], double& rax, double& ray,
            double& raz);
// Half-extent along the third variable of the quadric a x² + b y² + c z² + d xy + e xz + f yz = 1.
double RotBoxExtent(double a, double b, double c, double d, double e, double f);

// Liang-Barsky clipping of a segment to a rectangle. *pnStatus: -1 wholly
// outside (ends unchanged), 0 both ends moved, 1 only the first, 2 only the
// second, 3 neither.
void ClipLine(double& x1, double& y1, double& x2, double& y2, double xwmin, double xwmax, double ywmin,
              double ywmax, int* pnStatus);
// One boundary of ClipLine: narrows [*pt0, *pt1]; returns 0 when the segment is rejected.
int ClipTest(double p, double q, double* pt0, double* pt1);

// dNumber rounded down (toward minus infinity) to nDecimals decimals.
double RoundDouble(double dNumber, LONG nDecimals);

// ylow + ((x - xlow) / (xhigh - xlow))^power * (yhigh - ylow); yhigh when the
// interval is empty or reversed.
double PowerInterpolate(double xlow, double xhigh, double ylow, double yhigh, double x, double power);
