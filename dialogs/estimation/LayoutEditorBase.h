#pragma once
// What the input and output layout editors hold alike: the window whose
// controls they exchange, its field list and display, and the columns of the
// last selection made in the display.

class CDataDialog;
class QComboBox;
class QPlainTextEdit;

class LayoutEditorBase
{
public:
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
