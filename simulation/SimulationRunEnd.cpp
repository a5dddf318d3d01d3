#include "simulation/SimulationRunEnd.h"

#include "platform/core/CountedText.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RunEndText.h"
#include "platform/core/ShellExecute.h"
#include "platform/core/UserInteraction.h"

namespace
{
// "(too few control points, singular kriging system)": the causes met. A draw
// gets no value with too few control points within the search or with a
// singular system, which the run counts.
CString CausesText(const SimulationRunReport& run)
{
    const bool bSingular = run.nSingularNodes > 0;
    const bool bTooFew = run.nMissingValues > run.nSingularNodes;
    if (bTooFew && bSingular)
        return "(too few control points, singular kriging system)";
    return bSingular ? "(singular kriging system)" : "(too few control points)";
}
} // namespace

SimulationRunEnd::~SimulationRunEnd()
{
    if (m_bTold)
        return;
    try
    {
        ShowStatus("failed");
    }
    catch (...)
    {
        // Nothing more can be told on the way out of a failure.
    }
}

void SimulationRunEnd::Finished(LONG nRealizations, const SimulationRunReport& run)
{
    m_bTold = true;
    CString strStatus;
    if (run.nNodes > 0 && run.nNodesWithoutValue == run.nNodes)
    {
        strStatus.Format("Simulation failed: %s %s; %s holds no simulated node.",
                         NoneOfText(run.nNodes, "node", "simulated in every realization").GetString(),
                         CausesText(run).GetString(), m_strOutput.GetString());
        GetUserInteraction().ShowStatusText(strStatus);
        return;
    }
    strStatus.Format("Simulation finished: %s of %s written to %s",
                     CountedText(nRealizations, "realization").GetString(),
                     CountedText(run.nWrittenRows, "node").GetString(), m_strOutput.GetString());
    if (run.nNodesWithoutValue > 0)
        strStatus.AppendFormat("; %s not simulated in every realization %s",
                               CountedText(run.nNodesWithoutValue, "node").GetString(),
                               CausesText(run).GetString());
    GetUserInteraction().ShowStatusText(strStatus);
    const ShellOpenResult result = ShellExecuteOpen(m_strOutput);
    if (!IsOpenFailure(result))
        return;
    CString strWhere;
    strWhere.Format("The simulation was written to %s.", m_strOutput.GetString());
    AfxMessageBox(OpenFailureText(result, strWhere), MB_OK | MB_ICONINFORMATION);
}

void SimulationRunEnd::Cancelled()
{
    ShowStatus("cancelled");
}

void SimulationRunEnd::NotRun()
{
    ShowStatus("not run");
}

void SimulationRunEnd::ShowStatus(const char* pszEnd)
{
    m_bTold = true;
    GetUserInteraction().ShowStatusText(OutputLeftText("Simulation", pszEnd, m_strOutput));
}
