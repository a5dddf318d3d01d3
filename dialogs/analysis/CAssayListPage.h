#pragma once
// What the "Assays" pages of the histogram and scattergram sheets share: a
// combo and a report list of the project copy's assays, and the edits of the
// one assay shown. Each change of assay first writes the edits into the assay
// shown so far; every activation starts on the first assay.

#include "platform/core/CString.h"
#include "platform/qt/CPropertyPage.h"

#include <vector>

class AssayInfo;
class ProjectSettings;
class QComboBox;
class QGridLayout;
class QTreeWidget;

class CAssayListPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_MAX_EDIT = 1011,
        IDC_MIN_EDIT = 1012,
        IDC_ASSAY_COMBO = 1116,
        IDC_ASSAY_LIST = 1119,
    };

    // Binds the page to the project copy of its sheet and adds it there.
    void AddTo(CPropertySheet& sheet, ProjectSettings& settings);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // Writes the edits into the assay shown; FALSE when a value was refused.
    BOOL UpdateParentSettings();
    void UpdateListCtrl();
    void OnSelchangeAssayCombo();
    void OnClickAssayList();

    int m_nAssay = -1;

protected:
    CAssayListPage(UINT nIDTemplate, std::vector<const char*> columns, int nColumnWidth);

    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The page's own controls, added to the grid from row nRow on.
    virtual void AddFieldControls(QGridLayout& grid, int nRow) = 0;
    virtual void ExchangeFields(CDataExchange* pDX) = 0;
    virtual void LoadFields(const AssayInfo& assay) = 0;
    virtual void StoreFields(AssayInfo& assay) const = 0;
    // The list row's texts after the name.
    virtual std::vector<CString> RowTexts(const AssayInfo& assay) const = 0;
    // Runs once an assay's values are shown.
    virtual void OnAssayShown() {}

    int AssayCount() const;
    AssayInfo& Assay(int nAssay) const;

private:
    // Loads and shows the assay that the combo names, after the edits were kept.
    void ShowAssay(int nAssay);

    std::vector<const char*> m_columns;
    int m_nColumnWidth;
    ProjectSettings* m_pSettings = nullptr;
    QComboBox* m_wndAssayCombo = nullptr;
    QTreeWidget* m_wndAssayList = nullptr;
};
