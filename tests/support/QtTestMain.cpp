#include "support/TestGlobals.h"

#include <QApplication>

// Widget tests need the application object for the whole run.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrix+");
    return RunTestsResettingGlobals(argc, argv);
}
