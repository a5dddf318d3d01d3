#pragma once
// The rule that an assay's cut-offs keep their minimum at or below their
// maximum: inverted limits would screen out every sample.

#include "platform/core/CString.h"

// True, after telling the user which assay it is, when the minimum lies above the maximum.
bool RefuseInvertedCutoffs(const CString& strAssay, double dMinimum, double dMaximum);
