#pragma once
// The "Kriging Settings" sheet: its pages edit a working copy of the kriging
// settings and of the ".dig" rotation; only OK stores them, derives the block
// model and makes the kriging run available.

#include "data/CParamsRotation.h"
#include "data/KrigeSettings.h"
#include "dialogs/analysis/CVariogramsPage.h"
#include "dialogs/estimation/CKrigeBlockGridPage.h"
#include "dialogs/estimation/CKrigeEllipsoidPage.h"
#include "dialogs/estimation/CKrigeKrigingLimitsPage.h"
#include "dialogs/estimation/CKrigeKrigingPage.h"
#include "dialogs/estimation/CKrigeOutputPage.h"
#include "dialogs/estimation/CKrigeVariablePage.h"
#include "platform/qt/CPropertySheet.h"

class CKrigingPropertySheet : public CPropertySheet
{
    Q_OBJECT
public:
    explicit CKrigingPropertySheet(const char* pszCaption = "Kriging Settings");

    // The project's assay count goes into the global settings, whatever the
    // sheet ends with; then the working copies are taken from the globals.
    void LoadFromGlobals();
    // The copies written back; the settings count as defined, and the search
    // box and the block model are derived from them.
    void ApplyToGlobals();

    KrigeSettings m_settings;
    CParamsRotation m_digRotation;

    CKrigeKrigingPage m_krigingPage;
    CKrigeVariablePage m_variablePage;
    CKrigeBlockGridPage m_blockGridPage;
    CVariogramsPage m_variogramsPage;
    CKrigeKrigingLimitsPage m_limitsPage;
    CKrigeEllipsoidPage m_ellipsoidPage;
    CKrigeOutputPage m_outputPage;

protected:
    // Refuses a grid whose block model, border included, is larger than the
    // program takes: a project saved with it could not be opened again. Warns
    // of block indices that the output layout's index columns cannot hold.
    BOOL OnQueryOk() override;
};
