#include "platform/qt/QtProgressWindow.h"

#include "platform/qt/QtText.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A byte of a word: an ASCII letter, '_', or part of a letter beyond ASCII (UTF-8).
bool IsWordLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The end of the number that starts at i ("12", "1,234", "2.5").
std::size_t NumberEnd(const std::string& text, std::size_t i)
{
    while (i < text.size() && (IsDigit(text[i]) || ((text[i] == ',' || text[i] == '.') &&
                                                    i + 1 < text.size() && IsDigit(text[i + 1]))))
        ++i;
    return i;
}

// Whether two texts are alike but for their numbers: such texts count the same
// thing ("12 Composites Saved", "13 Composites Saved"), others name two steps.
// Digits within a word, as in an assay named "Cu2", belong to the word. Made
// at every step of a run, so without building either shape.
bool AlikeButForNumbers(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    bool bInWord = false;
    while (i < a.size() && j < b.size())
    {
        const bool bNumberA = !bInWord && IsDigit(a[i]);
        const bool bNumberB = !bInWord && IsDigit(b[j]);
        if (bNumberA != bNumberB)
            return false;
        if (bNumberA)
        {
            i = NumberEnd(a, i);
            j = NumberEnd(b, j);
            continue;
        }
        if (a[i] != b[j])
            return false;
        bInWord = IsWordLetter(a[i]) || (bInWord && IsDigit(a[i]));
        ++i;
        ++j;
    }
    return i == a.size() && j == b.size();
}

// A new text that names another step is shown at once: the step may run
// without pumping. One that only counts on waits for the pump.
bool NamesAnotherStep(const CString& strFormer, const CString& strNew)
{
    return !AlikeButForNumbers(strFormer.str(), strNew.str());
}

// A bar that knows the position it last painted: left to itself it repaints
// only after a change of several pixels, so that a slow run would show a stale
// share and a step's end would never show.
class PaintedBar : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

    // Paints at once when the screen shows another position than the bar holds.
    void ShowValue(int nValue)
    {
        setValue(nValue);
        if (m_nPainted != value())
            repaint();
    }

protected:
    void paintEvent(QPaintEvent* pEvent) override
    {
        m_nPainted = value();
        QProgressBar::paintEvent(pEvent);
    }

private:
    int m_nPainted = -1;
};
} // namespace

QtProgressWindow::QtProgressWindow(const ProgressWindowSetup& setup)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_setup(setup)
{
    setObjectName(QStringLiteral("id%1").arg(setup.nIDTemplate));
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(320);
    auto* pLayout = new QVBoxLayout(this); // owned by the dialog, as every child below
    if (setup.nIDTemplate == IDD_PROGRESS_TEXT)
    {
        m_strText = "progress description";
        m_pText = new QLabel(ToQString(m_strText), this);
        m_pText->setObjectName(QStringLiteral("id1150"));
    }
    else
    {
        m_pBar = new PaintedBar(this);
        m_pBar->setObjectName(QStringLiteral("id1040"));
        m_pBar->setRange(0, 100);
        m_pBar->setValue(0);
        m_pBar->setTextVisible(false);
        pLayout->addWidget(m_pBar);
        m_pText = new QLabel(this);
        m_pText->setObjectName(QStringLiteral("id1041"));
    }
    pLayout->addWidget(m_pText);
    if (setup.cancel == ProgressCancel::Offered)
    {
        auto* pCancel = new QPushButton(QStringLiteral("Cancel"), this);
        pCancel->setObjectName(QStringLiteral("id2"));
        pCancel->setAutoDefault(false);
        connect(pCancel, &QPushButton::clicked, this, [this] { RequestCancel(); });
        pLayout->addWidget(pCancel, 0, Qt::AlignHCenter);
    }

    if (m_setup.onRefresh)
    {
        auto* pTimer = new QTimer(this);
        // The refreshed values are shown in the pump that ran the timer.
        connect(pTimer, &QTimer::timeout, this,
                [this]
                {
                    m_setup.onRefresh();
                    ShowWaiting();
                });
        pTimer->start(200);
    }
}

void QtProgressWindow::SetTitle(const CString& strTitle)
{
    if (m_strTitle == strTitle)
        return;
    const bool bNewStep = NamesAnotherStep(m_strTitle, strTitle);
    m_strTitle = strTitle;
    Changed(bNewStep);
}

void QtProgressWindow::SetText(const CString& strText)
{
    if (m_strText == strText)
        return;
    const bool bNewStep = NamesAnotherStep(m_strText, strText);
    m_strText = strText;
    Changed(bNewStep);
}

void QtProgressWindow::SetRange(int nLower, int nUpper)
{
    if (!m_pBar || (m_nLower == nLower && m_nUpper == nUpper))
        return;
    m_nLower = nLower;
    m_nUpper = nUpper;
    Changed(false);
}

void QtProgressWindow::SetPos(int nPos)
{
    if (!m_pBar || m_nPos == nPos)
        return;
    m_nPos = nPos;
    Changed(false);
}

void QtProgressWindow::PaintNow()
{
    m_bWaiting = false;
    ShowAll();
}

void QtProgressWindow::Show(bool bShow)
{
    if (bShow)
        PaintNow();
    else
        m_bPainted = false;
    setVisible(bShow);
}

bool QtProgressWindow::IsOnScreen() const
{
    return isVisible() && m_bPainted;
}

void QtProgressWindow::Changed(bool bNewStep)
{
    if (bNewStep)
    {
        PaintNow();
        return;
    }
    m_bWaiting = true;
    if (m_bPumpMarkPosted)
        return;
    m_bPumpMarkPosted = true;
    // Dropped with the window when it closes first.
    QMetaObject::invokeMethod(
        this, [this] { ShowWaiting(); }, Qt::QueuedConnection);
}

void QtProgressWindow::ShowWaiting()
{
    m_bPumpMarkPosted = false;
    if (m_bWaiting)
        PaintNow();
}

// Title, bar and text in one go, with no event between them: the screen never
// holds one of them from another step than the others.
void QtProgressWindow::ShowAll()
{
    const QString strTitle = ToQString(m_strTitle);
    if (windowTitle() != strTitle)
        setWindowTitle(strTitle);
    if (m_pBar)
    {
        // Qt shows a busy bar for an empty range; the framework shows an empty one.
        const int nUpper = std::max(m_nUpper, m_nLower + 1);
        if (m_pBar->minimum() != m_nLower || m_pBar->maximum() != nUpper)
            m_pBar->setRange(m_nLower, nUpper);
        static_cast<PaintedBar*>(m_pBar)->ShowValue(m_nPos);
    }
    const QString strText = ToQString(m_strText);
    if (m_pText->text() != strText)
    {
        m_pText->setText(strText);
        // Painted at once: the run holds the event loop until its next pump.
        m_pText->repaint();
    }
}

void QtProgressWindow::paintEvent(QPaintEvent* pEvent)
{
    m_bPainted = true;
    QDialog::paintEvent(pEvent);
}

void QtProgressWindow::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() != Qt::Key_Escape)
    {
        QDialog::keyPressEvent(pEvent);
        return;
    }
    pEvent->accept();
    RequestCancel();
}

void QtProgressWindow::RequestCancel()
{
    if (m_setup.onEscape)
        m_setup.onEscape();
}

void QtProgressWindow::closeEvent(QCloseEvent* pEvent)
{
    pEvent->ignore();
}

void QtProgressWindow::reject() {}
