#include "platform/qt/QtUserInteraction.h"

#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtProgressWindow.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>

QtUserInteraction::QtUserInteraction(std::chrono::milliseconds openerAnswerBound)
    : m_openerAnswerBound(openerAnswerBound)
{
}

int QtUserInteraction::ShowMessageBox(const CString& strText, UINT nType)
{
    return RunQtMessageBox(strText, nType);
}

bool QtUserInteraction::RunFileDialog(const FileDialogRequest& request, CString& strPath)
{
    return RunQtFileDialog(request, strPath);
}

ShellOpenResult QtUserInteraction::OpenWithShell(const CString& strPath)
{
    const QFileInfo file(ToQString(strPath));
    if (!file.exists())
        return ShellOpenResult::Failed;
    return DesktopOpener::Open(file.absoluteFilePath(), m_openerAnswerBound);
}

std::unique_ptr<ProgressWindow> QtUserInteraction::CreateProgressWindow(const ProgressWindowSetup& setup)
{
    return std::make_unique<QtProgressWindow>(setup);
}

void QtUserInteraction::PumpEvents()
{
    QCoreApplication::processEvents();
}

void QtUserInteraction::ShowStatusText(const CString& strText)
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pFrame = qobject_cast<QMainWindow*>(pWidget))
            pFrame->statusBar()->showMessage(ToQString(strText));
}

void QtUserInteraction::ShowWaitCursor(bool bShow)
{
    if (bShow)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void InstallQtUserInteraction()
{
    InstallUserInteraction(std::make_unique<QtUserInteraction>());
}
