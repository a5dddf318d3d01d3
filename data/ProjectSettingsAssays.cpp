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
// list order; addedFrom gives a new assay's entry of the list.
struct AssayPlan
{
    AssayMoves moves;
    std::vector<INT_PTR> addedFrom;
    bool bChanged = false;
};

AssayPlan PlanAssays(const CArray<AssayInfo>& assays, const NameArray& astrNames)
{
    AssayPlan plan;
    std::vector<CString> newNames;
    for (INT_PTR i = 0; i < assays.GetSize(); ++i)
    {
        if (!HoldsName(astrNames, assays[i].m_strName))
            continue;
        plan.moves.push_back(i);
        plan.addedFrom.push_back(kNewAssay);
        newNames.push_back(assays[i].m_strName);
    }
    // A name listed twice makes one assay.
    for (INT_PTR r = 0; r < astrNames.GetSize(); ++r)
    {
        if (HoldsName(newNames, astrNames[r]))
            continue;
        plan.moves.push_back(kNewAssay);
        plan.addedFrom.push_back(r);
        newNames.push_back(astrNames[r]);
    }
    const auto nKept =
        static_cast<INT_PTR>(std::count(plan.addedFrom.begin(), plan.addedFrom.end(), kNewAssay));
    plan.bChanged = nKept < assays.GetSize() || static_cast<INT_PTR>(plan.moves.size()) > nKept;
    return plan;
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
                                      const CArray<double, double>& adMissings)
{
    TraceScope trace(
        "ProjectSettings::UpdateAssayData(CStringArray &names, CArray<double, double> &defaults, "
        "CArray<double, double> &missings)");
    CompositeSet& composites = g_compositeSet;
    const AssayPlan plan = PlanAssays(m_aAssays, astrNames);
    if (plan.bChanged)
    {
        MoveAssayEntries(m_aAssays, plan.moves,
                         [&](INT_PTR i)
                         {
                             const INT_PTR r = plan.addedFrom[static_cast<size_t>(i)];
                             AssayInfo added;
                             added.m_strName = astrNames[r];
                             added.m_dDefaultValue = adDefaults[r];
                             added.m_dMissingValue = adMissings[r];
                             return added;
                         });
        MoveCompositeAssays(composites, plan.moves, m_aAssays);
        MoveAssayEntries(m_aUseExternalDistribution, plan.moves);
        MoveAssayEntries(m_aDistributionComposites, plan.moves);
        MoveAssayEntries(m_aAssayMinLimits, plan.moves);
        MoveAssayEntries(m_aAssayMaxLimits, plan.moves);
        m_aModelVariograms.SetSize(Direction::kNbKinds);
        for (CArray<Variogram>& models : m_aModelVariograms)
            MoveAssayEntries(models, plan.moves);
        for (CArray<Direction>* directions : {&m_aDirections, &m_aSavedDirections})
            for (Direction& direction : *directions)
                direction.MoveAssays(plan.moves);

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
    return TRUE;
}
