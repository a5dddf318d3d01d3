#pragma once
// The status-bar lines that tell how the composite export, the composite
// import and the variogram run ended, in the words of the other runs.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstdint>

// "Composite export finished: 1,200 composites written to FILE"
CString CompositeExportFinishedText(LONG nWritten, const CString& strFile);

// "Composite import stopped: the composites were left as they were."
CString CompositeImportStoppedText();

// "Variogram calculation finished: 7,140 pairs of 120 composites processed"
CString VariogramRunFinishedText(std::uint64_t nPairs, LONG nComposites);
