#include "app/SettingsSheets.h"

bool RunVariogramSettingsSheet()
{
    return false;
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
