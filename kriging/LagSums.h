#pragma once
// Sums over the pairs of points of a regular grid (n[0] x n[1] x n[2] points,
// X outermost, then Y, then Z) of a function of the lag between the two
// points, found from the function's value at each distinct lag, 2n - 1 along
// each axis, rather than at each of the n² pairs: the sum of a point is the
// sum of the values over the lags that reach the grid from it. Every sum adds
// values in one fixed order, so the result does not depend on the machine.

#include <array>
#include <functional>
#include <span>
#include <vector>

// Fills plane with the function at the lags (a, b, c), a given, in steps from
// -(n - 1) to n - 1 along each axis: plane[(b + n[1] - 1) * (2 n[2] - 1) +
// c + n[2] - 1]. The planes come in the order of a, from -(n[0] - 1) up;
// false stops the sums.
using LagPlaneFill = std::function<bool(int a, std::span<double> plane)>;

// For each point p of the grid, the sum over every point q of the function at
// the lag q - p, into pointSums (in the grid's order). False when fillPlane
// stopped the sums; pointSums then holds no result.
bool SumOverLags(const std::array<int, 3>& anPoints, const LagPlaneFill& fillPlane,
                 std::vector<double>& pointSums);
