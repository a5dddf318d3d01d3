#pragma once
// A dialog's or wizard's controls as its user reaches them: found by their id,
// pressed, typed into and left.

#include "platform/qt/DialogControls.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>
#include <string>

template <class Control> Control& ControlOf(const QWidget& window, int nID)
{
    auto* pControl = qobject_cast<Control*>(FindControl(window, nID));
    if (!pControl)
        throw std::logic_error("the window shows no such control " + std::to_string(nID));
    return *pControl;
}

inline void PressControl(const QWidget& window, int nID)
{
    ControlOf<QAbstractButton>(window, nID).click();
}

// Types into an edit and leaves it, as the user tabbing on does.
inline void TypeAndLeave(const QWidget& window, int nID, const char* pszText)
{
    QLineEdit& edit = ControlOf<QLineEdit>(window, nID);
    edit.setText(QString::fromUtf8(pszText));
    emit edit.editingFinished();
}
