#pragma once
// The lag class of a pair, as every pair loop finds it: class k holds the pairs
// from k lags up to, but not including, k + 1 lags. A pair on an edge to within
// rounding is on it. Two roundings place a pair: the quotient of its distance
// by the lag (0.3 / 0.1 comes out 2.9999999999999996), and its distance
// itself, made from coordinates that are rounded to their own size: holes
// 0.3 apart at a northing of 7,123,456 lie some 1e-9 off 0.3, a hundred
// times the quotient's allowance at a lag of 0.1. So the allowance grows
// with the largest coordinate of the run, far beyond the rounding of the
// differences (a few units of the last place of that coordinate) and far below
// any real difference (some 1e-7 at a coordinate of 7,000,000).

#include "platform/core/CArray.h"
#include "statistics/StepPosition.h"

class Composite;

class LagClassRule
{
public:
    LagClassRule() = default;
    // dCoordinateSize: the largest absolute coordinate of the pairs' composites.
    LagClassRule(double dLag, double dCoordinateSize);

    double Lag() const { return m_dLag; }
    // The distance in lags, whose truncation is the lag class; compare it with
    // the number of lags to know whether the pair falls in a class at all.
    double Position(double d) const { return StepPosition(d, m_dLag, m_dEdge); }

private:
    double m_dLag = 0.0;
    double m_dEdge = 0.0; // in lags
};

// The largest absolute coordinate of the composites; 0 for none. Coordinates
// that are not finite are left out.
double CoordinateSize(const CArray<Composite, Composite>& composites);
