#pragma once
// Command routing as the framework's message maps give it: each target maps
// command ids to its handlers, and to update handlers that enable, check or
// label the command's menu items and buttons. The frame offers a command to
// the active view, the document, itself and the application, in this order;
// the first target that maps it runs it.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <functional>
#include <map>

// The state of one command's menu items and buttons, as update handlers set it.
class CCmdUI
{
public:
    explicit CCmdUI(UINT nID) : m_nID(nID) {}

    void Enable(BOOL bOn = TRUE) { m_bEnabled = bOn != FALSE; }
    // 0 unchecked, 1 checked.
    void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }
    void SetText(const CString& strText) { m_strText = strText; }

    UINT m_nID;
    bool m_bEnabled = true;
    int m_nCheck = 0;
    CString m_strText; // empty: the item keeps its text
};

class CCmdTarget
{
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler of the command; FALSE when this target maps none.
    virtual BOOL OnCmdMsg(UINT nID);
    // Runs the update handler of the command; FALSE when this target maps none.
    virtual BOOL OnUpdateCmdMsg(CCmdUI& cmdUI);
    bool HasCommandHandler(UINT nID) const;

protected:
    void MapCommand(UINT nID, std::function<void()> handler);
    // One handler for a range of ids, given the id.
    void MapCommandRange(UINT nFirstID, UINT nLastID, const std::function<void(UINT)>& handler);
    void MapUpdate(UINT nID, std::function<void(CCmdUI&)> handler);
    void MapUpdateRange(UINT nFirstID, UINT nLastID, const std::function<void(CCmdUI&)>& handler);

private:
    std::map<UINT, std::function<void(UINT)>> m_commands;
    std::map<UINT, std::function<void(CCmdUI&)>> m_updates;
};
