#pragma once
// What the delimited-file, database and workbook import dialogs share: a list
// of the program's fields, the column name that holds the field shown, and
// whether the columns are read in order or matched by name. The column-name
// edit is used only when matching by name; emptying it keeps the name stored.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"

#include <functional>

class CDataDialog;
class QGridLayout;
class QWidget;

enum ColumnMatchingControlID
{
    IDC_MATCH_IN_ORDER = 1009,
    IDC_MATCH_BY_NAME = 1012,
    IDC_MATCH_COLUMN_NAME = 1154,
    IDC_MATCH_FIELD_COMBO = 1155,
};

struct ColumnMatchingHandlers
{
    std::function<void()> onFieldChange;
    std::function<void()> onColumnNameChange;
    std::function<void()> onInOrder;
    std::function<void()> onByName;
};

// Adds, from row nRow of the layout, the "Field name" list, the "Column name"
// edit (disabled) and the radios "In order" and "By name" in a box of that title.
void AddColumnMatchingControls(QWidget& window, QGridLayout& layout, int nRow, const char* pszMethodTitle,
                               const ColumnMatchingHandlers& handlers);

// The column name stored for a field; empty for an index outside the list.
CString StoredColumnName(const CArray<CString>& astrColumnNames, int nField);
// Stores a typed name for the field; an empty name, or an index outside the
// list, leaves the names as they were. True when stored.
bool StoreColumnName(CArray<CString>& astrColumnNames, int nField, const CString& strName);

// The members of one dialog that the shared controls exchange.
class ColumnNameMatching
{
public:
    ColumnNameMatching(CDataDialog& window, const CArray<CString>& astrFieldNames,
                       CArray<CString>& astrColumnNames, int& nField, CString& strColumnName);

    // Puts the field names into the list and takes field 0 with its column name.
    void FillFieldList();
    // Reads the controls and shows the column name of the field chosen.
    void ShowSelectedField();
    // Reads the controls and keeps a typed column name for the field shown.
    void TakeColumnName();
    void EnableColumnName(bool bEnable);

private:
    CDataDialog& m_window;
    const CArray<CString>& m_astrFieldNames;
    CArray<CString>& m_astrColumnNames;
    int& m_nField;
    CString& m_strColumnName;
};
