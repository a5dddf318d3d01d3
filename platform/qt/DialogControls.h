#pragma once
// Controls of the dialogs, made with their numeric id as object name ("id1010"),
// so that the dialog's code and the tests find each control by its id, and the
// text of a control read and written as the framework's window text.

#include "platform/core/CString.h"

#include <QString>

#include <functional>
#include <initializer_list>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// The id of a control that no code addresses (a label, a group box).
constexpr int IDC_STATIC = -1;

QString ControlName(int nID);
// The control of that id among the descendants of pRoot; null when there is none.
QWidget* FindControl(const QWidget& root, int nID);

QLineEdit* MakeEdit(QWidget* pParent, int nID);
QLabel* MakeStatic(QWidget* pParent, int nID, const char* pszText);
QPushButton* MakeButton(QWidget* pParent, int nID, const char* pszText);
QCheckBox* MakeCheckBox(QWidget* pParent, int nID, const char* pszText);
// A radio button of the group; the group's id of the button is its control id.
QRadioButton* MakeRadioButton(QWidget* pParent, QButtonGroup& group, int nID, const char* pszText);
QComboBox* MakeComboBox(QWidget* pParent, int nID, bool bEditable = false);
// A drop list holding these entries in order.
QComboBox* MakeComboBox(QWidget* pParent, int nID, std::initializer_list<const char*> entries);
QListWidget* MakeListBox(QWidget* pParent, int nID);
QGroupBox* MakeGroupBox(QWidget* pParent, const char* pszTitle);
// The dialog's OK button (id IDOK, the default, pressing it accepts) and its
// Cancel button (id IDCANCEL, pressing it rejects).
QPushButton* MakeOkButton(QDialog& dialog);
QPushButton* MakeCancelButton(QDialog& dialog);

// The width an edit needs to show the whole text, frame and margins included.
int EditWidthFor(const QLineEdit& edit, const QString& text);
// Widens the edit, never narrows it, so that its text shows whole.
void FitEditToText(QLineEdit& edit);
// Widens each section of the header, never narrows it, to its whole title.
void FitSectionsToTitles(QHeaderView& header);

// Runs onLeft whenever the edit of that id below pRoot loses the focus or Enter
// is pressed in it: the framework's kill-focus notification. While one such
// handler runs, the edits it leaves (a message box takes the focus) notify nothing.
void OnEditLeft(QWidget& root, int nID, std::function<void()> onLeft);

// The window text of an edit, a static, a button, a group box or a combo box's
// edit field; the title of any other window.
void SetControlText(QWidget& control, const CString& strText);
CString GetControlText(const QWidget& control);
