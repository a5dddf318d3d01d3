#pragma once
// The project's stored experimental variograms: lists them, deletes one at
// once, or puts one back into the current directions.

#include "platform/qt/CDialog.h"

class QTableWidget;

class CRestoreExperimentalVariogramDialog : public CDialog
{
public:
    static constexpr UINT IDD = 169;
    enum ControlID
    {
        IDC_RESTORE_BUTTON = 1095,
        IDC_DELETE_BUTTON = 1096,
        IDC_DIRECTION_LIST = 1109,
    };

    explicit CRestoreExperimentalVariogramDialog(QWidget* pParentWnd = nullptr);
    ~CRestoreExperimentalVariogramDialog() override;

    void OnRestoreButton();
    void OnDeleteButton();

protected:
    void CreateControls() override;
    BOOL OnInitDialog() override;

private:
    void FillList();
    // The selected row; -1 when none is.
    int SelectedRow() const;

    QTableWidget* m_pList = nullptr;
};
