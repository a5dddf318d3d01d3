// The view tool bar's combos: the graph kind, the item and the display variant.
// They list and show what the project shows; the user's choice in one of them
// is made on the document, which tells the windows.
#include "app/CMainFrame.h"
#include "app/CVeltrixDoc.h"
#include "app/GraphLists.h"
#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/QtText.h"
#include "statistics/CorrelationSettings.h"

#include <QComboBox>

#include <algorithm>

namespace
{
// Refilled only when the entries differ, so that an open list is not disturbed.
void ShowEntries(QComboBox& combo, const std::vector<CString>& entries, int nShown)
{
    QStringList texts;
    for (const CString& entry : entries)
        texts << ToQString(entry);
    bool bSame = combo.count() == texts.size();
    for (int i = 0; bSame && i < combo.count(); ++i)
        bSame = combo.itemText(i) == texts[i];
    if (!bSame)
    {
        combo.clear();
        combo.addItems(texts);
    }
    const int nIndex = nShown >= 0 && nShown < combo.count() ? nShown : -1;
    if (combo.currentIndex() != nIndex)
        combo.setCurrentIndex(nIndex);
}

int IndexOf(const std::vector<CString>& entries, const CString& entry)
{
    const auto found = std::find(entries.begin(), entries.end(), entry);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}
} // namespace

void CMainFrame::ApplyKindRule()
{
    const int nKind = g_projectSettings.m_nGraphKind;
    m_pAssayCombo->setEnabled(nKind >= kGraphVariogram && nKind <= kGraphScattergram);
    m_pDisplayCombo->setEnabled(nKind == kGraphVariogram || nKind == kGraphHistogram);
}

void CMainFrame::UpdateGraphCombos()
{
    TraceScope trace("CMainFrame::UpdateGraphCombos()");
    const ProjectSettings& s = g_projectSettings;
    m_pGraphCombo->setEnabled(s.m_bZoomExtentsValid != 0);
    const std::vector<CString> kinds = GraphKindNames(s);
    ShowEntries(*m_pGraphCombo, kinds, IndexOf(kinds, GraphKindName(s.m_nGraphKind)));
    const std::vector<GraphItemEntry> items = GraphItems(s, g_correlationSettings);
    std::vector<CString> itemNames;
    itemNames.reserve(items.size());
    for (const GraphItemEntry& item : items)
        itemNames.push_back(item.strName);
    ShowEntries(*m_pAssayCombo, itemNames, GraphItemIndex(items, s.m_nActiveItem));
    const std::vector<CString> variants = GraphVariantNames(s);
    ShowEntries(*m_pDisplayCombo, variants,
                IndexOf(variants, GraphVariantName(s.m_nGraphKind, ShownGraphVariant(s))));
    ApplyKindRule();
}

void CMainFrame::ChooseOnDocument(const std::function<void(CVeltrixDoc&)>& choose)
{
    if (CVeltrixDoc* pDoc = GetVeltrixDocument())
    {
        choose(*pDoc);
        pDoc->NotifyProjectChanged();
    }
}

void CMainFrame::OnSelchangeTypeCombo()
{
    TraceScope trace("CMainFrame::OnSelchangeTypeCombo()");
    if (m_pGraphCombo->currentIndex() < 0 || !GetGraphView())
        return;
    const int nKind = GraphKindOfName(FromQString(m_pGraphCombo->currentText()));
    ChooseOnDocument([nKind](CVeltrixDoc& doc) { doc.ChooseGraphKind(nKind); });
}

void CMainFrame::OnSelchangeAssayCombo()
{
    TraceScope trace("CMainFrame::OnSelchangeAssayCombo()");
    if (m_pGraphCombo->currentIndex() < 0)
        return;
    // The list may leave items out: the entry names the item it stands for.
    const std::vector<GraphItemEntry> items = GraphItems(g_projectSettings, g_correlationSettings);
    const int nIndex = m_pAssayCombo->currentIndex();
    const int nItem = nIndex >= 0 && nIndex < static_cast<int>(items.size()) ? items[nIndex].nItem : nIndex;
    ChooseOnDocument([nItem](CVeltrixDoc& doc) { doc.ChooseGraphItem(nItem); });
}

void CMainFrame::OnSelchangeVarioCombo()
{
    TraceScope trace("CMainFrame::OnSelchangeVarioCombo()");
    if (m_pGraphCombo->currentIndex() < 0)
        return;
    const int nVariant =
        GraphVariantOfName(g_projectSettings.m_nGraphKind, FromQString(m_pDisplayCombo->currentText()));
    ChooseOnDocument([nVariant](CVeltrixDoc& doc) { doc.ChooseGraphVariant(nVariant); });
}
