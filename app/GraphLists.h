#pragma once
// The view tool bar's three lists worked out from the project alone: the graph
// kinds calculated, the items of the kind shown and the variants of the item
// shown, with the entry each list shows for the project as it stands.

#include "platform/core/CString.h"
#include "statistics/ResultsDisplay.h"

#include <vector>

class CorrelationSettings;
class ProjectSettings;

// The kinds calculated, then "None".
std::vector<CString> GraphKindNames(const ProjectSettings& s);
// "Variogram", "Histogram", "Scattergram", or "None" for any other kind.
CString GraphKindName(int nKind);
// The kind of an entry of that list; kGraphNone for any other text.
int GraphKindOfName(const CString& strName);
// The kind is in the list: calculated, or none.
bool IsGraphKindListed(const ProjectSettings& s, int nKind);

// One entry of the item list: the graph item it shows and its text.
struct GraphItemEntry
{
    int nItem;
    CString strName;
};

// The items calculated of the current kind: the assays (for histograms those
// whose histogram or cumulative frequencies the run formed) or the four axis
// variants of every scattergram; nothing for the kind none, nor for a kind
// whose results are not calculated.
std::vector<GraphItemEntry> GraphItems(const ProjectSettings& s, const CorrelationSettings& c);
// The position of the item in that list; -1 when it is not listed.
int GraphItemIndex(const std::vector<GraphItemEntry>& items, int nItem);
// The item within the current kind's items, or the first listed when the list
// leaves it out; -1 for the kind none.
int ClampedGraphItem(const ProjectSettings& s, const CorrelationSettings& c, int nItem);
// The lists name the graph the project shows: its kind is calculated and its item listed.
bool ListsShownGraph(const ProjectSettings& s, const CorrelationSettings& c);

// The variogram types formed for the assay shown, or the two histogram scales.
std::vector<CString> GraphVariantNames(const ProjectSettings& s);
// The variant the list shows: a variogram type among those listed or a
// histogram scale; -1 when it shows none.
int ShownGraphVariant(const ProjectSettings& s);
// The entry of a variant of the kind; empty for none.
CString GraphVariantName(int nKind, int nVariant);
// The variant of an entry of the kind's list; -1 for any other text.
int GraphVariantOfName(int nKind, const CString& strName);
