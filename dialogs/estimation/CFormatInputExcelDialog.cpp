#include "dialogs/estimation/CFormatInputExcelDialog.h"

#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CFormatInputExcelDialog::CFormatInputExcelDialog()
    : CFormatInputSourceDialog(IDD, 0, 0, "CFormatInputExcelDialog")
{
}

void CFormatInputExcelDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Import  Data from Excel workbooks"));
    QGroupBox* pSourceBox = MakeGroupBox(this, "Select Data Source");
    auto* pKinds = new QButtonGroup(pSourceBox); // owned by the box
    auto* pSourceLayout = new QVBoxLayout(pSourceBox);
    pSourceLayout->addWidget(MakeRadioButton(pSourceBox, *pKinds, IDC_WORKSHEET_RADIO, "Worksheet name"));
    pSourceLayout->addWidget(MakeRadioButton(pSourceBox, *pKinds, IDC_NAMED_RANGE_RADIO, "Named range"));
    pSourceLayout->addWidget(
        MakeRadioButton(pSourceBox, *pKinds, IDC_CELL_RANGE_RADIO, "Cell range (e.g. A1:F19)"));
    pSourceLayout->addWidget(MakeEdit(pSourceBox, IDC_SOURCE_EDIT));
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(pSourceBox, 0, 0, 1, 2);
    pLayout->addWidget(
        MakeStatic(this, IDC_STATIC,
                   "Note: the first line of your data source must contain the appropriate field names"),
        1, 0, 1, 2);
    AddSharedControls(*pLayout, 2);
}

void CFormatInputExcelDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_WORKSHEET_RADIO, m_nSourceKind);
    DDX_Text(pDX, IDC_SOURCE_EDIT, m_strSource);
    DDX_Check(pDX, IDC_ROTATE_CHECK, m_bRotate);
    DDX_Radio(pDX, IDC_IN_ORDER, m_nReadMethod);
    DDX_Text(pDX, IDC_COLUMN_NAME_EDIT, m_strColumnName);
    DDX_CBIndex(pDX, IDC_FIELD_NAME_COMBO, m_nField);
}

CString CFormatInputExcelDialog::UnavailableText() const
{
    return "Excel workbooks cannot be read on this platform: no data was imported from \"" + m_strSource +
           "\".";
}
