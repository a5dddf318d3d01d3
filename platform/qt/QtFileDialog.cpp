#include "platform/qt/QtFileDialog.h"

#include "platform/core/CFileDialog.h"
#include "platform/core/FileFilter.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

QStringList QtNameFilters(const CString& strFilter)
{
    QStringList filters;
    for (const FileFilter& filter : ParseFileFilter(strFilter))
    {
        QString label = ToQString(filter.strDescription).trimmed();
        if (label.endsWith(')') && label.contains('('))
            label = label.left(label.lastIndexOf('(')).trimmed();
        QStringList patterns;
        for (const CString& strPattern : filter.aPatterns)
            patterns << (strPattern == "*.*" ? QStringLiteral("*") : ToQString(strPattern));
        filters << QStringLiteral("%1 (%2)").arg(label, patterns.join(' '));
    }
    return filters;
}

void ConfigureQtFileDialog(QFileDialog& dialog, const FileDialogRequest& request)
{
    const bool bOpen = request.bOpenFileDialog;
    dialog.setWindowTitle(request.strTitle.IsEmpty()
                              ? (bOpen ? QStringLiteral("Open") : QStringLiteral("Save As"))
                              : ToQString(request.strTitle));
    dialog.setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bOpen && (request.dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                      : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.dwFlags & OFN_OVERWRITEPROMPT));
    const QStringList filters = QtNameFilters(request.strFilter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(ToQString(request.strDefExt));
    if (!request.strFileName.IsEmpty())
    {
        const QFileInfo initial(ToQString(request.strFileName));
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
}

bool RunQtFileDialog(const FileDialogRequest& request, CString& strPath)
{
    QFileDialog dialog(QApplication::activeWindow());
    ConfigureQtFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    strPath = FromQString(dialog.selectedFiles().constFirst());
    return true;
}
