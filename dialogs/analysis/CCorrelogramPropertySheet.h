#pragma once
// The "Scattergram Settings" sheet: its pages edit working copies of the
// scattergram settings, the project settings and the ".dig" rotation; OK
// writes them back and asks for the scattergrams to be calculated again.

#include "data/CParamsRotation.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CCorrelogramAssayPage.h"
#include "dialogs/analysis/CCorrelogramCorrelationPage.h"
#include "dialogs/analysis/CCorrelogramExtentsPage.h"
#include "dialogs/analysis/CCorrelogramScreeningPage.h"
#include "platform/qt/CPropertySheet.h"
#include "statistics/CorrelationSettings.h"

class CCorrelogramPropertySheet : public CPropertySheet
{
    Q_OBJECT
public:
    explicit CCorrelogramPropertySheet(const char* pszCaption = "Scattergram Settings");

    // The working copies taken from the project's records.
    void LoadFromGlobals();
    // The copies written back; every scattergram's statistics are cleared,
    // whether or not anything changed, and the calculation becomes available.
    void ApplyToGlobals();

    CorrelationSettings m_correlationSettings;
    ProjectSettings m_settings;
    CParamsRotation m_digRotation;

    CCorrelogramCorrelationPage m_correlationPage;
    CCorrelogramAssayPage m_assayPage;
    CCorrelogramExtentsPage m_extentsPage;
    CCorrelogramScreeningPage m_screeningPage;
};
