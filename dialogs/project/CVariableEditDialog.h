#pragma once
// Options > Edit Variables: the project's variables (assays) with their default
// and missing values, renamed, added and removed in a working list that the
// command applies to the project after OK. Removed variables stay in the list,
// marked, until then.

#include "data/AssayEditList.h"
#include "platform/qt/CDialog.h"

class QPushButton;
class QTableWidget;

class CVariableEditDialog : public CDialog, public AssayEditList
{
public:
    static constexpr UINT IDD = 255;
    enum ControlID
    {
        IDC_ADD_BUTTON = 1007,
        IDC_EDIT_BUTTON = 1014,
        IDC_REMOVE_BUTTON = 1043,
        IDC_VARIABLE_LIST = 1336,
    };

    explicit CVariableEditDialog(QWidget* pParentWnd = nullptr);

    void OnAddButton();
    void OnEditButton();
    void OnRemoveButton();
    void OnDblclkVariableList();

    QPushButton* m_wndRemoveButton = nullptr;
    QPushButton* m_wndEditButton = nullptr;
    QTableWidget* m_wndList = nullptr;
    // Set by any addition, edit or removal.
    int m_bChanged = 0;

protected:
    void CreateControls() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Rebuilds every row from the list.
    void UpdateListCtrl();
    void SetRow(int nRow);
    // The selected row; -1 for none.
    int SelectedEntry() const;
    // The names of the entries still in the list, but nExcept's.
    CArray<CString, const CString&> OtherNames(INT_PTR nExcept) const;
};
