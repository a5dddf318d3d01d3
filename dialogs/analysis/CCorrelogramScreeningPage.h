#pragma once
// The "Sample Screening" page of the "Scattergram Settings" sheet (template
// 187): the variogram sheet's page, except that a stored method outside 0 to 3
// is kept and shown as None.

#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

class CCorrelogramScreeningPage : public CSettingsSampleScreeningPage
{
public:
    CCorrelogramScreeningPage() : CSettingsSampleScreeningPage(ScreeningPageVariant::Scattergram()) {}
};
