#pragma once
// The main window's menu, accelerators, tool-bar layouts and command strings,
// read from the program's resources (resources/*.txt).

#include "platform/core/Types.h"

#include <QString>

#include <vector>

class CFrameWnd;
class QAction;

// Builds the menu bar and its command actions, with prompts and tool tips.
void LoadMainMenu(CFrameWnd& frame);

// The action of a command, made with its string-table texts when no menu item made it.
QAction* LoadCommandAction(CFrameWnd& frame, UINT nID);

struct ToolBarResource
{
    QString title;
    std::vector<UINT> aButtons; // 0: a separator
};

// The buttons of tool bar nResource; empty when the resources lack it.
ToolBarResource LoadToolBarResource(int nResource);
