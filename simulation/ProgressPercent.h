#pragma once
// The text and percentage of a run's step on its progress window; the percentage, set only
// when it changes: the window shows whole percents, and each setting may pump the event loop.

#include "platform/core/CString.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/Types.h"

#include <algorithm>

class ProgressPercent
{
public:
    // nTotal of at most 0 counts as 1: a step over nothing never divides by 0.
    ProgressPercent(CThreadedProgressBar& progress, LONG nTotal)
        : m_progress(progress), m_dTotal(static_cast<double>(std::max<LONG>(nTotal, 1)))
    {
        m_progress.SetPercent(0);
    }
    // (int)(100 x nDone / total).
    void Show(LONG nDone)
    {
        const auto nPercent = static_cast<LONG>(100.0 * nDone / m_dTotal);
        if (nPercent != m_nShown)
        {
            m_progress.SetPercent(nPercent);
            m_nShown = nPercent;
        }
    }

private:
    CThreadedProgressBar& m_progress;
    double m_dTotal;
    LONG m_nShown = 0;
};

// A step's text naming the realization and the count of them ("%d/%d").
inline void ShowRealizationStep(CThreadedProgressBar& progress, const char* pszFormat, LONG nRealization,
                                LONG nRealizations)
{
    CString strText;
    strText.Format(pszFormat, static_cast<int>(nRealization), static_cast<int>(nRealizations));
    progress.SetText(strText);
}
