// The composites of a run: the distribution table and the control points of
// the simulated variable.
#include "simulation/CSimulationWrapper.h"

#include "data/AssayValueRange.h"
#include "data/CompositePlace.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "statistics/CCtrlPtDist.h"

#include <algorithm>

namespace
{
// Fills table with the composites of set that have a value of the assay and
// that pass the screening, each where place puts it; returns how many were
// left out for lack of a value.
template <class Screened, class Place>
LONG FillTable(CCtrlPtDist& table, const CompositeSet& set, LONG nAssay, double dMissingValue,
               Screened screened, Place place)
{
    table.m_aCtrlPts.RemoveAll();
    LONG nMissing = 0;
    const LONG nComposites =
        std::min<LONG>(set.m_nNbComposites, static_cast<LONG>(set.m_aComposites.GetSize()));
    for (LONG i = 0; i < nComposites; ++i)
    {
        const Composite& composite = set.m_aComposites[i];
        if (!screened(composite))
            continue;
        const double dValue =
            nAssay < composite.m_aValues.GetSize() ? composite.m_aValues[nAssay] : dMissingValue;
        if (dValue == dMissingValue)
        {
            ++nMissing;
            continue;
        }
        CControlPt point;
        point.SetLocation(place(composite));
        point.SetValue(dValue);
        point.SetWeight(1.0);
        table.m_aCtrlPts.Add(point);
    }
    return nMissing;
}
} // namespace

void CSimulationWrapper::WidenNodeLimitsToTheData(const CompositeSet& data, LONG nAssay, double dMissingValue)
{
    CSimulationSettings& settings = *m_pSettings;
    const std::optional<ValueRange> range = AssayValueRange(data, nAssay, dMissingValue);
    if (!range)
        return;
    const ValueRange widened = WidenedToTakeIn({settings.m_dMinValue, settings.m_dMaxValue}, *range);
    if (widened.dMin == settings.m_dMinValue && widened.dMax == settings.m_dMaxValue)
        return;
    settings.m_dMinValue = widened.dMin;
    settings.m_dMaxValue = widened.dMax;
    CString strMessage;
    strMessage.Format("The values of %s reach beyond the limits for simulated nodes: the limits are widened "
                      "to %.10g and %.10g.",
                      m_strVariableName.GetString(), widened.dMin, widened.dMax);
    AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
}

bool CSimulationWrapper::importComposites(const ProjectSettings& project, EnvelopeSet& envelopes)
{
    TraceScope trace("CSimulationWrapper::importComposites()");
    CSimulationSettings& settings = *m_pSettings;

    m_strVariableName = "unknow";
    if (settings.m_strVariable.IsEmpty() && !project.m_aAssays.IsEmpty())
        settings.m_strVariable = project.m_aAssays[0].m_strName;
    LONG nAssay = -1;
    for (INT_PTR a = 0; a < project.m_aAssays.GetSize(); ++a)
        if (project.m_aAssays[a].m_strName == settings.m_strVariable)
            nAssay = static_cast<LONG>(a);
    if (nAssay < 0)
    {
        CString strMessage;
        strMessage.Format("The variable \"%s\" does not exist any more in this project.",
                          settings.m_strVariable.GetString());
        AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
        return false;
    }
    m_strVariableName = project.m_aAssays[nAssay].m_strName;
    const double dMissingValue = project.m_aAssays[nAssay].m_dMissingValue;

    const CompositeSet& source = settings.DistributionData(settings.m_bDistributionFromLoadedData != 0);
    WidenNodeLimitsToTheData(source, nAssay, dMissingValue);
    if (!LoadEnvelopeOrAsk(LoadScreeningEnvelope(envelopes),
                           "Unable to load the screening envelope\ncontinue anyway?", envelopes))
        return false;

    const VelBlocksGrid& grid = settings.m_simulationGrid;
    const bool bScreening = settings.m_nScreeningType != CSimulationSettings::SourceNone;
    const auto inFirstEnvelope = [&](const Composite& c)
    { return envelopes.EnvelopeOfComposite(c.m_pos, project.m_nInputDataType, &grid) == 0; };
    // Without elevation a composite's Z is no height: it conditions the nodes
    // of its X, Y column from their plane.
    const double dNodePlaneZ = CSimulationGrid::FirstNodeZ(grid);
    const auto place = [&](const Composite& c)
    { return PlaceOfComposite(c.m_pos, project.m_nInputDataType, dNodePlaneZ); };
    const LONG nDistributionMissing = FillTable(
        *m_pDistribution, source, nAssay, dMissingValue,
        [&](const Composite& c)
        { return !(bScreening && settings.m_bScreenControlPoints) || inFirstEnvelope(c); },
        place);
    const LONG nControlPointsMissing = FillTable(
        *m_pControlPoints, *m_pLoadedComposites, nAssay, dMissingValue,
        [&](const Composite& c) { return !bScreening || inFirstEnvelope(c); }, place);

    m_strStatistics.Format("===============================================\n STATISTICS FOR  "
                           "%s\n===============================================\n\n",
                           m_strVariableName.GetString());
    m_strStatistics.AppendFormat(" #Control Points without Value \t%d \n",
                                 static_cast<int>(nControlPointsMissing));
    m_strStatistics.AppendFormat(" #Distribution Points without Value \t%d \n\n",
                                 static_cast<int>(nDistributionMissing));
    return true;
}
