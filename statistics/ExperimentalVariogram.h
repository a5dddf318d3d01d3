#pragma once
// One direction of the variogram run before and after its pairs: the constants
// the pair loop reads, and the turning of its sums into the experimental
// variograms of the four kinds with the points the graph draws.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"

class AssayInfo;
class Direction;

// Total distance, unit vector and tolerance of the direction, graph points not
// ready, and every result table nNbLags rows of nNbAssays zeros. Returns the
// total distance.
double PrepareDirectionForPairs(Direction& direction, LONG nNbAssays);

// Replaces the sums of every lag and assay by mean distances, means and
// variogram values (the pair counts and head/tail sums stay), builds the graph
// points of the kinds each assay asks for and makes every assay visible. Called
// once per run: a second call would divide again.
void FinishDirectionValues(Direction& direction, const CArray<AssayInfo>& assays);

// The variogram of the covariance (method 1) or correlogram (method 2) form
// from the five sums of heads, tails, squared heads, squared tails and head x
// tail of nPairs pairs.
double HeadTailVariogram(double dHeads, double dTails, double dSquaredHeads, double dSquaredTails,
                         double dProducts, double dPairs, int nMethod);
