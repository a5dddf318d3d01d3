#pragma once
// "File Format" of a delimited text file: its one-character field delimiter
// ("S" standing for a space and "T" for a tab), whether its first line holds
// column titles, and per field either the column in order or the title of the
// column that holds it. The caller fills the two name lists and reads the
// members back after OK.

#include "data/base_classes/FlatFileDialogHandler.h"
#include "dialogs/estimation/ColumnNameMatching.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class CFormatInputCsvDialog : public CDialog
{
public:
    static constexpr UINT IDD = 262;
    enum ControlID
    {
        IDC_PREVIEW = 1008,
        IDC_IN_ORDER = IDC_MATCH_IN_ORDER,
        IDC_BY_NAME = IDC_MATCH_BY_NAME,
        IDC_ROTATE_CHECK = 1143,
        IDC_DELIMITER_EDIT = 1152,
        IDC_HEADER_CHECK = 1153,
        IDC_COLUMN_NAME_EDIT = IDC_MATCH_COLUMN_NAME,
        IDC_FIELD_NAME_COMBO = IDC_MATCH_FIELD_COMBO,
        IDC_NOTE = 1156,
    };

    explicit CFormatInputCsvDialog(QWidget* pParentWnd = nullptr);
    ~CFormatInputCsvDialog() override;

    void OnHeader();
    void OnSelchangeFieldNameCombo();
    void OnChangeColumnName();
    void OnWksInOrder();
    void OnWksByName();

    // Set by the caller: the fields to find and one column title per field.
    CArray<CString> m_astrFieldNames;
    CArray<CString> m_astrColumnNames;

    CString m_strDelimiter;
    int m_bHeader = 0;
    CString m_strPreview;
    CString m_strNote;
    int m_nField = -1;
    CString m_strColumnName;
    // 0 in order, 1 by name, -1 none chosen.
    int m_nMatching = -1;
    int m_bRotate = 0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    ColumnNameMatching m_matching;
};

// The delimiter and the title line of the dialog's answers as the flat-file
// library takes them: "S" a space, "T" a tab, any other character itself, and
// no character the library's comma.
FlatFileChoice DelimitedFileChoice(const CString& strDelimiter, int bHeader);
