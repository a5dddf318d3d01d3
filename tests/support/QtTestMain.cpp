#include "support/TestGlobals.h"

#include <QApplication>

// Widget tests need the application object for the whole run; they run on the
// offscreen platform unless another one is asked for.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrix+");
    return RunTestsResettingGlobals(argc, argv);
}
