#include "dialogs/estimation/SimulationSourceCopy.h"

#include "simulation/CSimulationSettings.h"

namespace
{
const char* const kFieldNames[3] = {"X Coordinate", "Y Coordinate", "Z Coordinate"};
} // namespace

void SimulationSourceCopy::SetColumns(const std::array<LONG, 6>& anColumns)
{
    layout = ColumnLayout();
    for (int axis = 0; axis < 3; ++axis)
        layout.Add(kFieldNames[axis], anColumns[axis], anColumns[axis + 3], 0);
}

void SimulationSourceCopy::GetColumns(std::array<LONG, 6>& anColumns) const
{
    for (int axis = 0; axis < 3; ++axis)
        if (layout.HasField(axis))
        {
            anColumns[axis] = layout.m_anPositions[axis];
            anColumns[axis + 3] = layout.m_anLengths[axis];
        }
}

struct SimulationSourceCopy::SettingsFields
{
    LONG CSimulationSettings::*method;
    CString CSimulationSettings::*l3dFile;
    CString CSimulationSettings::*digFile;
    CString CSimulationSettings::*nodeFile;
    std::array<LONG, 6> CSimulationSettings::*columns;
};

namespace
{
constexpr SimulationSourceCopy::SettingsFields kScreening = {
    &CSimulationSettings::m_nScreeningType, &CSimulationSettings::m_strScreeningL3DFile,
    &CSimulationSettings::m_strScreeningDigFile, &CSimulationSettings::m_strScreeningNodeFile,
    &CSimulationSettings::m_anScreeningDigColumns};
constexpr SimulationSourceCopy::SettingsFields kLimits = {
    &CSimulationSettings::m_nLimitsType, &CSimulationSettings::m_strLimitsL3DFile,
    &CSimulationSettings::m_strLimitsDigFile, &CSimulationSettings::m_strLimitsNodeFile,
    &CSimulationSettings::m_anLimitsDigColumns};
} // namespace

void SimulationSourceCopy::Load(const CSimulationSettings& settings, const SettingsFields& source)
{
    nMethod = settings.*source.method;
    strL3DFile = settings.*source.l3dFile;
    strDigFile = settings.*source.digFile;
    strNodeFile = settings.*source.nodeFile;
    SetColumns(settings.*source.columns);
}

void SimulationSourceCopy::Store(CSimulationSettings& settings, const SettingsFields& source) const
{
    settings.*source.method = nMethod;
    settings.*source.l3dFile = strL3DFile;
    settings.*source.digFile = strDigFile;
    settings.*source.nodeFile = strNodeFile;
    GetColumns(settings.*source.columns);
}

void SimulationSourceCopy::LoadScreening(const CSimulationSettings& settings)
{
    Load(settings, kScreening);
    bScreenPoints = settings.m_bScreenControlPoints;
}

void SimulationSourceCopy::StoreScreening(CSimulationSettings& settings) const
{
    Store(settings, kScreening);
    settings.m_bScreenControlPoints = bScreenPoints;
}

void SimulationSourceCopy::LoadLimits(const CSimulationSettings& settings)
{
    Load(settings, kLimits);
}

void SimulationSourceCopy::StoreLimits(CSimulationSettings& settings) const
{
    Store(settings, kLimits);
}

ScreeningFields SimulationSourceCopy::Fields(bool bWithScreenPoints)
{
    ScreeningFields fields;
    fields.pnMethod = &nMethod;
    fields.pstrL3DFile = &strL3DFile;
    fields.pstrDigFile = &strDigFile;
    fields.pstrBlockFile = &strNodeFile;
    fields.pBlockLayout = &layout;
    fields.pDigLayout = &layout;
    fields.pnMethodCheck = bWithScreenPoints ? &bScreenPoints : nullptr;
    return fields;
}
