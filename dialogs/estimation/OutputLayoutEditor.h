#pragma once
// The editing of a fixed-column output layout that the output "File Format"
// dialog and the wizard page of that name share: the layout the caller fills
// and reads back, the rulers and the pattern of covered columns, the exchange
// of the controls, and what Select, a change of field and leaving an edit do.

#include "dialogs/estimation/LayoutEditorBase.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CDataExchange;

class OutputLayoutEditor : public LayoutEditorBase
{
public:
    // Puts the names of m_astrFieldNames into the field list, none selected.
    void FillFieldList();

    // Set by the caller and read back after the window.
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

protected:
    struct Rules
    {
        LONG nLowestPosition;
        // A stored position below 0 is shown as 0, or as it is.
        bool bShowNegativeAsZero;
    };

    OutputLayoutEditor(CDataDialog& window, Rules rules) : LayoutEditorBase(window), m_rules(rules) {}
    ~OutputLayoutEditor() = default;

    void ExchangeLayout(CDataExchange* pDX);
    // The rulers and an empty pattern.
    void StartDisplay();
    // Draws the pattern, shows the members, then the list's first field.
    void ShowFirstField();
    // The rulers and the pattern of the stored layout into the display text.
    void ComposeDisplay();
    void ShowSelectedField();
    void StoreShownValues(bool bRedrawPattern);
    void SelectFromDisplay();

private:
    // The index of the field the list shows; -1 when none is selected.
    int SelectedField() const;
    void StoreShownField(int nField);

    Rules m_rules;
};
