// Starts the program as `veltrix [project]` starts it, on the X server of the
// display (Xvfb under tools/screenshot.sh), and saves a picture of the screen
// once the main window shows.
// Usage: veltrix_screenshot <picture.png> [project.vtd]
#include "app/CVeltrixApp.h"
#include "app/WindowedHandlers.h"
#include "platform/qt/QtApplication.h"

#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <clocale>
#include <cstdio>

namespace
{
// Long enough for the window to be mapped and painted.
constexpr int kSettleMilliseconds = 1500;
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <picture.png> [project.vtd]\n", argv[0]);
        return 2;
    }
    QtApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallWindowedHandlers();
    QStringList arguments{QStringLiteral("veltrix")};
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    theApp.SetCommandLine(arguments);
    if (!theApp.InitInstance())
    {
        theApp.ExitInstance();
        return 1;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    int nResult = 0;
    QTimer::singleShot(kSettleMilliseconds,
                       [&]
                       {
                           if (!QGuiApplication::primaryScreen()->grabWindow(0).save(picture))
                               nResult = 1;
                           QApplication::quit();
                       });
    QApplication::exec();
    theApp.ExitInstance();
    return nResult;
}
