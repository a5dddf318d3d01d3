#include "simulation/SimulationRunEnd.h"

#include "platform/core/CountedText.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RunEndText.h"
#include "platform/core/ShellExecute.h"
#include "platform/core/UserInteraction.h"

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

void SimulationRunEnd::Finished(LONG nRealizations, LONG nNodes)
{
    m_bTold = true;
    CString strStatus;
    strStatus.Format("Simulation finished: %s of %s written to %s",
                     CountedText(nRealizations, "realization").GetString(),
                     CountedText(nNodes, "node").GetString(), m_strOutput.GetString());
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
