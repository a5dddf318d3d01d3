#pragma once
// The export column chooser: the fields not exported on the left, sorted; the
// exported ones on the right in their export order, moved up and down there.
// The caller points it at the field names and, optionally, an order array of
// the same count, which OK overwrites with the export order.

#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

#include <vector>

class QListWidget;
class QPushButton;

class CColumnsSelector : public CDialog
{
public:
    static constexpr UINT IDD = 194;
    enum ControlID
    {
        IDC_SOURCE_LIST = 1002,
        IDC_BUTTON_IN = 1003,
        IDC_BUTTON_OUT = 1004,
        IDC_DEST_LIST = 1005,
        IDC_BUTTON_UP = 1006,
        IDC_BUTTON_DOWN = 1007,
    };

    explicit CColumnsSelector(QWidget* pParentWnd = nullptr);

    void OnSelchangeSource();
    void OnSelchangeDest();
    void OnButtonIn();
    void OnButtonOut();
    void OnButtonUp();
    void OnButtonDown();

    CString m_strTitle;
    int m_nCount = 0;
    // m_nCount names, in field order; not owned.
    const CString* m_pNames = nullptr;
    // Null, or m_nCount entries: in, the indices of the exported fields (-1
    // meaning none); out, the export order followed by -1 entries. Not owned.
    int* m_pOrder = nullptr;

protected:
    void CreateControls() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelchange(QListWidget& list, QPushButton& button);
    void SwapTo(QListWidget& source, QListWidget& dest);
    void ValidUpDown();
    void MoveDestRow(int nStep);

    QListWidget* m_pSource = nullptr;
    QListWidget* m_pDest = nullptr;
    QPushButton* m_pIn = nullptr;
    QPushButton* m_pOut = nullptr;
    QPushButton* m_pUp = nullptr;
    QPushButton* m_pDown = nullptr;
};

// Whether a field is among the order's entries.
bool IsExportedField(const int* pOrder, int nCount, int nField);
// The order array of the exported rows: for each row the index of the last
// field of that name, then -1 up to nCount entries.
void ExportOrderOfRows(const CString* pNames, int nCount, const std::vector<CString>& astrRows, int* pOrder);
