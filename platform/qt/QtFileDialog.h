#pragma once
// The framework's file dialog shown as a QFileDialog.

#include "platform/core/UserInteraction.h"

#include <QStringList>

class QFileDialog;

// Qt takes a filter's patterns from the parentheses of its text, separated by
// blanks: "Data (*.dat; *.cmp)" with "*.dat; *.cmp" becomes "Data (*.dat *.cmp)".
// "*.*" becomes "*", since names without a dot are files too.
QStringList QtNameFilters(const CString& strFilter);

void ConfigureQtFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Modal over the active window; true with the chosen path.
bool RunQtFileDialog(const FileDialogRequest& request, CString& strPath);
