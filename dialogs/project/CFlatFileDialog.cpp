#include "dialogs/project/CFlatFileDialog.h"

#include "data/base_classes/VelUserFlatFile.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ReplaceQuestion.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace
{
bool RunDialog(CFlatFileDialog::Direction direction, const VelUserFlatFile& description,
               const std::string& strLabel, const std::string& strExtension, FlatFileChoice& choice)
{
    CFlatFileDialog dialog(direction, description, strLabel, strExtension);
    dialog.m_strPath = choice.strPath;
    const auto* pDelimiter = std::find(std::begin(CFlatFileDialog::kDelimiters),
                                       std::end(CFlatFileDialog::kDelimiters), choice.chDelimiter);
    dialog.m_nDelimiter = pDelimiter == std::end(CFlatFileDialog::kDelimiters)
                              ? 0
                              : static_cast<int>(pDelimiter - CFlatFileDialog::kDelimiters);
    dialog.m_bHeaderRow = choice.bHeaderRow ? 1 : 0;
    if (dialog.DoModal() != IDOK)
        return false;
    choice.strPath = dialog.m_strPath.str();
    choice.chDelimiter = CFlatFileDialog::kDelimiters[dialog.m_nDelimiter];
    choice.bHeaderRow = dialog.m_bHeaderRow != 0;
    return true;
}
} // namespace

CFlatFileDialog::CFlatFileDialog(Direction direction, const VelUserFlatFile& description,
                                 const std::string& strLabel, const std::string& strExtension)
    : CDialog(0), m_direction(direction), m_description(description), m_strLabel(strLabel),
      m_strExtension(strExtension)
{
}

void CFlatFileDialog::CreateControls()
{
    setWindowTitle(ToQString(m_strLabel));
    QComboBox* pDelimiter = MakeComboBox(this, IDC_FLAT_FILE_DELIMITER);
    pDelimiter->addItems({QStringLiteral("Comma"), QStringLiteral("Semicolon"), QStringLiteral("Tab"),
                          QStringLiteral("Space")});
    QPushButton* pBrowse = MakeButton(this, IDC_FLAT_FILE_BROWSE, "Browse...");
    connect(pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "File"), 0, 0);
    pLayout->addWidget(MakeEdit(this, IDC_FLAT_FILE_PATH), 0, 1);
    pLayout->addWidget(pBrowse, 0, 2);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Delimiter"), 1, 0);
    pLayout->addWidget(pDelimiter, 1, 1);
    pLayout->addWidget(MakeCheckBox(this, IDC_FLAT_FILE_HEADER, "First row holds the column names"), 2, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Columns"), 3, 0, Qt::AlignTop);
    pLayout->addWidget(MakeListBox(this, IDC_FLAT_FILE_COLUMNS), 3, 1);
    pLayout->addWidget(MakeOkButton(*this), 4, 1, Qt::AlignRight);
    pLayout->addWidget(MakeCancelButton(*this), 4, 2);
}

BOOL CFlatFileDialog::OnInitDialog()
{
    auto* pColumns = qobject_cast<QListWidget*>(GetDlgItem(IDC_FLAT_FILE_COLUMNS));
    pColumns->clear();
    for (const FlatFileColumn& column : m_description.getColumns())
        if (!column.strName.empty())
            pColumns->addItem(QString::fromStdString(column.strName));
    return CDialog::OnInitDialog();
}

void CFlatFileDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_FLAT_FILE_PATH, m_strPath);
    DDX_CBIndex(pDX, IDC_FLAT_FILE_DELIMITER, m_nDelimiter);
    DDX_Check(pDX, IDC_FLAT_FILE_HEADER, m_bHeaderRow);
}

void CFlatFileDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_strPath.Trim();
    if (m_strPath.IsEmpty())
    {
        AfxMessageBox("Choose the file.", MB_ICONEXCLAMATION);
        GetDlgItem(IDC_FLAT_FILE_PATH)->setFocus();
        return;
    }
    // A name typed or left in the field replaces a file only when the user
    // says so, as one chosen through Browse does; No stays in the dialog.
    if (m_direction == exportFile && m_strPath != m_strReplaceConfirmed &&
        !AskToReplaceExistingFile(m_strPath))
    {
        GetDlgItem(IDC_FLAT_FILE_PATH)->setFocus();
        return;
    }
    if (m_nDelimiter < 0)
        m_nDelimiter = 0;
    EndDialog(IDOK);
}

void CFlatFileDialog::OnBrowse()
{
    UpdateData(TRUE);
    const bool bImport = m_direction == import;
    CString strFilter = "All Files (*.*)|*.*||";
    if (!m_strExtension.IsEmpty())
        strFilter = m_strLabel + " (*." + m_strExtension + ")|*." + m_strExtension + "|" + strFilter;
    // The export asks before replacing a file itself, with the question that OK asks.
    CFileDialog dialog(bImport ? TRUE : FALSE,
                       m_strExtension.IsEmpty() ? nullptr : m_strExtension.GetString(), m_strPath,
                       bImport ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY, strFilter);
    if (dialog.DoModal() != IDOK)
        return;
    const CString strChosen = dialog.GetPathName();
    if (!bImport)
    {
        if (!AskToReplaceExistingFile(strChosen))
            return;
        m_strReplaceConfirmed = strChosen;
    }
    m_strPath = strChosen;
    UpdateData(FALSE);
}

bool CFlatFileDialogHandler::RunImportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                                             const std::string& strExtension, FlatFileChoice& choice)
{
    return RunDialog(CFlatFileDialog::import, description, strLabel, strExtension, choice);
}

bool CFlatFileDialogHandler::RunExportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                                             const std::string& strExtension, FlatFileChoice& choice)
{
    return RunDialog(CFlatFileDialog::exportFile, description, strLabel, strExtension, choice);
}
