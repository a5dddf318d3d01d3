#pragma once
// Putting a stored experimental variogram back into the current directions:
// into the current direction of its name when that one has the same
// parameters, after a question, or as a new direction when none has its name.

#include "platform/core/Types.h"

class ProjectSettings;

// Restores stored direction nStored (an index of m_aSavedDirections). Refused
// with a message, and nothing changed, when no assay has the stored assay's
// name, when the stored copy lacks the points of its kind and assay, or when
// the current direction of its name has other parameters; "No" to the question
// changes nothing. True when a direction was appended or its points replaced.
bool RestoreExperimentalVariogram(ProjectSettings& settings, INT_PTR nStored);
