#pragma once
// "File Format" of a fixed-column input file: per named field a 1-based start
// column and a width, read off a preview of the file under two column rulers or
// taken from a selection in it. It edits its own copies of the layout; the
// caller copies them in before DoModal and takes them back after it.

#include "dialogs/estimation/LayoutDialogControls.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class QComboBox;
class QPlainTextEdit;

class CFormatInputDialog : public CDialog
{
public:
    static constexpr UINT IDD = 183;
    enum ControlID
    {
        IDC_FILE_DISPLAY = IDC_LAYOUT_DISPLAY,
        IDC_FIELD_COMBO = IDC_LAYOUT_FIELD_COMBO,
        IDC_POSITION_EDIT = IDC_LAYOUT_POSITION_EDIT,
        IDC_LENGTH_EDIT = IDC_LAYOUT_LENGTH_EDIT,
        IDC_SELECT_BUTTON = IDC_LAYOUT_SELECT_BUTTON,
        IDC_ROTATE_CHECK = IDC_LAYOUT_ROTATE_CHECK,
    };

    explicit CFormatInputDialog(QWidget* pParentWnd = nullptr);

    void OnSelectButton();
    void OnKillfocusFileDisplay();
    void OnSelchangeFieldCombo();
    void OnKillfocusPositionEdit();
    void OnKillfocusLengthEdit();

    // Set by the caller.
    CString m_strFileName;
    CArray<CString> m_astrFieldNames;
    CArray<LONG, LONG> m_anPositions;
    CArray<LONG, LONG> m_anLengths;
    int m_bShowRotate = 0;
    // Read by the caller: "Rotate the input coordinates".
    int m_bRotate = 0;

    CString m_strPreview;
    LONG m_nPosition = 0;
    LONG m_nLength = 0;
    int m_nField = 0;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The index of the field the list shows; -1 when none is selected.
    int SelectedField() const;
    void StoreShownField(int nField);

    QComboBox* m_pFieldCombo = nullptr;
    QPlainTextEdit* m_pDisplay = nullptr;
};
