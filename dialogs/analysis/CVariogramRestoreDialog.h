#pragma once
// The project's library of named variogram models: lists each model with its
// formula, deletes models at once, and returns the entry to load or the entry
// and name to save under. The caller loads or saves with what it returns.

#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

#include <vector>

class QTableWidget;

class CVariogramRestoreDialog : public CDialog
{
public:
    static constexpr UINT IDD = 152;
    enum ControlID
    {
        IDC_DELETE = 3,
        IDC_VARIOGRAM_LIST = 1096,
        IDC_LOADSAVE = 1142,
    };

    CVariogramRestoreDialog();

    void OnLoadsave();
    void OnDelete();

    int m_bSaveMode = 0;  // 1 save, anything else load
    int m_nSelected = -1; // the chosen library entry; -1 none (a new entry in save mode)
    CString m_strName;    // the name to save under

protected:
    void CreateControls() override;
    BOOL OnInitDialog() override;

private:
    void FillListctrl();
    // The selected rows, in list order.
    std::vector<int> SelectedRows() const;
    // Asks for the name to save under; false when the entry was cancelled.
    bool AskSaveName(int nSelected);

    QTableWidget* m_pList = nullptr;
};
