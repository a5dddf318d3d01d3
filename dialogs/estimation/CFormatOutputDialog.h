#pragma once
// "File Format" of a fixed-column output file: per named field a 1-based start
// column, a width and, for numeric fields, decimals, laid out over a column
// ruler and a pattern of the columns the fields cover. It edits its own copies
// of the layout; the caller copies them in before DoModal and back after it.

#include "dialogs/estimation/OutputLayoutEditor.h"
#include "platform/qt/CDialog.h"

class CFormatOutputDialog : public CDialog, public OutputLayoutEditor
{
public:
    static constexpr UINT IDD = 184;

    explicit CFormatOutputDialog(QWidget* pParentWnd = nullptr);

    void UpdateTextPattern();
    void OnSelectButton();
    void OnKillfocusFileDisplay();
    void OnSelchangeFieldCombo();
    void OnKillfocusPositionEdit();
    void OnKillfocusLengthEdit();
    void OnKillfocusDecimalEdit();

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
