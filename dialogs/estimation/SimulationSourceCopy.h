#pragma once
// What the simulation sheet's two envelope pages edit of one envelope source
// (the screening of the control points or the simulation limits): the method,
// the three file names, the X, Y, Z layout that its ".dig" and node files share
// and, for the screening, the "Screen distribution points" flag. The sheet
// holds one per source and writes it into the settings only on OK.

#include "data/ColumnLayout.h"
#include "dialogs/analysis/ScreeningPageVariant.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <array>

class CSimulationSettings;

struct SimulationSourceCopy
{
    int nMethod = 0;
    CString strL3DFile;
    CString strDigFile;
    CString strNodeFile;
    ColumnLayout layout;
    int bScreenPoints = 0;

    void LoadScreening(const CSimulationSettings& settings);
    void StoreScreening(CSimulationSettings& settings) const;
    void LoadLimits(const CSimulationSettings& settings);
    void StoreLimits(CSimulationSettings& settings) const;

    // The fields the page binds; both "Format..." buttons edit the one layout.
    ScreeningFields Fields(bool bWithScreenPoints);

    // The settings fields of one source.
    struct SettingsFields;

private:
    void Load(const CSimulationSettings& settings, const SettingsFields& source);
    void Store(CSimulationSettings& settings, const SettingsFields& source) const;
    void SetColumns(const std::array<LONG, 6>& anColumns);
    // Start columns then widths; a field the layout lost keeps its former value.
    void GetColumns(std::array<LONG, 6>& anColumns) const;
};
