#pragma once
// The busy cursor for the lifetime of the object, as the framework's wait
// cursor: shown by the constructor and taken back by the destructor, also when
// an exception leaves the scope. Only on the GUI thread; elsewhere it does nothing.

#include "platform/core/UserInteraction.h"

class CWaitCursor
{
public:
    CWaitCursor() : m_bShown(IsGuiThread())
    {
        if (m_bShown)
            GetUserInteraction().ShowWaitCursor(true);
    }
    ~CWaitCursor()
    {
        if (m_bShown)
            GetUserInteraction().ShowWaitCursor(false);
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool m_bShown;
};
