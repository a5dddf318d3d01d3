#include "app/CVeltrixApp.h"
#include "app/WindowedHandlers.h"
#include "platform/qt/QtApplication.h"

#include <clocale>

int main(int argc, char** argv)
{
    QtApplication app(argc, argv);
    // Numbers in files, logs and reports are always written in the "C" locale;
    // QApplication takes the environment's locale on Linux.
    std::setlocale(LC_NUMERIC, "C");
    InstallWindowedHandlers();
    int nResult = 1;
    if (theApp.InitInstance())
        nResult = QApplication::exec();
    theApp.ExitInstance();
    return nResult;
}
