#include "dialogs/estimation/CKrigeGeneralPage.h"

#include "data/FileOpenMessage.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <initializer_list>

CKrigeGeneralPage::CKrigeGeneralPage() : CPropertyPage(IDD, "Logging") {}

void CKrigeGeneralPage::AddTo(CKrigingPropertySheet& sheet)
{
    m_pSheet = &sheet;
    sheet.AddPage(this);
}

void CKrigeGeneralPage::CreateControls()
{
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Title"), 0, 0);
    auto* pTitle = new QPlainTextEdit(this);
    pTitle->setObjectName(ControlName(IDC_TITLE_EDIT));
    pTitle->setMaximumHeight(60);
    pLayout->addWidget(pTitle, 0, 1);

    QGroupBox* pLevels = MakeGroupBox(this, "Message Levels");
    auto* pLevelLayout = new QGridLayout(pLevels);
    pLevelLayout->addWidget(MakeStatic(pLevels, IDC_STATIC, "Printing of Samples"), 0, 0);
    pLevelLayout->addWidget(
        MakeComboBox(pLevels, IDC_SAMPLE_PRINTING_COMBO, {"None", "Selected Samples", "All Samples "}), 0, 1);
    pLevelLayout->addWidget(MakeStatic(pLevels, IDC_STATIC, "Printing of Block Data"), 1, 0);
    pLevelLayout->addWidget(
        MakeComboBox(pLevels, IDC_BLOCK_PRINTING_COMBO, {"None", "Estimated Blocks", "All Blocks"}), 1, 1);
    pLevelLayout->addWidget(MakeStatic(pLevels, IDC_STATIC, "Debug Message Level"), 2, 0);
    pLevelLayout->addWidget(MakeComboBox(pLevels, IDC_DEBUG_LEVEL_COMBO, {"None", "Low", "High", "All"}), 2,
                            1);
    pLayout->addWidget(pLevels, 1, 0, 1, 2);

    // The log file group is part of the page but never shown.
    QGroupBox* pLogFile = MakeGroupBox(this, "Log File");
    auto* pLogLayout = new QGridLayout(pLogFile);
    pLogLayout->addWidget(MakeStatic(pLogFile, IDC_STATIC, "Filename"), 0, 0);
    pLogLayout->addWidget(MakeEdit(pLogFile, IDC_LOG_FILENAME_EDIT), 0, 1);
    pLogLayout->addWidget(MakeButton(pLogFile, IDC_BROWSE_BUTTON, "Browse ..."), 0, 2);
    pLayout->addWidget(pLogFile, 2, 0, 1, 2);
    pLogFile->hide();
    pLayout->setRowStretch(3, 1);

    connect(qobject_cast<QPushButton*>(GetDlgItem(IDC_BROWSE_BUTTON)), &QPushButton::clicked, this,
            [this] { OnBrowseButton(); });
}

void CKrigeGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TITLE_EDIT, m_strTitle);
    DDX_CBIndex(pDX, IDC_SAMPLE_PRINTING_COMBO, m_nSamplePrintingLevel);
    DDX_CBIndex(pDX, IDC_BLOCK_PRINTING_COMBO, m_nBlockPrinting);
    DDX_CBIndex(pDX, IDC_DEBUG_LEVEL_COMBO, m_nDebugLevel);
    DDX_Text(pDX, IDC_LOG_FILENAME_EDIT, m_strLogFile);
}

BOOL CKrigeGeneralPage::OnInitDialog()
{
    TraceScope trace("CKrigeGeneralPage::OnInitDialog()");
    return CPropertyPage::OnInitDialog();
}

BOOL CKrigeGeneralPage::OnSetActive()
{
    TraceScope trace("CKrigeGeneralPage::OnSetActive()");
    const KrigeSettings& s = m_pSheet->m_settings;
    m_nSamplePrintingLevel = s.m_nSamplePrintingLevel;
    m_nBlockPrinting = s.m_nBlockPrinting;
    m_nDebugLevel = s.m_nDebugLevel;
    GetDlgItem(IDC_LOG_FILENAME_EDIT)->setEnabled(true);
    GetDlgItem(IDC_BROWSE_BUTTON)->setEnabled(true);
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

BOOL CKrigeGeneralPage::OnKillActive()
{
    TraceScope trace("CKrigeGeneralPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    KrigeSettings& s = m_pSheet->m_settings;
    s.m_nSamplePrintingLevel = m_nSamplePrintingLevel;
    s.m_nBlockPrinting = m_nBlockPrinting;
    s.m_nDebugLevel = m_nDebugLevel;
    return CPropertyPage::OnKillActive();
}

void CKrigeGeneralPage::OnBrowseButton()
{
    TraceScope trace("CKrigeGeneralPage::OnBrowseButton()");
    UpdateData(TRUE);
    CFileDialog dialog(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Log Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "Open Log File";
    if (dialog.DoModal() != IDOK)
        return;
    m_strLogFile = dialog.GetPathName();
    if (!CanWriteFile(m_strLogFile))
    {
        ShowErrorOpeningFile(m_strLogFile, MB_ICONEXCLAMATION);
        m_strLogFile.Empty();
    }
    UpdateData(FALSE);
}
