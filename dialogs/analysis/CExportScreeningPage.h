#pragma once
// The "Composite Export" page: the sample-screening page of the composite
// export, which also carries the export file name of the sheet's settings and
// edits the layout of the exported columns. The page's template shows no
// controls for the export file or its layout: only code reaches those.

#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

class CSettingsPropertySheet;

class CExportScreeningPage : public CSettingsSampleScreeningPage
{
public:
    CExportScreeningPage();
    ~CExportScreeningPage() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // Chooses the export file; a file that cannot be written is reported and
    // its name emptied. An existing file is left as it was.
    void OnExportBrowseButton();
    // The output layout dialog on the sheet's export column layout and, when
    // its "rotate" box is ticked, the export rotation; Cancel in either drops
    // both. The positions, widths and decimals come back; the names stay.
    void OnExportFormatButton();

    CSettingsPropertySheet* m_pSheet = nullptr;
    CString m_strExportFile;
};
