#pragma once
// The "Histogram Settings" sheet: its pages edit working copies of the
// histogram settings, the project settings and the ".dig" rotation; OK writes
// them back and asks for the histograms to be calculated again.

#include "data/CParamsRotation.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CHistogramAssayPage.h"
#include "dialogs/analysis/CHistogramExtentsPage.h"
#include "dialogs/analysis/CHistogramScreeningPage.h"
#include "platform/qt/CPropertySheet.h"
#include "statistics/HistogramSettings.h"

class CHistogramPropertySheet : public CPropertySheet
{
    Q_OBJECT
public:
    explicit CHistogramPropertySheet(const char* pszCaption = "Histogram Settings");

    // The working copies taken from the project's records.
    void LoadFromGlobals();
    // The copies written back; every histogram result is cleared, whether or
    // not anything changed, and the calculation becomes available.
    void ApplyToGlobals();

    HistogramSettings m_histogramSettings;
    ProjectSettings m_settings;
    CParamsRotation m_digRotation;

    CHistogramAssayPage m_assayPage;
    CHistogramExtentsPage m_extentsPage;
    CHistogramScreeningPage m_screeningPage;
};
