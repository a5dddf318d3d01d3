// The member of the simulation wrapper that runs the settings sheet: user
// interface work, so it lives with the sheet rather than in the engine.
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "dialogs/estimation/CSimulationPropertySheet.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"

bool CSimulationWrapper::runSettingsGui()
{
    TraceScope trace("CSimulationWrapper::runSettingsGui()");
    CSimulationSettings& settings = *m_pSettings;
    // Without external composites the distribution comes from the loaded ones;
    // the external set keeps their columns, ready for a file of the same kind.
    if (m_pDistributionComposites->m_nNbComposites == 0 || settings.m_bDistributionFromLoadedData)
    {
        *m_pDistributionComposites = *m_pLoadedComposites;
        m_pDistributionComposites->DeleteComposites();
        settings.m_bDistributionFromLoadedData = 1;
    }
    CSimulationPropertySheet sheet("Simulation Settings");
    for (const AssayInfo& assay : g_projectSettings.m_aAssays)
        sheet.m_aVariableNames.Add(assay.m_strName);
    sheet.SetSimulationSettings(&settings);
    return sheet.RunAndApply();
}
