#pragma once
// The "Variogram Settings" sheet: its pages edit a working copy of the
// project settings and of the ".dig" rotation, and only OK writes them back,
// sizing what the variogram calculation needs for the new settings.

#include "data/CParamsRotation.h"
#include "data/ProjectSettings.h"
#include "platform/qt/CPropertySheet.h"

class CSettingsAssayPage;
class CSettingsBoundingPage;
class CSettingsDirectionPage;
class CSettingsSampleScreeningPage;
class CSettingsVariogramPage;

class CSettingsPropertySheet : public CPropertySheet
{
public:
    explicit CSettingsPropertySheet(const char* pszCaption, QWidget* pParentWnd = nullptr,
                                    UINT iSelectPage = 0);
    ~CSettingsPropertySheet() override;

    // Runs the sheet on copies of the global records; OK applies them.
    void RunVariogramSettings();

    ProjectSettings m_settings;
    CParamsRotation m_digRotation;
    CParamsRotation m_exportRotation;
    // The Advanced Parameters page is part of the sheet only while shown.
    void ShowAdvancedPage(bool bShow);

    CSettingsAssayPage* m_pAssayPage = nullptr;
    CSettingsBoundingPage* m_pBoundingPage = nullptr;
    CSettingsDirectionPage* m_pDirectionPage = nullptr;
    CSettingsSampleScreeningPage* m_pScreeningPage = nullptr;
    CSettingsVariogramPage* m_pVariogramPage = nullptr;

protected:
    // Says, before the sheet closes, when the cells leave samples out of the relative variogram.
    BOOL OnQueryOk() override;

private:
    void ApplyToProject();
};
