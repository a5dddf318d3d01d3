#pragma once
// "Import  Data from Excel workbooks": the worksheet, named range or cell range
// to import and how its columns map onto the program's fields.

#include "dialogs/estimation/CFormatInputSourceDialog.h"

class CFormatInputExcelDialog : public CFormatInputSourceDialog
{
public:
    static constexpr UINT IDD = 195;
    enum SourceControlID
    {
        IDC_WORKSHEET_RADIO = 1005,
        IDC_NAMED_RANGE_RADIO = 1006,
        IDC_CELL_RANGE_RADIO = 1007,
    };

    CFormatInputExcelDialog();

    // 0 worksheet name, 1 named range, 2 cell range.
    int m_nSourceKind = 0;
    CString m_strSource;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CString& SourceName() const override { return m_strSource; }
    CString UnavailableText() const override;
};
