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

QtProgressWindow::QtProgressWindow(const ProgressWindowSetup& setup)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_setup(setup)
{
    setObjectName(QStringLiteral("id%1").arg(setup.nIDTemplate));
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(320);
    auto* pLayout = new QVBoxLayout(this); // owned by the dialog, as every child below
    if (setup.nIDTemplate == IDD_PROGRESS_TEXT)
    {
        m_pText = new QLabel(QStringLiteral("progress description"), this);
        m_pText->setObjectName(QStringLiteral("id1150"));
    }
    else
    {
        m_pBar = new QProgressBar(this);
        m_pBar->setObjectName(QStringLiteral("id1040"));
        m_pBar->setRange(0, 100);
        m_pBar->setValue(0);
        m_pBar->setTextVisible(false);
        pLayout->addWidget(m_pBar);
        m_pText = new QLabel(this);
        m_pText->setObjectName(QStringLiteral("id1041"));
    }
    pLayout->addWidget(m_pText);
    auto* pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("id2"));
    pCancel->setAutoDefault(false);
    connect(pCancel, &QPushButton::clicked, this, [this] { RequestCancel(); });
    pLayout->addWidget(pCancel, 0, Qt::AlignHCenter);

    if (m_setup.onRefresh)
    {
        auto* pTimer = new QTimer(this);
        connect(pTimer, &QTimer::timeout, this, [this] { m_setup.onRefresh(); });
        pTimer->start(200);
    }
}

void QtProgressWindow::SetTitle(const CString& strTitle)
{
    setWindowTitle(ToQString(strTitle));
}

// The title reaches the screen at once, so the text and the bar are painted at
// once too: a paint left for the next pump would show an older percentage than
// the title.
void QtProgressWindow::SetText(const CString& strText)
{
    m_pText->setText(ToQString(strText));
    m_pText->repaint();
}

void QtProgressWindow::SetRange(int nLower, int nUpper)
{
    // Qt shows a busy bar for an empty range; the framework shows an empty one.
    if (m_pBar)
        m_pBar->setRange(nLower, std::max(nUpper, nLower + 1));
}

void QtProgressWindow::SetPos(int nPos)
{
    if (!m_pBar)
        return;
    m_pBar->setValue(nPos);
    m_pBar->repaint();
}

void QtProgressWindow::Show(bool bShow)
{
    setVisible(bShow);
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
