#include "platform/qt/QtUserInteraction.h"

#include <QApplication>
#include <QMainWindow>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Numbers in files, logs and reports are always written in the "C" locale;
    // QApplication takes the environment's locale on Linux.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName("Veltrix Works Inc.");
    QApplication::setApplicationName("Veltrix+");
    InstallQtUserInteraction();
    QMainWindow mainWindow;
    mainWindow.setWindowTitle("Veltrix+");
    mainWindow.showMaximized();
    return QApplication::exec();
}
