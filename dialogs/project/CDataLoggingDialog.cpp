#include "dialogs/project/CDataLoggingDialog.h"

#include "data/FileOpenMessage.h"

#include "platform/core/CFileDialog.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDataLoggingDialog::CDataLoggingDialog(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

void CDataLoggingDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Data Logging"));
    auto* pLayout = new QGridLayout(this);

    QGroupBox* pFileGroup = MakeGroupBox(this, "Debug Filename");
    auto* pFileLayout = new QHBoxLayout(pFileGroup);
    pFileLayout->addWidget(MakeEdit(pFileGroup, IDC_LOG_FILE), 1);
    QPushButton* pBrowse = MakeButton(pFileGroup, IDC_BROWSE_BUTTON, "Browse");
    QPushButton* pClear = MakeButton(pFileGroup, IDC_CLEAR_BUTTON, "Clear");
    pFileLayout->addWidget(pBrowse);
    pFileLayout->addWidget(pClear);
    connect(pBrowse, &QPushButton::clicked, this, [this] { OnBrowseButton(); });
    connect(pClear, &QPushButton::clicked, this, [this] { OnClearButton(); });
    pLayout->addWidget(pFileGroup, 0, 0, 1, 2);

    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Data Logging Level"), 1, 0);
    pLayout->addWidget(MakeComboBox(this, IDC_LOG_LEVEL, {"Off", "Low", "High", "All"}), 1, 1);

    QGroupBox* pSampleGroup = MakeGroupBox(this, "Sample Printing Level");
    auto* pSampleLayout = new QGridLayout(pSampleGroup);
    pSampleLayout->addWidget(MakeStatic(pSampleGroup, IDC_STATIC, "Sample Printing"), 0, 0);
    pSampleLayout->addWidget(
        MakeComboBox(pSampleGroup, IDC_SAMPLE_PRINTING, {"None", "Selected", "All Samples"}), 0, 1);
    pSampleLayout->addWidget(MakeStatic(pSampleGroup, IDC_STATIC, "Printing of Block Data (Kriging Only)"), 1,
                             0);
    pSampleLayout->addWidget(
        MakeComboBox(pSampleGroup, IDC_BLOCK_PRINTING, {"None", "Estimated Blocks", "All Blocks"}), 1, 1);
    pLayout->addWidget(pSampleGroup, 2, 0, 1, 2);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pLayout->addLayout(pButtons, 3, 0, 1, 2);
}

void CDataLoggingDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_LOG_LEVEL, m_nLogLevel);
    DDX_Text(pDX, IDC_LOG_FILE, m_strLogFile);
    DDX_CBIndex(pDX, IDC_SAMPLE_PRINTING, m_nSamplePrinting);
    DDX_CBIndex(pDX, IDC_BLOCK_PRINTING, m_nBlockPrinting);
}

void CDataLoggingDialog::OnBrowseButton()
{
    TraceScope trace("CDataLoggingDialog::OnBrowseButton()");
    UpdateData(TRUE);
    CFileDialog dialog(FALSE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Log Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "Log Files";
    if (dialog.DoModal() != IDOK)
        return;
    m_strLogFile = dialog.GetPathName();
    // Opening for appending creates a missing file and keeps an existing one.
    if (!OpenFile(m_strLogFile, "a+"))
    {
        ShowErrorOpeningFile(m_strLogFile, MB_ICONEXCLAMATION);
        m_strLogFile.Empty();
    }
    UpdateData(FALSE);
}

void CDataLoggingDialog::OnClearButton()
{
    TraceScope trace("CDataLoggingDialog::OnClearButton()");
    // The file named is the one of the last exchange, which the question shows.
    const CString strLogFile = m_strLogFile;
    CString strQuestion;
    strQuestion.Format("Clear Log File %s", strLogFile.GetString());
    if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES || strLogFile.IsEmpty())
        return;
    if (!OpenFile(strLogFile, "w"))
        ShowErrorOpeningFile(strLogFile, MB_ICONEXCLAMATION);
}
