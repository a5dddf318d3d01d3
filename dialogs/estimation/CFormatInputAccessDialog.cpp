#include "dialogs/estimation/CFormatInputAccessDialog.h"

#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CFormatInputAccessDialog::CFormatInputAccessDialog()
    : CFormatInputSourceDialog(IDD, -1, -1, "CFormatInputAccessDialog")
{
}

void CFormatInputAccessDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Import  Data from Access Database"));
    QGroupBox* pTableBox = MakeGroupBox(this, "Table Name");
    (new QVBoxLayout(pTableBox))->addWidget(MakeEdit(pTableBox, IDC_SOURCE_EDIT));
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(pTableBox, 0, 0, 1, 2);
    AddSharedControls(*pLayout, 1);
}

void CFormatInputAccessDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_FIELD_NAME_COMBO, m_nField);
    DDX_Text(pDX, IDC_COLUMN_NAME_EDIT, m_strColumnName);
    DDX_Radio(pDX, IDC_IN_ORDER, m_nReadMethod);
    DDX_Text(pDX, IDC_SOURCE_EDIT, m_strTableName);
    DDX_Check(pDX, IDC_ROTATE_CHECK, m_bRotate);
}

CString CFormatInputAccessDialog::UnavailableText() const
{
    return "Access databases cannot be read on this platform: no data was imported from table \"" +
           m_strTableName + "\".";
}
