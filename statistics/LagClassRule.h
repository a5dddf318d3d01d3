#pragma once
// The lag class of a pair, as every pair loop finds it: class k holds the pairs
// from k lags up to, but not including, k + 1 lags. A pair on an edge to within
// rounding is on it. Two roundings place a pair: the quotient of its distance
// by the lag (0.3 / 0.1 comes out 2.9999999999999996), and its distance
// itself, made from coordinates that are rounded to their own size: holes
// 0.3 apart at a northing of 7,123,456 lie some 1e-9 off 0.3, a hundred
// times the quotient's allowance at a lag of 0.1. So the allowance grows
// with the larger coordinate of the pair's two composites, far beyond the
// rounding of the differences (a few units of the last place of that
// coordinate) and far below any real difference (some 1e-7 at a coordinate
// of 7,000,000). It follows the pair alone: a composite far from the rest
// moves no class of a pair it is not in.

#include "statistics/StepPosition.h"

class DPoint3D;

class LagClassRule
{
public:
    LagClassRule() = default;
    explicit LagClassRule(double dLag);

    double Lag() const { return m_dLag; }
    // The distance in lags, whose truncation is the lag class; compare it with
    // the number of lags to know whether the pair falls in a class at all.
    // dPairSize: the pair's coordinate size, PairCoordinateSize of its two ends.
    double Position(double d, double dPairSize) const
    {
        return StepPosition(d, m_dLag, kEdgeRounding + m_dRoundingPerSize * dPairSize);
    }

private:
    double m_dLag = 0.0;
    double m_dRoundingPerSize = 0.0; // lags of allowance per unit of coordinate
};

// The largest absolute coordinate of a composite's position; coordinates that
// are not finite are left out, so a position without one gives 0.
double CoordinateSize(const DPoint3D& position);

// The coordinate size of a pair: the larger of its two composites'.
inline double PairCoordinateSize(double dHeadSize, double dTailSize)
{
    return dHeadSize > dTailSize ? dHeadSize : dTailSize;
}
