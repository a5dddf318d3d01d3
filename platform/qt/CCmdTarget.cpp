#include "platform/qt/CCmdTarget.h"

BOOL CCmdTarget::OnCmdMsg(UINT nID)
{
    const auto found = m_commands.find(nID);
    if (found == m_commands.end())
        return FALSE;
    // A copy: the handler may change the map it came from.
    const auto handler = found->second;
    handler(nID);
    return TRUE;
}

BOOL CCmdTarget::OnUpdateCmdMsg(CCmdUI& cmdUI)
{
    const auto found = m_updates.find(cmdUI.m_nID);
    if (found == m_updates.end())
        return FALSE;
    found->second(cmdUI);
    return TRUE;
}

bool CCmdTarget::HasCommandHandler(UINT nID) const
{
    return m_commands.count(nID) != 0;
}

void CCmdTarget::MapCommand(UINT nID, std::function<void()> handler)
{
    m_commands[nID] = [handler = std::move(handler)](UINT) { handler(); };
}

void CCmdTarget::MapCommandRange(UINT nFirstID, UINT nLastID, const std::function<void(UINT)>& handler)
{
    for (UINT nID = nFirstID; nID <= nLastID; ++nID)
        m_commands[nID] = handler;
}

void CCmdTarget::MapUpdate(UINT nID, std::function<void(CCmdUI&)> handler)
{
    m_updates[nID] = std::move(handler);
}

void CCmdTarget::MapUpdateRange(UINT nFirstID, UINT nLastID, const std::function<void(CCmdUI&)>& handler)
{
    for (UINT nID = nFirstID; nID <= nLastID; ++nID)
        m_updates[nID] = handler;
}
