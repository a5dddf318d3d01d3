#pragma once
// The "Sample Screening" page of the "Histogram Settings" sheet (template
// 188): a radio enables its "Format..." only when the file is named too, and a
// stored method outside 0 to 3 is kept and shown with no radio checked.

#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

class CHistogramScreeningPage : public CSettingsSampleScreeningPage
{
public:
    CHistogramScreeningPage() : CSettingsSampleScreeningPage(ScreeningPageVariant::Histogram()) {}
};
