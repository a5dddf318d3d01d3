#pragma once
// "File Format" of a fixed-column output file: per named field a 1-based start
// column, a width and, for numeric fields, decimals, laid out over a column
// ruler and a pattern of the columns the fields cover. It edits its own copies
// of the layout; the caller copies them in before DoModal and back after it.

#include "dialogs/estimation/LayoutDialogControls.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class QComboBox;
class QPlainTextEdit;

class CFormatOutputDialog : public CDialog
{
public:
    static constexpr UINT IDD = 184;
    enum ControlID
    {
        IDC_FILE_DISPLAY = IDC_LAYOUT_DISPLAY,
        IDC_FIELD_COMBO = IDC_LAYOUT_FIELD_COMBO,
        IDC_POSITION_EDIT = IDC_LAYOUT_POSITION_EDIT,
        IDC_LENGTH_EDIT = IDC_LAYOUT_LENGTH_EDIT,
        IDC_SELECT_BUTTON = IDC_LAYOUT_SELECT_BUTTON,
        IDC_DECIMAL_EDIT = 1118,
        IDC_ROTATE_CHECK = IDC_LAYOUT_ROTATE_CHECK,
    };

    explicit CFormatOutputDialog(QWidget* pParentWnd = nullptr);

    void UpdateTextPattern();
    void OnSelectButton();
    void OnKillfocusFileDisplay();
    void OnSelchangeFieldCombo();
    void OnKillfocusPositionEdit();
    void OnKillfocusLengthEdit();
    void OnKillfocusDecimalEdit();

    // Set by the caller and read back after the dialog.
    CArray<CString> m_astrFieldNames;
    CArray<LONG, LONG> m_anPositions;
    CArray<LONG, LONG> m_anLengths;
    CArray<LONG, LONG> m_anDecimals;
    int m_bShowRotate = 0;
    // "Rotate the output coordinates".
    int m_bRotate = 0;

    LONG m_nPosition = 1;
    LONG m_nLength = 0;
    LONG m_nDecimals = 0;
    CString m_strDisplay;
    CString m_strTensRuler;
    CString m_strUnitsRuler;
    CString m_strPattern;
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
