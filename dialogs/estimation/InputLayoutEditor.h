#pragma once
// The editing of a fixed-column input layout that the input "File Format"
// dialog and the wizard page of that name share: the layout the caller fills
// and reads back, the exchange of the controls, and what Select, a change of
// field and leaving an edit do. Each window builds the controls, keeps its own
// handlers and decides where the preview text comes from.

#include "dialogs/estimation/LayoutEditorBase.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CDataExchange;

class InputLayoutEditor : public LayoutEditorBase
{
public:
    // Set by the caller.
    CArray<CString> m_astrFieldNames;
    CArray<LONG, LONG> m_anPositions;
    CArray<LONG, LONG> m_anLengths;
    // 1 shows "Rotate the input coordinates", 0 hides it.
    int m_bShowRotate = 0;
    // Read by the caller: the state of that box.
    int m_bRotate = 0;

    CString m_strPreview;
    LONG m_nPosition = 0;
    LONG m_nLength = 0;
    int m_nField = 0;

protected:
    explicit InputLayoutEditor(CDataDialog& window) : LayoutEditorBase(window) {}
    ~InputLayoutEditor() = default;

    void ExchangeLayout(CDataExchange* pDX);
    // Fills the field list anew and shows field 0.
    void ShowFieldList();
    void ShowRotateCheck();
    void SelectFromDisplay();
    void ShowSelectedField();
    void StoreShownValues();
    // False once the user was told of the first field that needs a width and has none.
    bool RequiredFieldsHaveLength();

private:
    // The index of the field the list shows; -1 when none is selected.
    int SelectedField() const;
    void StoreShownField(int nField);
};
