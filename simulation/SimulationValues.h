#pragma once
// Values with a stated meaning throughout the simulation.

#include "platform/core/Types.h"

// A node or block that was not simulated; also the tails' ends until the user sets them.
inline constexpr double kNotSimulated = -999999.0;
// A node that holds a control point during the computing of a realization.
inline constexpr double kControlPointNode = -9999990.0;
// The missing value of every column of the output and of the temporary files.
inline constexpr double kOutputMissingValue = -999999999.0;
// The per-realization statistics of a run hold this many realizations.
inline constexpr LONG kMaxRealizations = 1000;
