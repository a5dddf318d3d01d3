#pragma once
// Constants with a stated value that the whole program shares. Several differ
// from the mathematically exact value on purpose: graphs, logs and project
// files were produced with these, so they must not be "corrected".

// Degrees to radians in the rotations, the model drawing and the fit; not pi/180
// to full precision.
inline constexpr double kDegreesToRadians = 0.017453292519943;

// Pi as the variogram pair loop has it (…579893, not …589793).
inline constexpr double kPiAsStored = 3.141592653579893;

// An extent or limit not yet computed: a smallest value starts at kUnsetHigh and
// a largest at kUnsetLow, so that the first real value replaces either.
inline constexpr double kUnsetLow = -1e38;
inline constexpr double kUnsetHigh = 1e38;

// How near an edge, in steps of its own scale (lags, histogram classes, the
// length of a graph's axis), a quantity lies on it: far beyond the rounding of
// the quotients and positions that place it, far below any real difference.
inline constexpr double kEdgeRounding = 1e-9;

// A coordinate that could not be read or was never given.
inline constexpr double kMissingCoordinate = -999999999.0;

// The missing value a new assay starts with.
inline constexpr double kDefaultAssayMissingValue = -999.0;
