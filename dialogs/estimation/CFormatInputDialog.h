#pragma once
// "File Format" of a fixed-column input file: per named field a 1-based start
// column and a width, read off a preview of the file under two column rulers or
// taken from a selection in it. It edits its own copies of the layout; the
// caller copies them in before DoModal and takes them back after it.

#include "dialogs/estimation/InputLayoutEditor.h"
#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class CFormatInputDialog : public CDialog, public InputLayoutEditor
{
public:
    static constexpr UINT IDD = 183;

    explicit CFormatInputDialog(QWidget* pParentWnd = nullptr);

    void OnSelectButton();
    void OnKillfocusFileDisplay();
    void OnSelchangeFieldCombo();
    void OnKillfocusPositionEdit();
    void OnKillfocusLengthEdit();

    // Set by the caller: the file to preview.
    CString m_strFileName;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
