#pragma once
// How a simulation run ended, told to the user: a line in the status bar, and
// for a completed run the output shown in the program associated with it, or
// where the output is when no program takes its kind of file.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// How the last run ended and what it wrote, for the line that tells the user.
struct SimulationRunReport
{
    bool bCancelled = false;     // Escape ended it
    LONG nWrittenRows = 0;       // rows written to the output
    LONG nNodes = 0;             // nodes (or blocks) within the limits, written or not
    LONG nNodesWithoutValue = 0; // of them, those without a value in one realization or more
    LONG nMissingValues = 0;     // values missing from them, over the realizations
    LONG nSingularNodes = 0;     // draws left without a value by a singular kriging system
};

class SimulationRunEnd
{
public:
    explicit SimulationRunEnd(const CString& strOutput) : m_strOutput(strOutput) {}
    SimulationRunEnd(const SimulationRunEnd&) = delete;
    SimulationRunEnd& operator=(const SimulationRunEnd&) = delete;
    // A run that ended neither finished, cancelled nor refused failed, an
    // exception's way out too.
    ~SimulationRunEnd();

    // The output was put in place: says so, with the nodes that got no value
    // and why, and shows it. A run in which no node got a value in every
    // realization failed: nothing is shown.
    void Finished(LONG nRealizations, const SimulationRunReport& run);
    // Escape stopped the run.
    void Cancelled();
    // The run was refused before it started.
    void NotRun();

private:
    void ShowStatus(const char* pszEnd);

    CString m_strOutput;
    bool m_bTold = false;
};
