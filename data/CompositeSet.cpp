#include "data/CompositeSet.h"

#include "data/FiniteValues.h"
#include "data/PlaceInOrder.h"
#include "data/ProjectSettings.h"
#include "data/ShellSortEntries.h"
#include "data/base_classes/UserFlatFileFactory.h"
#include "platform/core/CArchive.h"
#include "platform/core/TraceScope.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Document versions that introduced archive items of the set.
constexpr LONG kVersionImportRotation = 1006;
constexpr LONG kVersionLoadDataItems = 1007;
constexpr LONG kVersionDisplayNames = 1008;
constexpr LONG kVersionFlatFile = 1010;

// Smallest archive image of a composite: an empty name, two ints, the
// position and six empty arrays.
constexpr size_t kMinCompositeBytes = 1 + 4 + 4 + 3 * 8 + 6 * 2;

// Start of the running extremes of CalcAssayMinimum and CalcAssayMaximum.
constexpr double kCalcMinimumStart = 9e30;
constexpr double kCalcMaximumStart = -9e30;

const char* const kFixedColumnNames[CompositeSet::kFixedColumns] = {"Name", "X Coordinate", "Y Coordinate",
                                                                    "Z Coordinate"};
constexpr LONG kDefaultDecimals = 2;

std::unique_ptr<VelUserFlatFile> NewDescription()
{
    const std::string names[] = {""};
    const LONG types[] = {kFlatFilePlaceholder};
    const double missing[] = {0.0};
    return UserFlatFileFactory(names, types, missing, 1);
}

// The exchanges are made on the keys and the composites' places, then each
// composite moves once to its place: the order is the one that exchanging the
// composites themselves gives, at a fraction of the cost (a composite owns its
// name and arrays).
template <class Key>
void ShellSort(CArray<Composite, Composite>& composites, LONG nStart, LONG nFinish, BOOL bAscending, Key key)
{
    std::vector<SortEntry> entries(
        static_cast<std::size_t>(std::max<std::int64_t>(static_cast<std::int64_t>(nFinish) - nStart + 1, 0)));
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const auto nFrom = static_cast<INT_PTR>(nStart + static_cast<std::int64_t>(i));
        entries[i] = {key(composites[nFrom]), nFrom};
    }
    ShellSortEntries(entries, bAscending != FALSE);
    PlaceInOrder(composites, nStart, entries);
}

// 1 sorted, 0 when the range is not within the first nLimit elements or holds
// fewer than two (one, when bSingleAllowed).
template <class Key>
int SortRange(CArray<Composite, Composite>& composites, LONG nStart, LONG nFinish, INT_PTR nLimit,
              bool bSingleAllowed, BOOL bAscending, Key key)
{
    if (nStart < 0 || (bSingleAllowed ? nStart > nFinish : nStart >= nFinish) || nFinish >= nLimit)
        return 0;
    ShellSort(composites, nStart, nFinish, bAscending, key);
    return 1;
}
} // namespace

CompositeSet::CompositeSet()
{
    TraceScope trace("CompositeSet::CompositeSet()");
    for (const char* name : kFixedColumnNames)
    {
        m_aColumnNames.Add(name);
        m_aColumnDisplayNames.Add(name);
        m_aColumnPositions.Add(0);
        m_aColumnLengths.Add(0);
        m_aColumnDecimals.Add(kDefaultDecimals);
    }
    m_aLoadDataItems.SetSize(kFixedColumns);
    m_pFlatFile = NewDescription();
}

CompositeSet::CompositeSet(const CompositeSet& cs) : CompositeSet()
{
    *this = cs;
}

CompositeSet::CompositeSet(CompositeSet&& cs) noexcept = default;
CompositeSet& CompositeSet::operator=(CompositeSet&& cs) noexcept = default;
CompositeSet::~CompositeSet() = default;

CompositeSet& CompositeSet::operator=(const CompositeSet& cs)
{
    TraceScope trace("CompositeSet::operator=(const CompositeSet &cs)");
    if (this == &cs)
        return *this;
    CopyAllButComposites(cs);
    m_aComposites = cs.m_aComposites;
    return *this;
}

void CompositeSet::CopyAllButComposites(const CompositeSet& cs)
{
    m_nNbAssays = cs.m_nNbAssays;
    m_nNbComposites = cs.m_nNbComposites;
    m_bSortedByZ = cs.m_bSortedByZ;
    m_nNbColumns = cs.m_nNbColumns;
    m_aColumnNames = cs.m_aColumnNames;
    m_aColumnDisplayNames = cs.m_aColumnDisplayNames;
    m_aColumnPositions = cs.m_aColumnPositions;
    m_aColumnLengths = cs.m_aColumnLengths;
    m_nReserved1 = cs.m_nReserved1;
    m_nReserved2 = cs.m_nReserved2;
    m_aColumnDecimals = cs.m_aColumnDecimals;
    m_aAssayMax = cs.m_aAssayMax;
    m_aAssayMin = cs.m_aAssayMin;
    m_aBenchLast = cs.m_aBenchLast;
    m_aBenchFirst = cs.m_aBenchFirst;
    m_dMaxX = cs.m_dMaxX;
    m_dMaxY = cs.m_dMaxY;
    m_dMaxZ = cs.m_dMaxZ;
    m_dMinX = cs.m_dMinX;
    m_dMinY = cs.m_dMinY;
    m_dMinZ = cs.m_dMinZ;
    m_importRotation = cs.m_importRotation;
    m_exportRotation = cs.m_exportRotation;
}

void CompositeSet::DeleteComposites()
{
    TraceScope trace("CompositeSet::DeleteComposites()");
    m_nNbComposites = 0;
    m_aComposites.RemoveAll();
    m_bSortedByZ = 0;
    m_aAssayMax.RemoveAll();
    m_aAssayMin.RemoveAll();
}

void CompositeSet::ResetToDefaults()
{
    TraceScope trace("CompositeSet::ResetToDefaults()");
    m_nNbColumns = kFixedColumns;
    m_nNbAssays = 0;
    m_nNbComposites = 0;
    m_aComposites.RemoveAll();
    m_bSortedByZ = 0;
    m_dMaxX = m_dMaxY = m_dMaxZ = kUnsetLow;
    m_dMinX = m_dMinY = m_dMinZ = kUnsetHigh;
    m_aAssayMax.RemoveAll();
    m_aAssayMin.RemoveAll();
    m_aLoadDataItems.SetSize(m_nNbColumns);
}

void CompositeSet::UpdateAssayData(const ProjectSettings& settings)
{
    TraceScope trace("CompositeSet::UpdateAssayData()");
    const LONG nbAssays = settings.m_nNbAssays;
    // The extremes start unset, so that the first value replaces them: an
    // assay of positive values keeps its true minimum, not 0.
    m_aAssayMax.RemoveAll();
    m_aAssayMin.RemoveAll();
    for (LONG j = 0; j < nbAssays; ++j)
    {
        m_aAssayMax.Add(kUnsetLow);
        m_aAssayMin.Add(kUnsetHigh);
    }
    for (const Composite& composite : m_aComposites)
    {
        for (LONG j = 0; j < nbAssays; ++j)
        {
            const double value = composite.m_aValues[j];
            if (value > m_aAssayMax[j])
                m_aAssayMax[j] = value;
            if (value < m_aAssayMin[j])
                m_aAssayMin[j] = value;
        }
    }
    m_nNbAssays = nbAssays;
}

double CompositeSet::CalcAssayMinimum(LONG nAssayIndex) const
{
    double minimum = kCalcMinimumStart;
    for (const Composite& composite : m_aComposites)
        if (composite.m_aValues[nAssayIndex] < minimum)
            minimum = composite.m_aValues[nAssayIndex];
    return minimum;
}

double CompositeSet::CalcAssayMaximum(LONG nAssayIndex) const
{
    double maximum = kCalcMaximumStart;
    for (const Composite& composite : m_aComposites)
        if (composite.m_aValues[nAssayIndex] > maximum)
            maximum = composite.m_aValues[nAssayIndex];
    return maximum;
}

int CompositeSet::SortZ(LONG nStartIndex, LONG nFinishIndex, BOOL bSortAscending)
{
    TraceScope trace("CompositeSet::SortZ(long nStartIndex, long nFinishIndex, BOOL bSortAscending)");
    return SortRange(m_aComposites, nStartIndex, nFinishIndex, m_nNbComposites, true, bSortAscending,
                     [](const Composite& c) { return c.m_pos.m_dZ; });
}

int CompositeSet::SortY(LONG nStartIndex, LONG nFinishIndex, BOOL bSortAscending)
{
    TraceScope trace("CompositeSet::SortY(long nStartIndex, long nFinishIndex, BOOL bSortAscending)");
    return SortRange(m_aComposites, nStartIndex, nFinishIndex, m_nNbComposites, false, bSortAscending,
                     [](const Composite& c) { return c.m_pos.m_dY; });
}

int CompositeSet::SortX(LONG nStartIndex, LONG nFinishIndex, BOOL bSortAscending)
{
    TraceScope trace("CompositeSet::SortX(long nStartIndex, long nFinishIndex, BOOL bSortAscending)");
    return SortRange(m_aComposites, nStartIndex, nFinishIndex, m_nNbComposites, false, bSortAscending,
                     [](const Composite& c) { return c.m_pos.m_dX; });
}

int CompositeSet::SortByAssay(CArray<Composite, Composite>& composites, LONG nStartIndex, LONG nFinishIndex,
                              LONG nAssayIndex, BOOL bSortAscending)
{
    TraceScope trace(
        "CompositeSet::SortByAssay(CArray  <Composite, Composite> &composites, long nStartIndex, "
        "long nFinishIndex, long nAssayIndex, BOOL bSortAscending)");
    return SortRange(composites, nStartIndex, nFinishIndex, composites.GetSize(), false, bSortAscending,
                     [nAssayIndex](const Composite& c) { return c.m_aValues[nAssayIndex]; });
}

BOOL CompositeSet::Serialize(CArchive& ar, LONG nDocumentVersion, LONG nProjectAssays)
{
    TraceScope trace("CompositeSet::Serialize(CArchive &ar)");
    // Moving the new set in takes its description too: nothing of the former project survives a load.
    SerializeThroughNewRecord(
        ar, *this, [&](CompositeSet& set) { set.SerializeItems(ar, nDocumentVersion, nProjectAssays); });
    return TRUE;
}

bool CompositeSet::HoldsTogether() const
{
    // A count below the array's size is a set whose import stopped: the rows
    // read before the stop are kept, and nothing reads them.
    if (m_nNbColumns != kFixedColumns || m_nNbAssays < 0 || m_nNbComposites < 0 ||
        m_nNbComposites > m_aComposites.GetSize())
        return false;
    const INT_PTR nColumns = m_aColumnNames.GetSize();
    if (nColumns < kFixedColumns)
        return false;
    for (INT_PTR nSize : {m_aColumnDisplayNames.GetSize(), m_aColumnPositions.GetSize(),
                          m_aColumnLengths.GetSize(), m_aColumnDecimals.GetSize()})
        if (nSize != nColumns)
            return false;
    if (m_aAssayMax.GetSize() != m_nNbAssays || m_aAssayMin.GetSize() != m_nNbAssays)
        return false;
    for (const Composite& composite : m_aComposites)
        if (composite.m_aValues.GetSize() < m_nNbAssays || composite.m_aLogs.GetSize() < m_nNbAssays ||
            !composite.HasFiniteNumbers())
            return false;
    return AreAllFinite({m_dMinX, m_dMinY, m_dMinZ, m_dMaxX, m_dMaxY, m_dMaxZ}) &&
           AreAllFinite(m_aAssayMax) && AreAllFinite(m_aAssayMin);
}

void CompositeSet::SerializeItems(CArchive& ar, LONG nDocumentVersion, LONG nProjectAssays)
{
    if (!m_pFlatFile)
        m_pFlatFile = NewDescription();
    // Storing writes every item; loading reads an item from the version that introduced it.
    const auto present = [&ar, nDocumentVersion](LONG nSince)
    { return ar.IsStoring() || nDocumentVersion >= nSince; };

    ar.Exchange(m_nNbAssays, m_nNbComposites, m_nNbColumns, m_bSortedByZ);
    ar.Exchange(m_dMaxX, m_dMaxY, m_dMaxZ, m_dMinX, m_dMinY, m_dMinZ);
    if (present(kVersionFlatFile))
        m_pFlatFile->Serialize(ar);
    m_aColumnNames.Serialize(ar);
    m_aColumnPositions.Serialize(ar);
    m_aColumnLengths.Serialize(ar);
    m_aColumnDecimals.Serialize(ar);
    SerializeComposites(ar, nProjectAssays);
    SerializeAssayExtremes(ar);
    if (present(kVersionImportRotation))
        m_importRotation.Serialize(ar);
    if (present(kVersionLoadDataItems))
        for (LoadDataItem& item : m_aLoadDataItems)
            item.Serialize(ar);
    if (present(kVersionDisplayNames))
    {
        m_aColumnDisplayNames.Serialize(ar);
        ar.Exchange(m_nReserved2, m_nReserved1);
    }
    else
    {
        m_aColumnDisplayNames = m_aColumnNames;
    }
}

// The array's size as an int, then each composite.
void CompositeSet::SerializeComposites(CArchive& ar, LONG nProjectAssays)
{
    ar.ExchangeIntCount(m_aComposites, kMinCompositeBytes);
    for (Composite& composite : m_aComposites)
    {
        composite.Serialize(ar, nProjectAssays);
        if (ar.IsLoading())
            composite.CompleteLogarithms();
    }
}

// For each assay its maximum, then its minimum. A set emptied by
// DeleteComposites keeps its assay count without extremes: those store as unset.
void CompositeSet::SerializeAssayExtremes(CArchive& ar)
{
    if (ar.IsLoading())
    {
        ar.CheckIntCount(m_nNbAssays, 2 * sizeof(double));
        m_aAssayMax.SetSize(m_nNbAssays);
        m_aAssayMin.SetSize(m_nNbAssays);
        for (LONG i = 0; i < m_nNbAssays; ++i)
            ar >> m_aAssayMax[i] >> m_aAssayMin[i];
        return;
    }
    for (LONG i = 0; i < m_nNbAssays; ++i)
    {
        ar << (i < m_aAssayMax.GetSize() ? m_aAssayMax[i] : kUnsetLow);
        ar << (i < m_aAssayMin.GetSize() ? m_aAssayMin[i] : kUnsetHigh);
    }
}
