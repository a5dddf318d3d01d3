#pragma once
// The print dialog driven as a user writing the page to a PDF file, or
// printing where nothing can be printed.

#include "platform/core/CString.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QString>

// The print dialog set to the printer that writes a PDF file, to that path, and accepted.
inline void ChoosePdfFile(QPrintDialog& dialog, const CString& path)
{
    auto* pPrinters = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* pFileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_TRUE(pPrinters && pFileName);
    const int nPdf = pPrinters->findText(QStringLiteral("PDF"), Qt::MatchContains);
    ASSERT_GE(nPdf, 0);
    pPrinters->setCurrentIndex(nPdf);
    pFileName->setText(QString::fromStdString(path.str()));
    dialog.accept();
}

// The print dialog accepted on a printer with neither a print queue nor a
// file, as Qt gives one where no queue is installed; with a name, it stands
// for a queue that cannot take the job. Test machines have no queue to fail,
// and QPrinter refuses the name of one that does not exist, so the dialog's
// printer is set through its engine, past QPrinter's setters, which would
// turn to a real queue where one is installed.
inline void ChooseNoPrinter(QPrintDialog& dialog, const QString& name)
{
    dialog.accept();
    QPrinter& printer = *dialog.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, QString());
    printer.printEngine()->setProperty(QPrintEngine::PPK_PrinterName, name);
}

// The printers where nothing can be printed, each with what the user is told.
struct NothingPrintable
{
    QString printer;
    const char* pszMessage;
};
inline const NothingPrintable kNothingPrintable[] = {
    {QString(), "Nothing was printed: no printer is installed and no file was chosen."},
    {QStringLiteral("Office"), "Printing on Office failed."},
};
