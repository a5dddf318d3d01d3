#pragma once
// The framework's dialog data exchange: each dialog lists its bindings in its
// DoDataExchange, in a fixed order, and one call fills every control from its
// member or reads every control into its member. Reading stores a number
// first and checks its range after (DDX_ then DDV_ on the same control); the
// first value refused stops the exchange with the framework's standard message,
// the focus goes to that control and the dialog stays open. Disabled controls
// are exchanged like the others. Filling a control emits none of its signals,
// so that no handler takes the filling for an edit by the user.

#include "platform/core/CString.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Types.h"

class QWidget;

// Thrown by a refused exchange once the user was told; the exchange catches it.
class CUserException : public CException
{
public:
    CUserException() : CException("User exception") {}
};

class CDataExchange
{
public:
    // The exchange over the controls below pDlgWnd: TRUE reads and validates them.
    CDataExchange(QWidget& dlgWnd, BOOL bSaveAndValidate);

    // The control of the id, which becomes the one a refusal focuses; a binding
    // to a control the dialog lacks throws std::logic_error.
    QWidget& PrepareCtrl(int nIDC);
    // The same for an edit, whose text is selected when it is refused.
    QWidget& PrepareEditCtrl(int nIDC);
    // After the user was told: focus the last prepared control and end the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    QWidget* m_pDlgWnd;
    QWidget* m_pLastControl = nullptr;
    bool m_bEditLastControl = false;
};

// Numbers are written with the framework's precision (int "%d", double "%.15g")
// and read in the "C" locale, blanks around them allowed.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked button of the radio group whose first button is nIDC
// (its buttons in the order of their ids), -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Combo box and list box selections: the index (-1 none), or the text; filling
// by text selects the first entry that starts with it, case ignored (the
// Exact form: the entry equal to it).
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);

// The framework's message for an integer outside minVal to maxVal.
CString IntegerRangePrompt(int minVal, int maxVal);

// Checks on the value that the preceding DDX_ of the same control read.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
inline void DDV_MinMaxLong(CDataExchange* pDX, LONG value, LONG minVal, LONG maxVal)
{
    DDV_MinMaxInt(pDX, value, minVal, maxVal);
}
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
// Also limits the edit to that many characters when the controls are filled.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
