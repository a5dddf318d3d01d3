#include "dialogs/project/CAboutDlg.h"

#include "app/Resource.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::CreateControls()
{
    setWindowTitle(QStringLiteral("About Veltrix+"));
    QLabel* pIcon = MakeStatic(this, IDC_STATIC, "");
    pIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(pIcon, 0, 0, 2, 1, Qt::AlignTop);
    pLayout->addWidget(MakeStatic(this, IDC_VERSION, ""), 0, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Conditional Simulation inside"), 1, 1);
    pLayout->addWidget(MakeOkButton(*this), 0, 2);
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_VERSION, m_strVersion);
}
