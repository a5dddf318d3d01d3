#pragma once
// What a file loader shows while it reads: a text-line progress window with
// the loader's title, under a wait cursor, both gone when the loader returns.

#include "platform/core/CProgressTextDlg.h"
#include "platform/core/CWaitCursor.h"

class FileLoadingWindow : public CProgressTextDlg
{
public:
    explicit FileLoadingWindow(const char* pszTitle) : CProgressTextDlg(pszTitle) { ShowWindow(SW_SHOW); }

private:
    CWaitCursor m_wait;
};
