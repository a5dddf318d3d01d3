#include "app/GraphLists.h"

#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"

#include <algorithm>
#include <iterator>

namespace
{
const char* const kKindNames[] = {"Variogram", "Histogram", "Scattergram", "None"};
const char* const kVariogramTypeNames[] = {"Absolute", "Logarithmic", "Relative", "Normalized"};
const char* const kHistogramScaleNames[] = {"Regular", "Logarithmic"};

int LastItemOfKind(const ProjectSettings& s, const CorrelationSettings& c)
{
    switch (s.m_nGraphKind)
    {
    case kGraphVariogram:
        return s.m_nNbAssays - 1;
    case kGraphHistogram:
        return 2 * s.m_nNbAssays - 1;
    case kGraphScattergram:
        return 4 * c.m_nNbCorrelations - 1;
    default:
        return -1;
    }
}

// The assay of a variogram item; null outside the assays.
const AssayInfo* VariogramAssay(const ProjectSettings& s)
{
    const int nItem = s.m_nActiveItem;
    return nItem >= 0 && nItem < s.m_aAssays.GetSize() ? &s.m_aAssays[nItem] : nullptr;
}

// A type the run formed for the assay: of indicators it forms the absolute variogram only.
bool IsVariogramTypeSelected(const AssayInfo& assay, int nType)
{
    const int flags[] = {assay.m_bAbsoluteVariogram, assay.m_bLogVariogram, assay.m_bRelativeVariogram,
                         assay.m_bNormalizedVariogram};
    if (assay.m_bUseIndicator && nType != 0)
        return false;
    return nType >= 0 && nType < static_cast<int>(std::size(flags)) && flags[nType] != 0;
}

template <size_t N> int IndexOfName(const char* const (&names)[N], const CString& strName)
{
    const auto found = std::find_if(std::begin(names), std::end(names),
                                    [&strName](const char* pszName) { return strName == pszName; });
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}
} // namespace

std::vector<CString> GraphKindNames(const ProjectSettings& s)
{
    std::vector<CString> names;
    for (int nKind : {kGraphVariogram, kGraphHistogram, kGraphScattergram})
        if (IsGraphKindListed(s, nKind))
            names.emplace_back(kKindNames[nKind]);
    names.emplace_back(kKindNames[kGraphNone]);
    return names;
}

CString GraphKindName(int nKind)
{
    return kKindNames[nKind >= kGraphVariogram && nKind <= kGraphScattergram ? nKind : kGraphNone];
}

int GraphKindOfName(const CString& strName)
{
    const int nKind = IndexOfName(kKindNames, strName);
    return nKind < 0 ? kGraphNone : nKind;
}

bool IsGraphKindListed(const ProjectSettings& s, int nKind)
{
    switch (nKind)
    {
    case kGraphVariogram:
        return s.m_bVariogramsCalculated != 0;
    case kGraphHistogram:
        return s.m_bHistogramsCalculated != 0;
    case kGraphScattergram:
        return s.m_bScattergramsCalculated != 0;
    default:
        return true;
    }
}

std::vector<GraphItemEntry> GraphItems(const ProjectSettings& s, const CorrelationSettings& c)
{
    std::vector<GraphItemEntry> items;
    // Results cleared by a settings change leave nothing to offer.
    if (!IsGraphKindListed(s, s.m_nGraphKind))
        return items;
    const int nAssays = static_cast<int>(std::min<INT_PTR>(s.m_nNbAssays, s.m_aAssays.GetSize()));
    const auto name = [&s, nAssays](LONG nAssay)
    { return nAssay >= 0 && nAssay < nAssays ? s.m_aAssays[nAssay].m_strName : CString(); };
    if (s.m_nGraphKind == kGraphVariogram)
    {
        for (int i = 0; i < nAssays; ++i)
            items.push_back({i, name(i)});
    }
    else if (s.m_nGraphKind == kGraphHistogram)
    {
        // The run leaves an assay without its histogram, or without its
        // cumulative frequencies, when they were not asked for.
        for (int i = 0; i < nAssays; ++i)
        {
            const AssayInfo& assay = s.m_aAssays[i];
            if (!assay.m_bCalculateHistogram)
                continue;
            items.push_back({2 * i, name(i)});
            if (assay.m_bCalculateCumulative)
                items.push_back({2 * i + 1, "Cumulative Freq. " + name(i)});
        }
    }
    else if (s.m_nGraphKind == kGraphScattergram)
    {
        int nItem = 0;
        for (const Correlation& correlation : c.m_aCorrelations)
        {
            const CString x = name(correlation.m_nAssayX);
            const CString y = name(correlation.m_nAssayY);
            items.push_back({nItem++, x + " <=> " + y});
            items.push_back({nItem++, x + " <=> Log[" + y + "]"});
            items.push_back({nItem++, "Log[" + x + "] <=> " + y});
            items.push_back({nItem++, "Log[" + x + "] <=> Log[" + y + "]"});
        }
    }
    return items;
}

int GraphItemIndex(const std::vector<GraphItemEntry>& items, int nItem)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [nItem](const GraphItemEntry& entry) { return entry.nItem == nItem; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int ClampedGraphItem(const ProjectSettings& s, const CorrelationSettings& c, int nItem)
{
    const int nLast = LastItemOfKind(s, c);
    if (nLast < 0)
        return -1;
    const int nClamped = std::clamp(nItem, 0, nLast);
    const std::vector<GraphItemEntry> items = GraphItems(s, c);
    if (items.empty() || GraphItemIndex(items, nClamped) >= 0)
        return nClamped;
    return items.front().nItem;
}

bool ListsShownGraph(const ProjectSettings& s, const CorrelationSettings& c)
{
    const int nKind = s.m_nGraphKind;
    if (nKind < kGraphVariogram || nKind > kGraphScattergram || !IsGraphKindListed(s, nKind))
        return false;
    return GraphItemIndex(GraphItems(s, c), s.m_nActiveItem) >= 0;
}

std::vector<CString> GraphVariantNames(const ProjectSettings& s)
{
    std::vector<CString> names;
    if (s.m_nActiveItem < 0)
        return names;
    if (s.m_nGraphKind == kGraphVariogram)
    {
        if (const AssayInfo* pAssay = VariogramAssay(s))
            for (int t = 0; t < static_cast<int>(std::size(kVariogramTypeNames)); ++t)
                if (IsVariogramTypeSelected(*pAssay, t))
                    names.emplace_back(kVariogramTypeNames[t]);
    }
    else if (s.m_nGraphKind == kGraphHistogram)
        names.assign(std::begin(kHistogramScaleNames), std::end(kHistogramScaleNames));
    return names;
}

int ShownGraphVariant(const ProjectSettings& s)
{
    if (s.m_nActiveItem < 0)
        return -1;
    if (s.m_nGraphKind == kGraphVariogram)
    {
        const AssayInfo* pAssay = VariogramAssay(s);
        return pAssay && IsVariogramTypeSelected(*pAssay, s.m_nVariogramType) ? s.m_nVariogramType : -1;
    }
    if (s.m_nGraphKind == kGraphHistogram)
        return s.m_nHistogramScale == 1 ? 1 : 0;
    return -1;
}

CString GraphVariantName(int nKind, int nVariant)
{
    if (nKind == kGraphVariogram && nVariant >= 0 &&
        nVariant < static_cast<int>(std::size(kVariogramTypeNames)))
        return kVariogramTypeNames[nVariant];
    if (nKind == kGraphHistogram && nVariant >= 0 &&
        nVariant < static_cast<int>(std::size(kHistogramScaleNames)))
        return kHistogramScaleNames[nVariant];
    return CString();
}

int GraphVariantOfName(int nKind, const CString& strName)
{
    if (nKind == kGraphVariogram)
        return IndexOfName(kVariogramTypeNames, strName);
    if (nKind == kGraphHistogram)
        return IndexOfName(kHistogramScaleNames, strName);
    return -1;
}
