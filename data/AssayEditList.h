#pragma once
// The working list of the Edit Variables command: the project's assays, then
// the ones added, each with its name, default value, missing value and what
// the user did to it. Nothing reaches the project until the list is applied.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CompositeSet;
class ProjectSettings;

class AssayEditList
{
public:
    enum State : LONG
    {
        kRemoved = -1,
        kUnchanged = 0,
        kAdded = 1,
        kEdited = 2,
    };
    // Why an addition, an edit or a removal was not made.
    enum class Refusal
    {
        none,
        emptyName,
        duplicateName,
        lastAssay,
        noEntry,
    };

    // The project's assays, each unchanged.
    void Fill(const ProjectSettings& settings);
    // Names are taken without the blanks around them. A name that another
    // entry still in the list has is refused, as is a removal that would leave
    // no assay. Editing a removed entry brings it back.
    Refusal Add(const CString& strName, double dDefault, double dMissing);
    Refusal Edit(INT_PTR nEntry, const CString& strName, double dDefault, double dMissing);
    Refusal Remove(INT_PTR nEntry);

    INT_PTR GetSize() const { return m_astrNames.GetSize(); }
    // The entries not removed.
    INT_PTR CountKept() const;
    // True when an entry other than nExcept, and not removed, has the name.
    bool HoldsName(const CString& strName, INT_PTR nExcept = -1) const;
    // The name as the list shows it: "REMOVED-" before that of a removed entry.
    CString DisplayName(INT_PTR nEntry) const;

    CArray<CString, const CString&> m_astrNames;
    CArray<double, double> m_adDefaults;
    CArray<double, double> m_adMissing;
    CArray<LONG, LONG> m_anState;
    // The entries below it are the project's assays, in the project's order.
    LONG m_nProjectAssays = 0;
};

// Applies the list to the project (its settings and its composites): the kept assays take their edited
// names and values, removed ones go with their values in every composite, added ones come last with their
// missing value in every composite, and the assay count becomes the number of entries kept. The assays'
// columns in the composites' description take the assays' names, and the composites' per-assay extremes are
// recomputed. A list that keeps no assay or names one twice is refused with nothing changed (false).
bool ApplyAssayEdits(const AssayEditList& list, ProjectSettings& settings, CompositeSet& composites);
