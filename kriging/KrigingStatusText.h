#pragma once
// The status-bar line that tells how a kriging run ended: the blocks written
// to its output block file, the time it took, the blocks that were not kriged
// and why, and the fields that did not fit their columns; the blocks computed
// by a run that went on without its file; or that the former file was left as
// it was. A run that completed without kriging a single block failed.

#include "data/BlockModel.h"
#include "data/KrigeRunRecord.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// The blocks of a run that got no kriged grade, by cause.
struct BlocksNotKriged
{
    int nTooFewSamples = 0; // written with the default grade, or not at all
    int nSingular = 0;      // a singular kriging system
    int nNoEstimate = 0;    // a system that gave no variance or mean to estimate with

    int Total() const { return nTooFewSamples + nSingular + nNoEstimate; }
};

// The causes of the blocks a run visited and did not krige, from its counts.
BlocksNotKriged BlocksNotKrigedOf(const KrigeRunFigures& figures);

// What the status bar tells of a run.
struct KrigingRunReport
{
    BlockModel::RunEnd runEnd = BlockModel::RunEnd::NotRun;
    // The lines written, or the blocks computed by a run without its file.
    LONG nBlocks = 0;
    // Block lines with a number wider than its output field.
    int nFieldErrors = 0;
    double dSeconds = 0.0;
    int nKrigedBlocks = 0;
    BlocksNotKriged notKriged;
};

// "Kriging finished: 405,741 blocks written to FILE in 8.3 s" with "; 12
// blocks not kriged (too few samples: 10, singular kriging system: 2)" when
// some were not and "; 12 fields did not fit their columns" when some did
// not, "Kriging finished: 1,440 blocks computed in 0.6 s; no block file was
// written.", "Kriging failed: none of the 1,440 blocks was kriged (singular
// kriging system: 1,440); FILE holds no kriged block.", or the text of
// OutputLeftText for a run not run, cancelled or failed.
CString KrigingStatusText(const KrigingRunReport& report, const CString& strOutputFile);
