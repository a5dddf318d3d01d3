#pragma once
// One block of a kriging run: its search and, with enough samples, its system.

#include "data/DPoint3D.h"
#include "platform/core/Types.h"

class Kriging;
struct KrigeRunFigures;

enum class BlockOutcome
{
    Kriged,    // estimated: the line holds the estimate
    Defaulted, // too few samples, written with the default grade
    Skipped,   // too few samples without default grades
    Failed,    // no estimate from the system (singular, or no variance or mean to estimate with)
};

// Whether the block has a line in the output block file.
inline bool HasBlockLine(BlockOutcome outcome)
{
    return outcome == BlockOutcome::Kriged || outcome == BlockOutcome::Defaulted;
}

// Adds a visited block to the run's count of its outcome: kriged, defaulted
// or failed (a skipped block is counted among the visited only).
void CountBlockOutcome(KrigeRunFigures& figures, BlockOutcome outcome);

// Searches the samples nFirst..nLast of the engine around the block centre,
// and with enough of them solves the block's system with the known means.
BlockOutcome KrigeBlock(Kriging& krige, const DPoint3D& centre, LONG nFirst, LONG nLast, double dMean1,
                        double dMean2);
