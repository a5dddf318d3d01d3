#include "dialogs/estimation/CKrigeOutputPage.h"

#include "data/FileOpenMessage.h"
#include "dialogs/estimation/CFormatOutputDialog.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "dialogs/estimation/KrigeOutputColumns.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr UINT IDD_KRIGE_OUTPUT = 178;
} // namespace

CKrigeOutputPage::CKrigeOutputPage() : CPropertyPage(IDD_KRIGE_OUTPUT, "Output") {}

void CKrigeOutputPage::AddTo(CKrigingPropertySheet& sheet)
{
    m_pSheet = &sheet;
    sheet.AddPage(this);
}

void CKrigeOutputPage::CreateControls()
{
    QGroupBox* pGroup = MakeGroupBox(this, "Block File");
    auto* pGrid = new QGridLayout(pGroup);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Filename"), 0, 0);
    pGrid->addWidget(MakeEdit(pGroup, IDC_FILENAME_EDIT), 0, 1);
    pGrid->addWidget(MakeButton(pGroup, IDC_BROWSE_BUTTON, "Browse ..."), 0, 2);
    pGrid->addWidget(MakeButton(pGroup, IDC_FORMAT_BUTTON, "Format ..."), 1, 2);
    pGrid->setColumnStretch(1, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGroup);
    pLayout->addStretch(1);

    connect(qobject_cast<QAbstractButton*>(GetDlgItem(IDC_BROWSE_BUTTON)), &QAbstractButton::clicked, this,
            [this] { OnBrowseButton(); });
    connect(qobject_cast<QAbstractButton*>(GetDlgItem(IDC_FORMAT_BUTTON)), &QAbstractButton::clicked, this,
            [this] { OnFormatButton(); });
}

void CKrigeOutputPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_FILENAME_EDIT, m_strFileName);
}

BOOL CKrigeOutputPage::OnSetActive()
{
    TraceScope trace("CKrigeOutputPage::OnSetActive()");
    m_strFileName = m_pSheet->m_settings.m_strOutputBlockFile;
    for (int nID : {IDC_FILENAME_EDIT, IDC_BROWSE_BUTTON, IDC_FORMAT_BUTTON})
        GetDlgItem(nID)->setEnabled(true);
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

BOOL CKrigeOutputPage::OnKillActive()
{
    TraceScope trace("CKrigeOutputPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    m_pSheet->m_settings.m_strOutputBlockFile = m_strFileName;
    return CPropertyPage::OnKillActive();
}

void CKrigeOutputPage::OnBrowseButton()
{
    TraceScope trace("CKrigeOutputPage::OnBrowseButton()");
    UpdateData(TRUE);
    CFileDialog dialog(FALSE, "blk", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Block Dataset Files (*.blk)|*.blk|All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "Open Block Datafile";
    if (dialog.DoModal() != IDOK)
        return;
    const CString strPath = dialog.GetPathName();
    m_pSheet->m_settings.m_strOutputBlockFile = strPath;
    // A file kept from an earlier run keeps its blocks until the next run writes it.
    if (CanWriteFile(strPath))
        m_strFileName = strPath;
    else
    {
        ShowErrorOpeningFile(strPath, MB_ICONEXCLAMATION);
        m_strFileName.Empty();
    }
    UpdateData(FALSE);
}

void CKrigeOutputPage::OnFormatButton()
{
    TraceScope trace("CKrigeOutputPage::OnFormatButton()");
    KrigeSettings& settings = m_pSheet->m_settings;
    settings.m_nBlockFileVariables = KrigeOutputBlockFileVariables(settings);
    ColumnLayout& layout = settings.m_outputLayout;
    layout.m_astrNames = KrigeOutputColumnNames(settings);
    // The numbers belong to the column index, whatever its name becomes.
    const INT_PTR nRows = std::max<INT_PTR>(kMinOutputLayoutRows, layout.m_astrNames.GetSize());
    layout.m_anPositions.SetSize(nRows);
    layout.m_anLengths.SetSize(nRows);
    layout.m_anDecimals.SetSize(nRows);

    const bool bSecondError = KrigeOutputHasSecondError(settings.m_nKrigingType);
    CFormatOutputDialog dialog;
    for (INT_PTR nColumn = 0; nColumn < layout.m_astrNames.GetSize(); ++nColumn)
    {
        if (nColumn == kOutputSecondErrorColumn && !bSecondError)
            continue;
        dialog.m_astrFieldNames.Add(layout.m_astrNames[nColumn]);
        dialog.m_anPositions.Add(layout.m_anPositions[nColumn]);
        dialog.m_anLengths.Add(layout.m_anLengths[nColumn]);
        dialog.m_anDecimals.Add(layout.m_anDecimals[nColumn]);
    }
    dialog.m_bShowRotate = 0;
    if (dialog.DoModal() == IDCANCEL)
        return;
    const INT_PTR nFields = std::min({dialog.m_astrFieldNames.GetSize(), dialog.m_anPositions.GetSize(),
                                      dialog.m_anLengths.GetSize(), dialog.m_anDecimals.GetSize()});
    for (INT_PTR nField = 0; nField < nFields; ++nField)
        for (INT_PTR nColumn = 0; nColumn < layout.m_astrNames.GetSize(); ++nColumn)
            if (layout.m_astrNames[nColumn] == dialog.m_astrFieldNames[nField])
            {
                layout.m_anPositions[nColumn] = dialog.m_anPositions[nField];
                layout.m_anLengths[nColumn] = dialog.m_anLengths[nField];
                layout.m_anDecimals[nColumn] = dialog.m_anDecimals[nField];
            }
}
