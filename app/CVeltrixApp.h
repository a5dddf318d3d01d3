#pragma once
// The application: its start-up sequence and the About box.

#include "platform/qt/CWinApp.h"

class CVeltrixApp : public CWinApp
{
public:
    CVeltrixApp();

    BOOL InitInstance() override;
    void OnAppAbout();
};

extern CVeltrixApp theApp;
