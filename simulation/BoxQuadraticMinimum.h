#pragma once
// Smallest squared anisotropic distance between the points of two cells. For two
// cells of sizes s whose centres lie c apart, the offsets between their points
// fill the box c ± s; the smallest value of dᵀ M d over that box is the closest
// the two cells come under the metric M.

// The smallest value of dᵀ M d, M symmetric positive definite, over the box
// centre ± half (half >= 0 on each axis). Exact: the minimum lies inside the box
// (then it is 0) or on a face, an edge or a corner, and each of those is tried.
double BoxQuadraticMinimum(const double metric[3][3], const double centre[3], const double half[3]);

// The metric of an anisotropic distance: the offset rotated by rotation, then
// x'² + dAnisotropyY y'² + dAnisotropyZ z'².
void AnisotropicMetric(const double rotation[3][3], double dAnisotropyY, double dAnisotropyZ,
                       double metric[3][3]);
