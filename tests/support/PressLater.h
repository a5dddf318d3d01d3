#pragma once
// Presses a dialog's button from the event loop rather than at once: a press
// whose handler opens a modal window must let a ModalDriver step end first, so
// that the driver's next step can act in that window.

#include "platform/qt/DialogControls.h"

#include <QPushButton>
#include <QTimer>

inline void PressLater(QWidget& window, int nID)
{
    QTimer::singleShot(0, &window,
                       [&window, nID] { qobject_cast<QPushButton*>(FindControl(window, nID))->click(); });
}
