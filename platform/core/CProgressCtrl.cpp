#include "platform/core/CProgressCtrl.h"

#include "platform/core/ProgressDialog.h"
#include "platform/core/UserInteraction.h"

#include <algorithm>

CProgressCtrl::CProgressCtrl(const ProgressDialog& owner) : m_owner(owner) {}

void CProgressCtrl::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    if (ProgressWindow* pWindow = m_owner.GetProgressWindow())
        pWindow->SetRange(nLower, nUpper);
    SetPos(m_nPos);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    nLower = m_nLower;
    nUpper = m_nUpper;
}

int CProgressCtrl::SetPos(int nPos)
{
    const int nPrevious = m_nPos;
    // An empty or inverted range holds its lower end only.
    m_nPos = m_nUpper > m_nLower ? std::clamp(nPos, m_nLower, m_nUpper) : m_nLower;
    ShowPos();
    return nPrevious;
}

int CProgressCtrl::SetStep(int nStep)
{
    const int nPrevious = m_nStep;
    m_nStep = nStep;
    return nPrevious;
}

int CProgressCtrl::StepIt()
{
    const int nPrevious = m_nPos;
    const int nSpan = m_nUpper - m_nLower;
    if (nSpan <= 0)
        return SetPos(m_nLower);
    const long long nPos = static_cast<long long>(m_nPos) + m_nStep;
    if (nPos > m_nUpper)
        m_nPos = m_nLower + static_cast<int>((nPos - m_nLower) % nSpan);
    else if (nPos < m_nLower)
        m_nPos = m_nUpper - static_cast<int>((m_nLower - nPos) % nSpan);
    else
        m_nPos = static_cast<int>(nPos);
    ShowPos();
    return nPrevious;
}

void CProgressCtrl::ShowPos()
{
    if (ProgressWindow* pWindow = m_owner.GetProgressWindow())
    {
        pWindow->SetPos(m_nPos);
        PumpPendingEvents();
    }
}
