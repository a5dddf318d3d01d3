// Applying an edited list of assays to the project settings and the loaded composites.
#include "data/AssayMoves.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr LONG kNewColumnDecimals = 2;

using NameArray = CArray<CString, const CString&>;

// Names are compared exactly: Cu and CU are two assays.
template <class Names> bool HoldsName(const Names& names, const CString& strName)
{
    for (const CString& name : names)
        if (name == strName)
            return true;
    return false;
}

// The kept assays in their order, then each listed name that no assay has, in
// list order, with the names, defaults and missing values of the new list.
struct AssayPlan
{
    AssayMoves moves;
    NameArray astrNames;
    CArray<double, double> adDefaults;
    CArray<double, double> adMissings;
};

AssayPlan PlanAssays(const CArray<AssayInfo>& assays, const NameArray& astrNames,
                     const CArray<double, double>& adDefaults, const CArray<double, double>& adMissings)
{
    AssayPlan plan;
    const auto take = [&plan](INT_PTR from, const CString& strName, double dDefault, double dMissing)
    {
        plan.moves.push_back(from);
        plan.astrNames.Add(strName);
        plan.adDefaults.Add(dDefault);
        plan.adMissings.Add(dMissing);
    };
    for (INT_PTR i = 0; i < assays.GetSize(); ++i)
        if (HoldsName(astrNames, assays[i].m_strName))
            take(i, assays[i].m_strName, assays[i].m_dDefaultValue, assays[i].m_dMissingValue);
    // A name listed twice makes one assay.
    for (INT_PTR r = 0; r < astrNames.GetSize(); ++r)
        if (!HoldsName(plan.astrNames, astrNames[r]))
            take(kNewAssay, astrNames[r], adDefaults[r], adMissings[r]);
    return plan;
}

// Every assay stays where it was and none is added.
bool KeepsEveryAssay(const AssayMoves& moves, INT_PTR nAssays)
{
    if (static_cast<INT_PTR>(moves.size()) != nAssays)
        return false;
    for (size_t i = 0; i < moves.size(); ++i)
        if (moves[i] != static_cast<INT_PTR>(i))
            return false;
    return true;
}

// A column table of the composites: the fixed columns stay, the assay columns move.
template <class T, class ARG, class NewEntry>
void MoveColumnEntries(CArray<T, ARG>& column, LONG nFixedColumns, const AssayMoves& moves,
                       NewEntry&& newEntry)
{
    AssayMoves columnMoves;
    for (LONG i = 0; i < nFixedColumns; ++i)
        columnMoves.push_back(i);
    for (const INT_PTR from : moves)
        columnMoves.push_back(from == kNewAssay ? kNewAssay : from + nFixedColumns);
    MoveAssayEntries(column, columnMoves,
                     [&](INT_PTR i) { return i < nFixedColumns ? T() : T(newEntry(i - nFixedColumns)); });
}

// The composites' column tables and every composite's per-assay values; a new
// assay's value is its missing value.
void MoveCompositeAssays(CompositeSet& set, const AssayMoves& moves, const CArray<AssayInfo>& assays)
{
    const LONG nFixed = set.m_nNbColumns;
    const auto name = [&](INT_PTR i) { return assays[i].m_strName; };
    MoveColumnEntries(set.m_aColumnNames, nFixed, moves, name);
    MoveColumnEntries(set.m_aColumnDisplayNames, nFixed, moves, name);
    MoveColumnEntries(set.m_aColumnLengths, nFixed, moves, [](INT_PTR) { return 0; });
    MoveColumnEntries(set.m_aColumnPositions, nFixed, moves, [](INT_PTR) { return 0; });
    MoveColumnEntries(set.m_aColumnDecimals, nFixed, moves, [](INT_PTR) { return kNewColumnDecimals; });

    const auto missing = [&](INT_PTR i) { return assays[i].m_dMissingValue; };
    for (Composite& composite : set.m_aComposites)
    {
        MoveAssayEntries(composite.m_aValues, moves, missing);
        MoveAssayEntries(composite.m_aLogs, moves, [&](INT_PTR i) { return LogarithmOfValue(missing(i)); });
        MoveAssayEntries(composite.m_aNormalScores, moves);
    }
}

// A renamed assay's column takes its new name.
void NameAssayColumns(CompositeSet& set, const CArray<AssayInfo>& assays)
{
    for (INT_PTR i = 0; i < assays.GetSize(); ++i)
    {
        const INT_PTR column = set.m_nNbColumns + i;
        for (auto* names : {&set.m_aColumnNames, &set.m_aColumnDisplayNames})
            if (column < names->GetSize())
                (*names)[column] = assays[i].m_strName;
    }
}
} // namespace

BOOL ProjectSettings::UpdateAssayData(const CArray<CString, const CString&>& astrNames,
                                      const CArray<double, double>& adDefaults,
                                      const CArray<double, double>& adMissings, CompositeSet& composites)
{
    TraceScope trace(
        "ProjectSettings::UpdateAssayData(CStringArray &names, CArray<double, double> &defaults, "
        "CArray<double, double> &missings)");
    const AssayPlan plan = PlanAssays(m_aAssays, astrNames, adDefaults, adMissings);
    MoveAssays(plan.moves, plan.astrNames, plan.adDefaults, plan.adMissings, composites);
    return TRUE;
}

void ProjectSettings::MoveAssays(const AssayMoves& moves, const CArray<CString, const CString&>& astrNames,
                                 const CArray<double, double>& adDefaults,
                                 const CArray<double, double>& adMissings, CompositeSet& composites)
{
    TraceScope trace("ProjectSettings::MoveAssays(const AssayMoves &moves, CStringArray &names, "
                     "CArray<double, double> &defaults, CArray<double, double> &missings)");
    if (!KeepsEveryAssay(moves, m_aAssays.GetSize()))
    {
        MoveAssayEntries(m_aAssays, moves,
                         [&](INT_PTR i)
                         {
                             AssayInfo added;
                             added.m_strName = astrNames[i];
                             added.m_dDefaultValue = adDefaults[i];
                             added.m_dMissingValue = adMissings[i];
                             return added;
                         });
        MoveCompositeAssays(composites, moves, m_aAssays);
        MoveAssayEntries(m_aUseExternalDistribution, moves);
        MoveAssayEntries(m_aDistributionComposites, moves);
        MoveAssayEntries(m_aAssayMinLimits, moves);
        MoveAssayEntries(m_aAssayMaxLimits, moves);
        m_aModelVariograms.SetSize(Direction::kNbKinds);
        for (CArray<Variogram>& models : m_aModelVariograms)
            MoveAssayEntries(models, moves);
        for (CArray<Direction>* directions : {&m_aDirections, &m_aSavedDirections})
            for (Direction& direction : *directions)
                direction.MoveAssays(moves);

        // The results and the graph shown belong to the former assays.
        m_aSavedVariograms.RemoveAll();
        m_aCells.RemoveAll();
        m_bVariogramsCalculated = m_bHistogramsCalculated = m_bScattergramsCalculated = 0;
        m_nHistogramScale = m_nVariogramType = m_nScattergramType = m_nActiveItem = 0;
        m_nLastScattergram = m_nLastScattergramType = m_nLastHistogram = 0;
        m_nLastHistogramScale = m_nLastVariogram = m_nLastVariogramType = 0;
        m_nGraphKind = 3;
        m_nModellingComponent = -1;
    }
    NameAssayColumns(composites, m_aAssays);
    m_nNbAssays = static_cast<int>(m_aAssays.GetSize());
    m_aUseExternalDistribution.SetSize(m_nNbAssays);
    m_aDistributionComposites.SetSize(m_nNbAssays);
}
