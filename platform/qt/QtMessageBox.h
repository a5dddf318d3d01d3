#pragma once
// The framework's message box shown as a QMessageBox, and the mapping between
// the framework's button and icon codes and Qt's.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <QMessageBox>

QMessageBox::StandardButtons StandardButtonsForType(UINT nType);
QMessageBox::Icon IconForType(UINT nType);
QMessageBox::StandardButton StandardButtonForAnswer(int nAnswer);
// The answer of a pressed button; a box closed without one answers as Escape would.
int AnswerForStandardButton(QMessageBox::StandardButton button, UINT nType);

// Modal over the active window, titled with the application's name.
int RunQtMessageBox(const CString& strText, UINT nType);
