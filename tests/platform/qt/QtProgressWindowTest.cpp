#include "platform/qt/QtProgressWindow.h"
#include "platform/core/CProgressBar.h"
#include "platform/core/CProgressTextDlg.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/Globals.h"
#include "platform/core/UserInteraction.h"
#include "platform/qt/QtUserInteraction.h"
#include "support/PaintCounter.h"

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace
{
QDialog* FindProgressDialog(const char* pszName)
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (pWidget->objectName() == pszName)
            return qobject_cast<QDialog*>(pWidget);
    return nullptr;
}
} // namespace

TEST(QtProgressWindow, PlainBarShowsTitleBarAndTextAndIsModal)
{
    InstallQtUserInteraction();
    CProgressBar bar;
    bar.ShowWindow(SW_SHOW);
    bar.SetWindowText("Calculating Histograms");
    bar.m_ctlProgress.SetRange(0, 4);
    bar.m_ctlProgress.SetStep(1);
    bar.m_ctlProgress.StepIt();
    bar.m_strText = "Sorting";
    bar.UpdateData(FALSE);
    // What the window shows once the run next pumps its events.
    PumpPendingEvents(true);

    QDialog* pDialog = FindProgressDialog("id144");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_EQ(pDialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(pDialog->windowTitle(), "Calculating Histograms");
    auto* pBar = pDialog->findChild<QProgressBar*>("id1040");
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->maximum(), 4);
    EXPECT_EQ(pBar->value(), 1);
    EXPECT_EQ(pDialog->findChild<QLabel*>("id1041")->text(), "Sorting");

    bar.DestroyWindow();
    EXPECT_EQ(FindProgressDialog("id144"), nullptr);
}

TEST(QtProgressWindow, EscapeSetsTheCancelRequestAndNeitherEscapeNorCloseEndsTheWindow)
{
    InstallQtUserInteraction();
    CProgressTextDlg progress;
    progress.ShowWindow(SW_SHOW);
    QDialog* pDialog = FindProgressDialog("id145");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->findChild<QLabel*>("id1150"), nullptr);

    QTest::keyClick(pDialog, Qt::Key_Escape);
    EXPECT_EQ(g_bCancelRequested, 1);
    EXPECT_FALSE(pDialog->close());
    EXPECT_TRUE(pDialog->isVisible());
}

TEST(QtProgressWindow, ThreadedBarRefreshesItselfAndEscapeCancels)
{
    InstallQtUserInteraction();
    CThreadedProgressBar progress;
    ASSERT_TRUE(progress.Start());
    progress.SetText("Simulation 1/2 - computing");
    progress.SetPercent(37);
    QDialog* pDialog = FindProgressDialog("id144");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([pDialog] { return pDialog->windowTitle() == "Simulation 1/2 - computing (37%)"; }));
    EXPECT_EQ(pDialog->findChild<QLabel*>("id1041")->text(), "37% completed.");
    EXPECT_EQ(pDialog->findChild<QProgressBar*>("id1040")->value(), 37);

    QTest::keyClick(pDialog, Qt::Key_Escape);
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_EQ(g_bCancelRequested, 0);
    progress.Finish();
    EXPECT_EQ(FindProgressDialog("id144"), nullptr);
}

namespace
{
// The texts a label showed on the screen, one per paint.
class PaintedTexts : public QObject
{
public:
    explicit PaintedTexts(QLabel& label) : m_label(label) { label.installEventFilter(this); }

    QStringList m_astrTexts;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched == &m_label && pEvent->type() == QEvent::Paint)
            m_astrTexts << m_label.text();
        return false;
    }

private:
    QLabel& m_label;
};
} // namespace

TEST(QtProgressWindow, ThreadedBarPaintsTheTitlesPercentageInItsText)
{
    InstallQtUserInteraction();
    CThreadedProgressBar progress;
    ASSERT_TRUE(progress.Start());
    QDialog* pDialog = FindProgressDialog("id144");
    ASSERT_NE(pDialog, nullptr);
    auto* pText = pDialog->findChild<QLabel*>("id1041");
    PaintedTexts painted(*pText);
    progress.SetText("Simulation 1/1 - computing");
    for (const LONG nPercent : {21, 36, 80})
    {
        progress.SetPercent(nPercent);
        const QString strTitle = QStringLiteral("Simulation 1/1 - computing (%1%)").arg(nPercent);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pDialog->windowTitle() == strTitle; }));
        // What is on the screen when the new title is, without another pump.
        ASSERT_FALSE(painted.m_astrTexts.isEmpty());
        EXPECT_EQ(painted.m_astrTexts.last(), QStringLiteral("%1% completed.").arg(nPercent));
    }
}

TEST(QtProgressWindow, CancelButtonDoesWhatEscapeDoesInEveryWindow)
{
    InstallQtUserInteraction();
    {
        CProgressBar bar(ProgressCancel::Offered);
        bar.ShowWindow(SW_SHOW);
        QDialog* pDialog = FindProgressDialog("id144");
        ASSERT_NE(pDialog, nullptr);
        auto* pCancel = pDialog->findChild<QPushButton*>("id2");
        ASSERT_NE(pCancel, nullptr);
        EXPECT_EQ(pCancel->text(), "Cancel");
        QTest::mouseClick(pCancel, Qt::LeftButton);
        EXPECT_EQ(g_bCancelRequested, 1);
        EXPECT_TRUE(TakeEscapeKey());
        EXPECT_TRUE(pDialog->isVisible());
    }
    g_bCancelRequested = 0;
    {
        CProgressTextDlg text(ProgressCancel::Offered);
        text.ShowWindow(SW_SHOW);
        QDialog* pDialog = FindProgressDialog("id145");
        ASSERT_NE(pDialog, nullptr);
        QTest::mouseClick(pDialog->findChild<QPushButton*>("id2"), Qt::LeftButton);
        EXPECT_EQ(g_bCancelRequested, 1);
        EXPECT_TRUE(pDialog->isVisible());
    }
    g_bCancelRequested = 0;
    CThreadedProgressBar threaded;
    ASSERT_TRUE(threaded.Start());
    QDialog* pDialog = FindProgressDialog("id144");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_FALSE(threaded.IsCancelled());
    QTest::mouseClick(pDialog->findChild<QPushButton*>("id2"), Qt::LeftButton);
    EXPECT_TRUE(threaded.IsCancelled());
    EXPECT_EQ(g_bCancelRequested, 0);
    EXPECT_TRUE(pDialog->isVisible());
}

TEST(QtProgressWindow, AWindowWhoseRunCannotStopHasNoCancelButtonButStillTakesEscape)
{
    InstallQtUserInteraction();
    {
        CProgressBar bar;
        bar.ShowWindow(SW_SHOW);
        QDialog* pDialog = FindProgressDialog("id144");
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->findChild<QPushButton*>("id2"), nullptr);
        QTest::keyClick(pDialog, Qt::Key_Escape);
        EXPECT_EQ(g_bCancelRequested, 1);
    }
    g_bCancelRequested = 0;
    CProgressTextDlg text;
    text.ShowWindow(SW_SHOW);
    QDialog* pDialog = FindProgressDialog("id145");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->findChild<QPushButton*>("id2"), nullptr);
    EXPECT_EQ(pDialog->findChild<QLabel*>("id1150")->text(), "");
}

namespace
{
// The Qt interaction, counting the pumps the run makes.
class CountedPumps : public QtUserInteraction
{
public:
    explicit CountedPumps(int& nPumps) : m_nPumps(nPumps) {}
    void PumpEvents() override
    {
        ++m_nPumps;
        QtUserInteraction::PumpEvents();
    }

private:
    int& m_nPumps;
};
} // namespace

// A run that steps its bar a million times, as the scattergram run steps once
// per composite, with a new text at every step, as the export writes one per
// composite: the bar paints no more often than its filled part grows by a
// pixel, and neither paints more often than the run pumps.
TEST(QtProgressWindow, AMillionStepsPaintTheBarOnlyWhenItGrowsAndNoMoreOftenThanTheRunPumps)
{
    int nPumps = 0;
    InstallUserInteraction(std::make_unique<CountedPumps>(nPumps));
    constexpr int kSteps = 1000000;
    CProgressBar bar(ProgressCancel::Offered);
    bar.ShowWindow(SW_SHOW);
    bar.SetWindowText("Composite Save Progress");
    bar.m_ctlProgress.SetRange(0, kSteps);
    bar.m_ctlProgress.SetStep(1);
    bar.m_ctlProgress.SetPos(0);
    QDialog* pDialog = FindProgressDialog("id144");
    ASSERT_NE(pDialog, nullptr);
    auto* pBar = pDialog->findChild<QProgressBar*>("id1040");
    auto* pText = pDialog->findChild<QLabel*>("id1041");
    PaintCounter barPaints;
    pBar->installEventFilter(&barPaints);
    PaintCounter textPaints;
    pText->installEventFilter(&textPaints);
    const int nPumpsBefore = nPumps;

    for (int i = 1; i <= kSteps; ++i)
    {
        bar.m_ctlProgress.StepIt();
        bar.m_strText.Format("%d Composites Saved", i);
        bar.UpdateData(FALSE);
    }
    const int nRunPumps = nPumps - nPumpsBefore;
    const int nBarPaints = barPaints.m_nPaints;
    const int nTextPaints = textPaints.m_nPaints;
    PumpPendingEvents(true);

    // At most one paint per pixel of the bar; at most one paint per pump, and
    // one more at once for the first change after a pump that had none to show.
    EXPECT_LE(nBarPaints, pBar->width() + 1);
    EXPECT_LE(nBarPaints, 2 * nRunPumps + 1);
    EXPECT_LE(nTextPaints, 2 * nRunPumps + 1);
    EXPECT_GE(textPaints.m_nPaints, 1);
    // What the run set last is on the screen after the next pump.
    EXPECT_EQ(pBar->value(), kSteps);
    EXPECT_EQ(pText->text(), "1000000 Composites Saved");
}

namespace
{
// Sets the text 50 ms after the former, well within one pump, as a run that
// ends a short step and starts the next does.
template <class Window> void SetTextSoonAfter(Window& window, const char* pszFormer, const char* pszText)
{
    window.m_strText = pszFormer;
    window.UpdateData(FALSE);
    QTest::qSleep(50);
    window.m_strText = pszText;
    window.UpdateData(FALSE);
}
} // namespace

// A step that does not pump runs under its own text: a text that names another
// step is on the screen at once; one that only counts on waits for the pump.
TEST(QtProgressWindow, ATextThatNamesAnotherStepShowsAtOnceAndACountWaitsForThePump)
{
    InstallQtUserInteraction();
    struct Case
    {
        const char* pszFormer;
        const char* pszText;
        bool bAtOnce;
    };
    const Case cases[] = {
        {"Calculating Statistics for Variable Cu", "Calculating Statistics for Variable Au", true},
        {"Calculating Statistics for Variable Cu1", "Calculating Statistics for Variable Cu2", true},
        {"  120000 Variogram Pairs Processed", "Finalizing Variogram Calculation", true},
        {"Screening Samples for Histogram Calculation", "Calculating Statistics for Variable Cu", true},
        {"1,999 Composites Saved", "2,000 Composites Saved", false},
        {"Kriged #9 Blocks", "Kriged #10 Blocks", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszText);
        {
            CProgressBar bar;
            bar.ShowWindow(SW_SHOW);
            auto* pText = FindProgressDialog("id144")->findChild<QLabel*>("id1041");
            PaintedTexts painted(*pText);
            SetTextSoonAfter(bar, c.pszFormer, c.pszText);
            // No pump since: what is on the screen now stays while the step runs.
            ASSERT_FALSE(painted.m_astrTexts.isEmpty());
            EXPECT_EQ(painted.m_astrTexts.last(), c.bAtOnce ? c.pszText : c.pszFormer);
            PumpPendingEvents(true);
            EXPECT_EQ(pText->text(), c.pszText);
        }
        {
            CProgressTextDlg window;
            window.ShowWindow(SW_SHOW);
            auto* pText = FindProgressDialog("id145")->findChild<QLabel*>("id1150");
            SetTextSoonAfter(window, c.pszFormer, c.pszText);
            EXPECT_EQ(pText->text(), c.bAtOnce ? c.pszText : c.pszFormer);
        }
    }
}

// The long runs' window: a new caption set on the GUI thread is in the title at
// once, with no pump and no refresh of the window's own.
TEST(QtProgressWindow, ThreadedBarShowsANewCaptionAtOnce)
{
    InstallQtUserInteraction();
    CThreadedProgressBar progress;
    ASSERT_TRUE(progress.Start());
    QDialog* pDialog = FindProgressDialog("id144");
    ASSERT_NE(pDialog, nullptr);
    progress.SetText("Initializing Simulation Grid");
    progress.SetPercent(100);
    QTest::qSleep(50);
    progress.SetText("Computing Statistics");
    EXPECT_EQ(pDialog->windowTitle(), "Computing Statistics (100%)");
}

// A slow run moves its bar a percent at a time between pumps: each pump paints
// the bar where the run left it, not only once it has moved several pixels;
// and a threaded bar's step end is on the screen at once.
TEST(QtProgressWindow, EveryPumpPaintsTheBarWhereTheRunLeftIt)
{
    InstallQtUserInteraction();
    {
        CProgressBar bar("Calculating Scattergrams");
        bar.ShowWindow(SW_SHOW);
        QDialog* pDialog = FindProgressDialog("id144");
        ASSERT_NE(pDialog, nullptr);
        auto* pBar = pDialog->findChild<QProgressBar*>("id1040");
        PaintCounter barPaints;
        pBar->installEventFilter(&barPaints);
        for (int nPos = 1; nPos <= 10; ++nPos)
        {
            const int nPaintsBefore = barPaints.m_nPaints;
            bar.m_ctlProgress.SetPos(nPos);
            PumpPendingEvents(true);
            EXPECT_GT(barPaints.m_nPaints, nPaintsBefore) << "at " << nPos;
            EXPECT_EQ(pBar->value(), nPos);
        }
    }
    CThreadedProgressBar progress;
    ASSERT_TRUE(progress.Start());
    QDialog* pDialog = FindProgressDialog("id144");
    ASSERT_NE(pDialog, nullptr);
    auto* pBar = pDialog->findChild<QProgressBar*>("id1040");
    progress.SetStep("Estimating Bench 2/2", 97);
    PaintCounter barPaints;
    pBar->installEventFilter(&barPaints);
    progress.PaintPercent(100);
    EXPECT_EQ(pDialog->windowTitle(), "Estimating Bench 2/2 (100%)");
    EXPECT_EQ(pBar->value(), 100);
    EXPECT_GT(barPaints.m_nPaints, 0);
    progress.Finish();
}

namespace
{
// The percentage at the end of a title "caption (n%)"; -1 without one.
int TitlePercent(const QString& strTitle)
{
    const auto open = strTitle.lastIndexOf('(');
    if (open < 0 || !strTitle.endsWith(QStringLiteral("%)")))
        return -1;
    return strTitle.mid(open + 1, strTitle.size() - open - 3).toInt();
}

// Whether the title, the text line as last painted and the bar of the long
// runs' window show one reading of the run: caption, percentage, bar.
::testing::AssertionResult ShowsOneReading(QDialog& dialog, const PaintedTexts& painted,
                                           const QString& strCaption)
{
    const QString strTitle = dialog.windowTitle();
    // Before its first change since the watch began, the line shows what it held.
    const QString strText = painted.m_astrTexts.isEmpty() ? dialog.findChild<QLabel*>("id1041")->text()
                                                          : painted.m_astrTexts.last();
    const int nBar = dialog.findChild<QProgressBar*>("id1040")->value();
    const int nPercent = TitlePercent(strTitle);
    if (strTitle.startsWith(strCaption + " (") && strText == QStringLiteral("%1% completed.").arg(nPercent) &&
        nBar == nPercent)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "caption " << strCaption.toStdString() << ", title " << strTitle.toStdString() << ", text "
           << strText.toStdString() << ", bar " << nBar;
}
} // namespace

// A run that sets its step's caption and percentage at every step, as the
// simulation does, with pumps between: whatever the screen holds after any
// call is one step's caption, percentage and bar.
TEST(QtProgressWindow, ThreadedBarShowsTitleTextAndBarOfOneStepAfterEveryCall)
{
    InstallQtUserInteraction();
    CThreadedProgressBar progress;
    ASSERT_TRUE(progress.Start());
    QDialog* pDialog = FindProgressDialog("id144");
    ASSERT_NE(pDialog, nullptr);
    PaintedTexts painted(*pDialog->findChild<QLabel*>("id1041"));
    for (const char* pszCaption : {"Simulation 1/2 - computing", "Simulation 2/2 - computing"})
    {
        SCOPED_TRACE(pszCaption);
        for (LONG nPercent = 0; nPercent <= 100; nPercent += 4)
        {
            progress.SetText(pszCaption);
            ASSERT_TRUE(ShowsOneReading(*pDialog, painted, pszCaption));
            progress.SetPercent(nPercent);
            ASSERT_TRUE(ShowsOneReading(*pDialog, painted, pszCaption));
            QTest::qSleep(20);
            progress.IsCancelled();
            ASSERT_TRUE(ShowsOneReading(*pDialog, painted, pszCaption));
        }
    }
    // A step set with its percentage shows with it at once, never with the former's.
    progress.SetStep("Computing Statistics", 0);
    EXPECT_EQ(pDialog->windowTitle(), "Computing Statistics (0%)");
    EXPECT_TRUE(ShowsOneReading(*pDialog, painted, "Computing Statistics"));
}

namespace
{
// What a window manager does to a new window: the screen shows it a while
// after it was mapped. Holds back the first expose of each progress window
// and hands it over 30 ms later.
class LateExposure : public QObject
{
public:
    LateExposure() { qApp->installEventFilter(this); }
    ~LateExposure() override { qApp->removeEventFilter(this); }
    LateExposure(const LateExposure&) = delete;
    LateExposure& operator=(const LateExposure&) = delete;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        auto* pWindow = qobject_cast<QWindow*>(pWatched);
        if (pEvent->type() != QEvent::Expose || !pWindow || !pWindow->isVisible() || m_held.contains(pWindow))
            return false;
        m_held.insert(pWindow);
        QPointer<QWindow> window(pWindow);
        QTimer::singleShot(30, this,
                           [window]
                           {
                               if (!window)
                                   return;
                               QExposeEvent expose(QRegion(QRect(QPoint(), window->size())));
                               QCoreApplication::sendEvent(window, &expose);
                           });
        return true;
    }

private:
    QSet<QWindow*> m_held;
};
} // namespace

// A short run under a window manager: before the work starts, the window is on
// the screen with its title and text (and bar), in each kind of window.
TEST(QtProgressWindow, TheFirstPaintComesWithTheCaptionBeforeTheWorkStarts)
{
    InstallQtUserInteraction();
    const LateExposure lateExposure;
    {
        CProgressTextDlg loading;
        loading.SetWindowText("Loading Composites");
        loading.ShowWindow(SW_SHOW);
        QDialog* pDialog = FindProgressDialog("id145");
        ASSERT_NE(pDialog, nullptr);
        PaintedTexts painted(*pDialog->findChild<QLabel*>("id1150"));
        loading.m_strText = "0 Composites Loaded";
        loading.UpdateData(FALSE);
        // The work would start here, without a pump for 200 ms.
        EXPECT_EQ(pDialog->windowTitle(), "Loading Composites");
        EXPECT_EQ(painted.m_astrTexts, QStringList{"0 Composites Loaded"});
    }
    {
        CProgressBar histograms;
        histograms.SetWindowText("Calculating Histograms");
        histograms.ShowWindow(SW_SHOW);
        QDialog* pDialog = FindProgressDialog("id144");
        ASSERT_NE(pDialog, nullptr);
        PaintedTexts painted(*pDialog->findChild<QLabel*>("id1041"));
        PaintCounter barPaints;
        pDialog->findChild<QProgressBar*>("id1040")->installEventFilter(&barPaints);
        histograms.m_ctlProgress.SetRange(0, 4);
        histograms.m_ctlProgress.StepIt();
        histograms.m_strText = "Screening Samples for Histogram Calculation";
        histograms.UpdateData(FALSE);
        EXPECT_EQ(painted.m_astrTexts, QStringList{"Screening Samples for Histogram Calculation"});
        EXPECT_GE(barPaints.m_nPaints, 1);
    }
    CThreadedProgressBar kriging;
    kriging.SetText("Estimating Blocks - loading and sorting");
    ASSERT_TRUE(kriging.Start());
    QDialog* pDialog = FindProgressDialog("id144");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->windowTitle(), "Estimating Blocks - loading and sorting (0%)");
    // On the screen: what it shows is painted.
    EXPECT_TRUE(pDialog->testAttribute(Qt::WA_Mapped));
}
