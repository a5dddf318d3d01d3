#pragma once
// The wizard page "File Format" of a fixed-column output layout: the output
// "File Format" dialog's editing on a page. Its owner puts the field names
// into the list (FillFieldList) before the page is first shown; the page does
// not fill it, and a position of 0 is allowed here.

#include "dialogs/estimation/OutputLayoutEditor.h"
#include "platform/qt/CPropertyPage.h"

class CAsciiFormatPage : public CPropertyPage, public OutputLayoutEditor
{
public:
    static constexpr UINT IDD = 142;

    CAsciiFormatPage();

    void UpdateTextPattern();
    void OnSelectButton();
    void OnKillfocusFileDisplay();
    void OnSelchangeFieldCombo();
    void OnKillfocusPositionEdit();
    void OnKillfocusLengthEdit();
    void OnKillfocusDecimalEdit();

    BOOL OnSetActive() override;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
