#pragma once
// The print dialog driven as a user writing the page to a PDF file.

#include "platform/core/CString.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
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
