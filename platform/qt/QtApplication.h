#pragma once
// The program's QApplication. Its notify is the last catch of the event loop:
// an exception that no command handler ended is recorded on the error trace and
// the error report is written, so that no exception crosses Qt's event loop.

#include <QApplication>

class QtApplication : public QApplication
{
    Q_OBJECT

public:
    QtApplication(int& argc, char** argv);

    bool notify(QObject* pReceiver, QEvent* pEvent) override;
};
