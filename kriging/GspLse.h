#pragma once
// The solver of every kriging system of the program, the block kriging's and
// the simulation's: Gaussian elimination without pivoting of a symmetric
// system, reading and updating only the lower triangle (row >= column).
//
// A pivot whose magnitude is at most 1e-8, at least 1e38 or not a number makes
// the system singular; every pivot is tested, the last one too, so a solution
// returned is finite wherever the pivots are.

#include "kriging/KrigingMatrix.h"
#include "platform/core/Types.h"

#include <span>

// Smallest and largest pivot magnitudes the elimination accepts.
inline constexpr double kSmallestPivot = 1e-8;
inline constexpr double kLargestPivot = 1e38;

// Solves the first nOrder equations of matrix * x = rhs in place: rhs becomes
// the solution and the lower triangle of matrix is overwritten. Returns 0, or
// the 1-based row of the first bad pivot (rhs then partly reduced).
LONG GspLse(LONG nOrder, KrigingMatrix& matrix, std::span<double> rhs);

// Solves another right-hand side of a system that GspLse solved without a bad
// pivot, from the eliminated matrix it left: the same operations on the same
// numbers as GspLse on the whole system, so the same solution bit for bit.
void GspLseSolveEliminated(LONG nOrder, const KrigingMatrix& matrix, std::span<double> rhs);
