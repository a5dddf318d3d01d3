#pragma once
// The "Simulation Limits" page of the simulation sheet (template 259): the
// envelope that bounds the simulated nodes, a ".L3D", ".dig" or node file. Its
// method and names live in the sheet's copy of the limits; its "Format..."
// buttons open the layout of the name shown and offer no rotation.

#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

class CSimulationLimitsPage : public CSettingsSampleScreeningPage
{
public:
    CSimulationLimitsPage() : CSettingsSampleScreeningPage(ScreeningPageVariant::SimulationLimits()) {}
};
