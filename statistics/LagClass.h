#pragma once
// The lag class of a pair: class L holds the pairs from L lags up to, but not
// including, L + 1 lags.

// A distance that is k lags to within rounding counts as k lags: 0.3 / 0.1
// comes out 2.9999999999999996, and a pair at exactly k lags belongs to class
// k. A billionth of a lag is far beyond the rounding of the distance and the
// quotient.
inline constexpr double kLagClassRounding = 1e-9;

// The pair's distance in lags, whose truncation is its class; compare it with
// the number of lags to know whether it falls in a class at all.
inline double LagPosition(double dDistance, double dLag)
{
    return dDistance / dLag + kLagClassRounding;
}
