#pragma once
// The "Composite Export" page: the sample-screening page of the composite
// export, which also carries the export file name of the sheet's settings.

#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

class CSettingsPropertySheet;

class CExportScreeningPage : public CSettingsSampleScreeningPage
{
public:
    CExportScreeningPage();
    ~CExportScreeningPage() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    CSettingsPropertySheet* m_pSheet = nullptr;
    CString m_strExportFile;
};
