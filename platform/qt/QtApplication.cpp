#include "platform/qt/QtApplication.h"

#include "platform/core/UserAction.h"

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtApplication::notify(QObject* pReceiver, QEvent* pEvent)
{
    bool bHandled = false;
    RunUserAction("QtApplication::notify(QObject* pReceiver, QEvent* pEvent)", "",
                  [&] { bHandled = QApplication::notify(pReceiver, pEvent); });
    return bHandled;
}
