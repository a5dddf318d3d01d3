#include "platform/qt/QtApplication.h"
#include "support/TestGlobals.h"

#include <QTemporaryDir>

// Widget tests need the program's application object for the whole run; they
// run on the offscreen platform unless another one is asked for, and keep
// their settings store in a folder of their own.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settingsHome;
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toUtf8());
    QtApplication app(argc, argv);
    QApplication::setApplicationName("Veltrix+");
    return RunTestsResettingGlobals(argc, argv);
}
