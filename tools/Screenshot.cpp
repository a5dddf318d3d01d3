// Starts the program as `veltrix [project]` starts it, on the X server of the
// display (Xvfb under tools/screenshot.sh), and saves a picture of the screen
// once the main window shows.
// Usage: veltrix_screenshot <picture.png> [project.vtd]
// With VELTRIX_GRAPH set to variogram, histogram, cumulative or scattergram,
// the view tool bar shows that graph of the first item, with the graph tool
// bar shown beside it; histogram-log and cumulative-log show the histogram
// graphs in their logarithmic display.
#include "app/CMainFrame.h"
#include "app/CVeltrixApp.h"
#include "app/CVeltrixDoc.h"
#include "app/WindowedHandlers.h"
#include "data/ProjectSettings.h"
#include "platform/qt/CFrameWnd.h"
#include "platform/qt/QtApplication.h"

#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <clocale>
#include <cstdio>

namespace
{
// Long enough for the window to be mapped and painted.
constexpr int kSettleMilliseconds = 1500;

// The graph of VELTRIX_GRAPH, chosen as the graph-kind combo would choose it.
void ChooseGraph()
{
    QString graph = qEnvironmentVariable("VELTRIX_GRAPH");
    ProjectSettings& settings = g_projectSettings;
    if (graph == QStringLiteral("variogram"))
        settings.m_nGraphKind = 0;
    else if (graph.startsWith(QStringLiteral("histogram")) || graph.startsWith(QStringLiteral("cumulative")))
    {
        const bool bLogarithmic = graph.endsWith(QStringLiteral("-log"));
        if (bLogarithmic)
            graph.chop(4);
        if (graph != QStringLiteral("histogram") && graph != QStringLiteral("cumulative"))
            return;
        settings.m_nGraphKind = 1;
        settings.m_nLastHistogram = graph == QStringLiteral("cumulative") ? 1 : 0;
        settings.m_nLastHistogramScale = bLogarithmic ? 1 : 0;
    }
    else if (graph == QStringLiteral("scattergram"))
        settings.m_nGraphKind = 2;
    else
        return;
    settings.m_bRefillGraphTypeCombo = 1;
}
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
    ChooseGraph();
    if (auto* pDoc = dynamic_cast<CVeltrixDoc*>(theApp.m_pMainWnd->GetActiveDocument()))
        pDoc->EndProjectChange();
    if (qEnvironmentVariableIsSet("VELTRIX_GRAPH"))
        if (auto* pFrame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
            pFrame && !pFrame->m_pGraphToolBar->isVisible())
            pFrame->OnViewGraphToolbar();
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
