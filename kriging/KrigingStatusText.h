#pragma once
// The status-bar line that tells how a kriging run ended: the blocks written
// to its output block file, the time it took and the fields that did not fit
// their columns; the blocks computed by a run that went on without its file;
// or that the former file was left as it was.

#include "data/BlockModel.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// What the status bar tells of a run.
struct KrigingRunReport
{
    BlockModel::RunEnd runEnd = BlockModel::RunEnd::NotRun;
    // The lines written, or the blocks computed by a run without its file.
    LONG nBlocks = 0;
    // Block lines with a number wider than its output field.
    int nFieldErrors = 0;
    double dSeconds = 0.0;
};

// "Kriging finished: 405,741 blocks written to FILE in 8.3 s" with "; 12
// fields did not fit their columns" when some did not, "Kriging finished:
// 1,440 blocks computed in 0.6 s; no block file was written.", or "Kriging
// not run: FILE was left as it was." (cancelled for Cancelled, failed for
// Failed; "no output file was chosen." without a name).
CString KrigingStatusText(const KrigingRunReport& report, const CString& strOutputFile);
