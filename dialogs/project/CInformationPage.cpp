#include "dialogs/project/CInformationPage.h"

#include "app/PrintFailureMessage.h"
#include "data/ReportPages.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
constexpr int kShownColumns = 80;
constexpr int kShownLines = 24;
} // namespace

CInformationPage::CInformationPage(const char* pszCaption, UINT nIDTemplate)
    : CPropertyPage(nIDTemplate, pszCaption)
{
}

void CInformationPage::CreateControls()
{
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(ControlName(IDC_TEXT));
    m_pText->setReadOnly(true);
    m_pText->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPushButton* pPrint = MakeButton(this, IDC_PRINT_BUTTON, "Print");
    connect(pPrint, &QPushButton::clicked, this, [this] { OnPrintButton(); });

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pButtons->addWidget(pPrint);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pText, 1);
    pLayout->addLayout(pButtons);
}

BOOL CInformationPage::OnInitDialog()
{
    TraceScope trace("CInformationPage::OnInitDialog()");
    QFont font("Courier New", 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    m_pText->setFont(font);
    // Opens showing a report's usual line width and a good part of its lines.
    const QFontMetrics metrics(font);
    const int nScrollBar = m_pText->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_pText->setMinimumSize(metrics.horizontalAdvance(QString(kShownColumns, QLatin1Char('0'))) + nScrollBar,
                            metrics.lineSpacing() * kShownLines + nScrollBar);
    return CPropertyPage::OnInitDialog();
}

void CInformationPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TEXT, m_strText);
}

BOOL CInformationPage::OnSetActive()
{
    TraceScope trace("CInformationPage::OnSetActive()");
    m_pText->setFocus();
    return CPropertyPage::OnSetActive();
}

bool CInformationPage::ChoosePrinter(QPrinter& printer)
{
    // A PDF file is offered as File > Print offers it: without a printer installed
    // it is the one way to print the report.
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void CInformationPage::OnPrintButton()
{
    TraceScope trace("CInformationPage::OnPrintButton()");
    m_strText = FromQString(m_pText->toPlainText());
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrinter(printer))
        return;
    printer.setDocName("Veltrix+");
    const CString strText = m_strText;
    PrintPagesOrTell(printer, [&strText](QPagedPaintDevice& device) { return PrintText(device, strText); });
}

bool CInformationPage::PrintText(QPagedPaintDevice& device, const CString& strText)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QFontMetrics metrics(painter.font(), &device);
    const int nLineHeight = metrics.lineSpacing();
    const auto aPages = PaginateReport(strText, nLineHeight, device.height());
    for (size_t p = 0; p < aPages.size(); ++p)
    {
        if (p > 0)
            device.newPage();
        // Each line sits with its bottom one line height below the one before.
        for (size_t n = 0; n < aPages[p].size(); ++n)
        {
            const int nBottom = static_cast<int>(n + 1) * nLineHeight;
            painter.drawText(0, nBottom - metrics.descent() - metrics.leading(), ToQString(aPages[p][n]));
        }
    }
    return painter.end();
}
