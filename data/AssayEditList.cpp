#include "data/AssayEditList.h"

#include "data/AssayMoves.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"

namespace
{
CString Trimmed(const CString& strName)
{
    CString strTrimmed = strName;
    strTrimmed.Trim();
    return strTrimmed;
}
} // namespace

void AssayEditList::Fill(const ProjectSettings& settings)
{
    m_astrNames.RemoveAll();
    m_adDefaults.RemoveAll();
    m_adMissing.RemoveAll();
    m_anState.RemoveAll();
    for (const AssayInfo& assay : settings.m_aAssays)
    {
        m_astrNames.Add(assay.m_strName);
        m_adDefaults.Add(assay.m_dDefaultValue);
        m_adMissing.Add(assay.m_dMissingValue);
        m_anState.Add(kUnchanged);
    }
    m_nProjectAssays = static_cast<LONG>(settings.m_aAssays.GetSize());
}

INT_PTR AssayEditList::CountKept() const
{
    INT_PTR nKept = 0;
    for (const LONG nState : m_anState)
        if (nState != kRemoved)
            ++nKept;
    return nKept;
}

bool AssayEditList::HoldsName(const CString& strName, INT_PTR nExcept) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (i != nExcept && m_anState[i] != kRemoved && m_astrNames[i] == strName)
            return true;
    return false;
}

CString AssayEditList::DisplayName(INT_PTR nEntry) const
{
    return m_anState[nEntry] == kRemoved ? "REMOVED-" + m_astrNames[nEntry] : m_astrNames[nEntry];
}

AssayEditList::Refusal AssayEditList::Add(const CString& strName, double dDefault, double dMissing)
{
    const CString strTrimmed = Trimmed(strName);
    if (strTrimmed.IsEmpty())
        return Refusal::emptyName;
    if (HoldsName(strTrimmed))
        return Refusal::duplicateName;
    m_astrNames.Add(strTrimmed);
    m_adDefaults.Add(dDefault);
    m_adMissing.Add(dMissing);
    m_anState.Add(kAdded);
    return Refusal::none;
}

AssayEditList::Refusal AssayEditList::Edit(INT_PTR nEntry, const CString& strName, double dDefault,
                                           double dMissing)
{
    if (nEntry < 0 || nEntry >= GetSize())
        return Refusal::noEntry;
    const CString strTrimmed = Trimmed(strName);
    if (strTrimmed.IsEmpty())
        return Refusal::emptyName;
    if (HoldsName(strTrimmed, nEntry))
        return Refusal::duplicateName;
    m_astrNames[nEntry] = strTrimmed;
    m_adDefaults[nEntry] = dDefault;
    m_adMissing[nEntry] = dMissing;
    m_anState[nEntry] = kEdited;
    return Refusal::none;
}

AssayEditList::Refusal AssayEditList::Remove(INT_PTR nEntry)
{
    if (nEntry < 0 || nEntry >= GetSize())
        return Refusal::noEntry;
    if (m_anState[nEntry] != kRemoved && CountKept() == 1)
        return Refusal::lastAssay;
    m_anState[nEntry] = kRemoved;
    return Refusal::none;
}

bool ApplyAssayEdits(const AssayEditList& list, ProjectSettings& settings, CompositeSet& composites)
{
    TraceScope trace("ApplyAssayEdits(const AssayEditList &list)");
    const INT_PTR nEntries = list.GetSize();
    const bool bConsistent = list.m_adDefaults.GetSize() == nEntries &&
                             list.m_adMissing.GetSize() == nEntries && list.m_anState.GetSize() == nEntries &&
                             list.m_nProjectAssays == settings.m_aAssays.GetSize() &&
                             list.m_nProjectAssays <= nEntries;
    if (!bConsistent || list.CountKept() == 0)
        return false;
    for (INT_PTR i = 0; i < nEntries; ++i)
        if (list.m_anState[i] != AssayEditList::kRemoved && list.HoldsName(list.m_astrNames[i], i))
            return false;

    AssayMoves moves;
    CArray<CString, const CString&> astrNames;
    CArray<double, double> adDefaults;
    CArray<double, double> adMissings;
    for (INT_PTR i = 0; i < nEntries; ++i)
    {
        if (list.m_anState[i] == AssayEditList::kRemoved)
            continue;
        const bool bProjectAssay = i < list.m_nProjectAssays;
        if (bProjectAssay)
        {
            AssayInfo& assay = settings.m_aAssays[i];
            assay.m_strName = list.m_astrNames[i];
            assay.m_dDefaultValue = list.m_adDefaults[i];
            assay.m_dMissingValue = list.m_adMissing[i];
        }
        moves.push_back(bProjectAssay ? i : kNewAssay);
        astrNames.Add(list.m_astrNames[i]);
        adDefaults.Add(list.m_adDefaults[i]);
        adMissings.Add(list.m_adMissing[i]);
    }
    settings.MoveAssays(moves, astrNames, adDefaults, adMissings, composites);
    composites.UpdateAssayData(settings);
    return true;
}
