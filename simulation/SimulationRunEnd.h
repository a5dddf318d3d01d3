#pragma once
// How a simulation run ended, told to the user: a line in the status bar, and
// for a completed run the output shown in the program associated with it, or
// where the output is when no program takes its kind of file.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class SimulationRunEnd
{
public:
    explicit SimulationRunEnd(const CString& strOutput) : m_strOutput(strOutput) {}
    SimulationRunEnd(const SimulationRunEnd&) = delete;
    SimulationRunEnd& operator=(const SimulationRunEnd&) = delete;
    // A run that ended neither finished, cancelled nor refused failed, an
    // exception's way out too.
    ~SimulationRunEnd();

    // The output was put in place: says so and shows it.
    void Finished(LONG nRealizations, LONG nNodes);
    // Escape stopped the run.
    void Cancelled();
    // The run was refused before it started.
    void NotRun();

private:
    void ShowStatus(const char* pszEnd);

    CString m_strOutput;
    bool m_bTold = false;
};
