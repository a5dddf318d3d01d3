#pragma once
// The percentage of a step of a long run on its progress window, from the count
// done of the step's total; set only when it changes: the window shows whole
// percents, and each setting may pump the event loop. Each showing pumps when
// the pump interval has passed, changed or not, so that a step whose percentage
// moves slowly still repaints and takes Escape. Used by the thread that runs
// the step.

#include "platform/core/CString.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/Types.h"
#include "platform/core/UserInteraction.h"

#include <algorithm>
#include <cstdint>

class ProgressPercent
{
public:
    // nTotal of at most 0 counts as 1: a step over nothing never divides by 0.
    ProgressPercent(CThreadedProgressBar& progress, std::int64_t nTotal)
        : m_progress(progress), m_dTotal(static_cast<double>(std::max<std::int64_t>(nTotal, 1)))
    {
        m_progress.SetPercent(0);
    }
    // A new step: its caption shows with 0 %, never with the former step's percentage.
    ProgressPercent(CThreadedProgressBar& progress, const CString& strStep, std::int64_t nTotal)
        : m_progress(progress), m_dTotal(static_cast<double>(std::max<std::int64_t>(nTotal, 1)))
    {
        m_progress.SetStep(strStep, 0);
    }
    // (int)(100 x nDone / total).
    void Show(std::int64_t nDone)
    {
        const LONG nPercent = Of(nDone);
        if (nPercent != m_nShown)
        {
            m_progress.SetPercent(nPercent);
            m_nShown = nPercent;
        }
        else
            PumpPendingEvents();
    }
    // A new caption within the step, shown with the step's percentage.
    void ShowStep(const CString& strStep, std::int64_t nDone)
    {
        m_nShown = Of(nDone);
        m_progress.SetStep(strStep, m_nShown);
    }
    // The step ran to its end: 100 %, on the screen before whatever comes next.
    void ShowCompleted()
    {
        m_progress.PaintPercent(100);
        m_nShown = 100;
    }
    LONG Of(std::int64_t nDone) const
    {
        return static_cast<LONG>(100.0 * static_cast<double>(nDone) / m_dTotal);
    }

private:
    CThreadedProgressBar& m_progress;
    double m_dTotal;
    LONG m_nShown = 0;
};
