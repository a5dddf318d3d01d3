// The graph leaving the program: a metafile with a picture on the clipboard, a
// Windows metafile file and printed pages, each drawn by OnDraw.
#include "view/CVeltrixView.h"

#include "app/PrintFailureMessage.h"
#include "data/FileOpenMessage.h"
#include "platform/core/CDC.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserAction.h"
#include "platform/core/WmfBackend.h"
#include "platform/qt/QPainterBackend.h"
#include "view/GraphPage.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The clipboard type under which programs on this system take a Windows metafile.
const char kMetafileMimeType[] = "image/x-wmf";
constexpr double kInchesPerMetre = 1.0 / 0.0254;
} // namespace

std::vector<unsigned char> CVeltrixView::RecordMetafile(QImage* pImage)
{
    // The picture's attribute device is the window: its size and the screen's
    // resolution and fonts.
    QImage screen(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    screen.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() * kInchesPerMetre)));
    screen.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() * kInchesPerMetre)));
    screen.fill(Qt::white);
    std::vector<unsigned char> aBytes;
    {
        QPainter painter(&screen);
        QPainterBackend attributes(painter);
        WmfBackend metafile(attributes);
        {
            CDC dc(metafile);
            OnDraw(&dc, width(), height());
        }
        aBytes = metafile.Bytes();
        if (pImage)
        {
            CDC dc(attributes);
            OnDraw(&dc, width(), height());
        }
    }
    if (pImage)
        *pImage = screen;
    return aBytes;
}

void CVeltrixView::OnEditCopy()
{
    RunUserAction("CVeltrixView::OnEditCopy()", "called by EDIT / COPY TO CLIPBOARD",
                  [this]
                  {
                      QImage picture;
                      const std::vector<unsigned char> aBytes = RecordMetafile(&picture);
                      auto pData = std::make_unique<QMimeData>();
                      pData->setData(QString::fromLatin1(kMetafileMimeType),
                                     QByteArray(reinterpret_cast<const char*>(aBytes.data()),
                                                static_cast<qsizetype>(aBytes.size())));
                      pData->setImageData(picture);
                      QApplication::clipboard()->setMimeData(pData.release());
                  });
}

void CVeltrixView::OnEditSavemetafile()
{
    RunUserAction("CVeltrixView::OnEditSavemetafile()", "called by EDIT / SAVE AS METAFILE",
                  [this]
                  {
                      const std::vector<unsigned char> aBytes = RecordMetafile();
                      if (aBytes.empty())
                      {
                          AfxMessageBox("There was an error creating the WIndows MetaFile.",
                                        MB_OK | MB_ICONEXCLAMATION);
                          return;
                      }
                      CFileDialog dialog(FALSE, "wmf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                         "Windows MetaFiles (*.wmf)|*.wmf|All Files (*.*)|*.*||");
                      dialog.m_ofn.lpstrTitle = "Save Windows MetaFile";
                      if (dialog.DoModal() != IDOK)
                          return;
                      // Written beside the target and renamed over it once whole,
                      // so that a failed save leaves the file that was there.
                      const CString strPath = dialog.GetPathName();
                      CString strReason;
                      if (!WriteFileAtomically(strPath, aBytes, strReason))
                          ShowErrorOpeningFile(strPath, strReason, MB_ICONEXCLAMATION);
                  });
}

BOOL CVeltrixView::OnPreparePrinting(QPrinter& printer, QWidget* pOwner)
{
    BOOL bPrint = FALSE;
    RunUserAction("CVeltrixView::OnPreparePrinting(CPrintInfo* pInfo)", "called by FILE / PRINT",
                  [&printer, pOwner, &bPrint]
                  {
                      QPrintDialog dialog(&printer, pOwner);
                      bPrint = dialog.exec() == QDialog::Accepted ? TRUE : FALSE;
                  });
    return bPrint;
}

void CVeltrixView::OnFilePrint()
{
    TurnPageUnlessChosen();
    PrintOnChosenPrinter(this);
}

bool CVeltrixView::PrintOnChosenPrinter(QWidget* pOwner)
{
    if (!OnPreparePrinting(m_printer, pOwner))
        return false;
    PrintPagesOrTell(m_printer, [this](QPagedPaintDevice& device) { return PrintGraph(device); });
    return true;
}

void CVeltrixView::OnFilePrintPreview()
{
    TurnPageUnlessChosen();
    QPrintPreviewDialog preview(&m_printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* pPrinter) { PrintGraph(*pPrinter); });
    PrintFromPreviewAsFilePrint(preview);
    preview.exec();
}

void CVeltrixView::PrintFromPreviewAsFilePrint(QPrintPreviewDialog& preview)
{
    // The preview's own Print paints straight onto the printer, where a file
    // that cannot be written is not told: the button prints as File > Print
    // does instead. The preview's handler is connected to the preview itself;
    // taking it off first keeps it from printing a second time. The preview
    // still closes once a print was made.
    const QString strPrint = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* pAction : preview.findChildren<QAction*>())
        if (pAction->text() == strPrint &&
            QObject::disconnect(pAction, &QAction::triggered, &preview, nullptr))
            connect(pAction, &QAction::triggered, &preview,
                    [this, &preview]
                    {
                        if (PrintOnChosenPrinter(&preview))
                            preview.accept();
                    });
}

void CVeltrixView::OnFilePrintSetup()
{
    // The dialog opens on the page that Print would give; what it sets holds from then on.
    TurnPageUnlessChosen();
    QPageSetupDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_bPageOrientationChosen = true;
}

void CVeltrixView::TurnPageUnlessChosen()
{
    if (!m_bPageOrientationChosen)
        SetGraphPageOrientation(m_printer);
}

void CVeltrixView::SetGraphPageOrientation(QPrinter& printer) const
{
    // Chosen before the dialogs, so that the user may still turn the page.
    printer.setPageOrientation(GraphPageOrientation(size()));
}

bool CVeltrixView::PrintGraph(QPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect area = GraphPageArea(size(), QRect(0, 0, device.width(), device.height()));
    painter.translate(area.topLeft());
    {
        QPainterBackend backend(painter, area.size());
        CDC dc(backend);
        dc.m_bPrinting = TRUE;
        OnDraw(&dc, width(), height());
    }
    // The page is written out as the painter ends: that is where a write fails.
    return painter.end();
}
