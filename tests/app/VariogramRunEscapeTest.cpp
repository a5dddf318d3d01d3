#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/Globals.h"
#include "platform/qt/QtUserInteraction.h"
#include "support/PaintCounter.h"
#include "support/TestGlobals.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/VariogramTestProject.h"
#include "support/platform/WorkerThreadsForTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <random>

// 30,000 composites on one thread, with a direction whose lags reach every pair
// from every side: some 4.5e8 pairs that all count, seconds of work during which
// the progress window must go on repainting and Escape must stop the run.
TEST(VariogramRunWindow, LongRunRepaintsItsProgressWindowAndStopsOnEscape)
{
    const WorkerThreadsForTest oneThread(1);
    InstallQtUserInteraction();
    AddTestAssays(g_projectSettings, 1);
    OpenDataLimits(g_projectSettings);
    std::mt19937 generator(20000);
    std::uniform_real_distribution<double> place(0.0, 1000.0);
    std::lognormal_distribution<double> grade(0.0, 0.5);
    for (int i = 0; i < 30000; ++i)
        AddTestComposite(g_compositeSet, "C", place(generator), place(generator), place(generator) / 10.0,
                         {grade(generator)});
    AddTestDirection(g_projectSettings, "D", 20, 30.0, 0.0, 90.0, 100.0);

    // Escape goes once the window has repainted during the run, not after a fixed
    // time: on a loaded machine the window may show late.
    PaintCounter counter;
    bool bEscapeSent = false;
    QDialog* pProgress = nullptr;
    int nPaintsBeforeEscape = 0;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         auto* pModal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                         if (!pProgress && pModal)
                         {
                             pProgress = pModal;
                             pProgress->installEventFilter(&counter);
                         }
                         if (pProgress && !bEscapeSent && counter.m_nPaints >= 3)
                         {
                             nPaintsBeforeEscape = counter.m_nPaints;
                             bEscapeSent = true;
                             QTest::keyClick(pProgress, Qt::Key_Escape);
                         }
                     });
    watch.start();

    g_compositeSet.ScreenCompositesForVariograms();

    ASSERT_NE(pProgress, nullptr) << "no progress window showed";
    ASSERT_TRUE(bEscapeSent) << "the run ended before Escape";
    EXPECT_GE(nPaintsBeforeEscape, 3);
    EXPECT_EQ(g_bCancelRequested, 1);
    // Stopped before its end: fewer pairs counted than the composites make.
    long long nCounted = 0;
    for (const auto& lag : g_projectSettings.m_aDirections[0].m_aNbPairs)
        nCounted += lag[0];
    EXPECT_LT(nCounted, 30000LL * 29999 / 2);
}
