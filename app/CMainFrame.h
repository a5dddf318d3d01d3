#pragma once
// The main window of the program: its menu and the view of the project.

#include "platform/qt/CFrameWnd.h"

class CMainFrame : public CFrameWnd
{
    Q_OBJECT

public:
    CMainFrame();

    // Reads the program's version and builds the menu.
    int OnCreate() override;

private:
    void ReadProgramVersion();
    void BuildMenu();
};
