#include "dialogs/estimation/CFormatInputCsvDialog.h"

#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFormatInputCsvDialog::CFormatInputCsvDialog(QWidget* pParentWnd)
    : CDialog(IDD, pParentWnd),
      m_matching(*this, m_astrFieldNames, m_astrColumnNames, m_nField, m_strColumnName)
{
}

CFormatInputCsvDialog::~CFormatInputCsvDialog() = default;

void CFormatInputCsvDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("File Format"));
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Field delimiter"), 0, 0);
    pLayout->addWidget(MakeEdit(this, IDC_DELIMITER_EDIT), 0, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "('S' for 'space' and 'T' for 'tab') "), 0, 2);
    QCheckBox* pHeader = MakeCheckBox(this, IDC_HEADER_CHECK, "First line contain column titles");
    pLayout->addWidget(pHeader, 1, 0, 1, 3);
    AddColumnMatchingControls(*this, *pLayout, 2, "",
                              {[this] { OnSelchangeFieldNameCombo(); }, [this] { OnChangeColumnName(); },
                               [this] { OnWksInOrder(); }, [this] { OnWksByName(); }});
    GetDlgItem(IDC_BY_NAME)->setEnabled(false);
    pLayout->addWidget(MakeCheckBox(this, IDC_ROTATE_CHECK, "Rotate the input coordinates"), 5, 0, 1, 3);
    pLayout->addWidget(MakeStatic(this, IDC_NOTE, ""), 6, 0, 1, 3);
    auto* pPreview = new QPlainTextEdit(this); // owned by the dialog
    pPreview->setObjectName(ControlName(IDC_PREVIEW));
    pPreview->setReadOnly(true);
    pLayout->addWidget(pPreview, 7, 0, 1, 3);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons, 0, 3, 8, 1);
    pLayout->setColumnStretch(1, 1);
    connect(pHeader, &QCheckBox::clicked, this, [this] { OnHeader(); });
}

void CFormatInputCsvDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_DELIMITER_EDIT, m_strDelimiter);
    DDV_MaxChars(pDX, m_strDelimiter, 1);
    DDX_Check(pDX, IDC_HEADER_CHECK, m_bHeader);
    DDX_Text(pDX, IDC_PREVIEW, m_strPreview);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
    DDX_CBIndex(pDX, IDC_FIELD_NAME_COMBO, m_nField);
    DDX_Text(pDX, IDC_COLUMN_NAME_EDIT, m_strColumnName);
    DDX_Radio(pDX, IDC_IN_ORDER, m_nMatching);
    DDX_Check(pDX, IDC_ROTATE_CHECK, m_bRotate);
}

BOOL CFormatInputCsvDialog::OnInitDialog()
{
    TraceScope trace("CFormatInputCsvDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    m_matching.FillFieldList();
    m_bHeader = 1;
    UpdateData(FALSE);
    return TRUE;
}

void CFormatInputCsvDialog::OnHeader()
{
    TraceScope trace("CFormatInputCsvDialog::OnHeader()");
    if (!UpdateData(TRUE))
        return;
    const bool bHeader = m_bHeader != 0;
    for (int nID : {IDC_FIELD_NAME_COMBO, IDC_IN_ORDER, IDC_BY_NAME})
        GetDlgItem(nID)->setEnabled(bHeader);
    m_matching.EnableColumnName(bHeader && m_nMatching != 0);
}

void CFormatInputCsvDialog::OnSelchangeFieldNameCombo()
{
    TraceScope trace("CFormatInputCsvDialog::OnSelchangeFieldNameCombo()");
    m_matching.ShowSelectedField();
}

void CFormatInputCsvDialog::OnChangeColumnName()
{
    TraceScope trace("CFormatInputCsvDialog::OnChangeColumnName()");
    m_matching.TakeColumnName();
}

void CFormatInputCsvDialog::OnWksInOrder()
{
    TraceScope trace("CFormatInputCsvDialog::OnWksInOrder()");
    m_matching.EnableColumnName(false);
}

void CFormatInputCsvDialog::OnWksByName()
{
    TraceScope trace("CFormatInputCsvDialog::OnWksByName()");
    m_matching.EnableColumnName(true);
}

FlatFileChoice DelimitedFileChoice(const CString& strDelimiter, int bHeader)
{
    FlatFileChoice choice;
    if (strDelimiter == "S")
        choice.chDelimiter = ' ';
    else if (strDelimiter == "T")
        choice.chDelimiter = '\t';
    else if (!strDelimiter.IsEmpty())
        choice.chDelimiter = strDelimiter.GetString()[0];
    choice.bHeaderRow = bHeader != 0;
    return choice;
}
