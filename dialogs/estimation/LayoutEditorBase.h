#pragma once
// What the input and output layout editors hold alike: the window whose
// controls they exchange, its field list and display, and the columns of the
// last selection made in the display.

#include "dialogs/estimation/LayoutDialogControls.h"

class CDataDialog;
class QComboBox;
class QPlainTextEdit;

class LayoutEditorBase
{
public:
    enum ControlID
    {
        IDC_FILE_DISPLAY = IDC_LAYOUT_DISPLAY,
        IDC_FIELD_COMBO = IDC_LAYOUT_FIELD_COMBO,
        IDC_POSITION_EDIT = IDC_LAYOUT_POSITION_EDIT,
        IDC_LENGTH_EDIT = IDC_LAYOUT_LENGTH_EDIT,
        IDC_SELECT_BUTTON = IDC_LAYOUT_SELECT_BUTTON,
        // Output layouts only.
        IDC_DECIMAL_EDIT = 1118,
        IDC_ROTATE_CHECK = IDC_LAYOUT_ROTATE_CHECK,
    };

    LayoutEditorBase(const LayoutEditorBase&) = delete;
    LayoutEditorBase& operator=(const LayoutEditorBase&) = delete;

    // Each counted from the start of its own line, 0-based.
    int m_nSelStart = 0;
    int m_nSelEnd = 0;

protected:
    explicit LayoutEditorBase(CDataDialog& window) : m_window(window) {}
    ~LayoutEditorBase() = default;

    // Once the window's controls are built.
    void FindLayoutControls();
    void TakeDisplaySelection();
    // The list's current index, -1 for none.
    int CurrentField() const;

    CDataDialog& m_window;
    QComboBox* m_pFieldCombo = nullptr;
    QPlainTextEdit* m_pDisplay = nullptr;
};
