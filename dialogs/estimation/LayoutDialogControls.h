#pragma once
// What the input and output column-layout dialogs build alike: the field list
// with its position and length edits and the Select button, the "rotate" box,
// the read-only display in a fixed-pitch face, OK and Cancel.

#include <functional>

class QDialog;
class QPlainTextEdit;
class QWidget;

// The ids both dialogs give their shared controls.
enum LayoutDialogControlID
{
    IDC_LAYOUT_DISPLAY = 1008,
    IDC_LAYOUT_FIELD_COMBO = 1010,
    IDC_LAYOUT_POSITION_EDIT = 1011,
    IDC_LAYOUT_LENGTH_EDIT = 1012,
    IDC_LAYOUT_SELECT_BUTTON = 1013,
    IDC_LAYOUT_ROTATE_CHECK = 1143,
};

struct LayoutDialogHandlers
{
    std::function<void()> onSelect;
    std::function<void()> onFieldChange;
    // Every change of the display's selection or caret.
    std::function<void()> onDisplaySelection;
    // The edit lost the focus, or Enter was pressed in it.
    std::function<void()> onPositionLeft;
    std::function<void()> onLengthLeft;
};

// Builds the shared controls on the dialog, and a "Decimals" edit of that id
// when nDecimalsID is not 0; the display is in the "Courier" face of height 10
// with both scroll bars and no wrapping.
void BuildLayoutDialog(QDialog& dialog, const char* pszRotateText, int nDecimalsID,
                       const LayoutDialogHandlers& handlers);
// Runs onLeft whenever the edit of that id (in a dialog or a page) loses the
// focus or Enter is pressed in it.
void OnEditLeft(QWidget& dialog, int nID, std::function<void()> onLeft);
// The columns, each within its own line (0-based), where the display's
// selection starts and ends; both 0 without a selection.
void GetSelectionColumns(const QPlainTextEdit& display, int& nSelStart, int& nSelEnd);
