#include "app/SettingsSheets.h"

#include "dialogs/analysis/CCorrelogramPropertySheet.h"
#include "dialogs/analysis/CHistogramPropertySheet.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "simulation/CSimulationWrapper.h"

namespace
{
// A sheet whose pages edit working copies of the project's records.
template <class Sheet> bool RunOnWorkingCopies()
{
    Sheet sheet;
    sheet.LoadFromGlobals();
    if (sheet.DoModal() != IDOK)
        return false;
    sheet.ApplyToGlobals();
    return true;
}
} // namespace

// The document counts as changed whatever the sheet ended with.
bool RunVariogramSettingsSheet()
{
    CSettingsPropertySheet sheet("Variogram Settings");
    sheet.RunVariogramSettings();
    return true;
}

bool RunHistogramSettingsSheet()
{
    return RunOnWorkingCopies<CHistogramPropertySheet>();
}

bool RunScattergramSettingsSheet()
{
    return RunOnWorkingCopies<CCorrelogramPropertySheet>();
}

bool RunKrigingSettingsSheet()
{
    return RunOnWorkingCopies<CKrigingPropertySheet>();
}

bool RunSimulationSettingsSheet()
{
    return g_simulationWrapper.runSettingsGui();
}
