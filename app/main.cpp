#include "platform/qt/QtUserInteraction.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Veltrix Works Inc.");
    QApplication::setApplicationName("Veltrix+");
    InstallQtUserInteraction();
    QMainWindow mainWindow;
    mainWindow.setWindowTitle("Veltrix+");
    mainWindow.showMaximized();
    return QApplication::exec();
}
