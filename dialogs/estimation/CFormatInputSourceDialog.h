#pragma once
// What the database and workbook import dialogs share: the program's fields,
// the source column of each, read in order or matched by name, the rotation
// box, and an OK that needs a source named. Neither kind of source can be read
// on this platform, which OK tells the user before it closes.

#include "dialogs/estimation/ColumnNameMatching.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class QGridLayout;

class CFormatInputSourceDialog : public CDialog
{
public:
    enum ControlID
    {
        IDC_SOURCE_EDIT = 1008,
        IDC_IN_ORDER = IDC_MATCH_IN_ORDER,
        IDC_BY_NAME = IDC_MATCH_BY_NAME,
        IDC_ROTATE_CHECK = 1143,
        IDC_COLUMN_NAME_EDIT = IDC_MATCH_COLUMN_NAME,
        IDC_FIELD_NAME_COMBO = IDC_MATCH_FIELD_COMBO,
    };

    ~CFormatInputSourceDialog() override;

    void OnSelchangeFieldNameCombo();
    void OnWksInOrder();
    void OnWksByName();
    void OnChangeColumnName();

    // 0 in order, 1 by name, -1 none chosen.
    int m_nReadMethod;
    int m_nField;
    CString m_strColumnName;
    // "Rotate the output coordinates".
    int m_bRotate = 0;
    // Filled by the caller, each with at least one entry: the program's field
    // names and the source column name of each.
    CArray<CString> m_aFieldNames;
    CArray<CString> m_aColumnNames;

protected:
    CFormatInputSourceDialog(UINT nIDTemplate, int nReadMethod, int nField, const char* pszClassName);

    // Adds, from that row, the read method, the field list, the column name
    // and the rotation box, and OK and Cancel beside the layout's rows.
    void AddSharedControls(QGridLayout& layout, int nRow);
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The table, sheet or range that OK needs.
    virtual const CString& SourceName() const = 0;
    // Said when OK is taken: what this platform cannot read.
    virtual CString UnavailableText() const = 0;

private:
    // "CFormatInputAccessDialog::" or "CFormatInputExcelDialog::", for the error trace.
    CString TraceName(const char* pszOperation) const;

    CString m_strClassName;
    ColumnNameMatching m_matching;
};
