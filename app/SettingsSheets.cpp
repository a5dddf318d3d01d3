#include "app/SettingsSheets.h"

#include "dialogs/analysis/CSettingsPropertySheet.h"

// The document counts as changed whatever the sheet ended with.
bool RunVariogramSettingsSheet()
{
    CSettingsPropertySheet sheet("Variogram Settings");
    sheet.RunVariogramSettings();
    return true;
}

bool RunHistogramSettingsSheet()
{
    return false;
}

bool RunScattergramSettingsSheet()
{
    return false;
}

bool RunKrigingSettingsSheet()
{
    return false;
}

bool RunSimulationSettingsSheet()
{
    return false;
}
