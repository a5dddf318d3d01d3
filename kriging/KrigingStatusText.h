#pragma once
// The status-bar line that tells how a kriging run ended: the blocks written
// to its output block file and the time it took, or that the former file was
// left as it was.

#include "data/BlockModel.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// "Kriging finished: 405,741 blocks written to FILE in 8.3 s", or "Kriging
// cancelled: FILE was left as it was." (failed for Failed).
CString KrigingStatusText(BlockModel::RunEnd runEnd, LONG nLinesWritten, const CString& strOutputFile,
                          double dSeconds);
