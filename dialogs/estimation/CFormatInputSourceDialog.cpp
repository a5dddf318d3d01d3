#include "dialogs/estimation/CFormatInputSourceDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CFormatInputSourceDialog::CFormatInputSourceDialog(UINT nIDTemplate, int nReadMethod, int nField,
                                                   const char* pszClassName)
    : CDialog(nIDTemplate), m_nReadMethod(nReadMethod), m_nField(nField), m_strClassName(pszClassName),
      m_matching(*this, m_aFieldNames, m_aColumnNames, m_nField, m_strColumnName)
{
}

CFormatInputSourceDialog::~CFormatInputSourceDialog() = default;

CString CFormatInputSourceDialog::TraceName(const char* pszOperation) const
{
    return m_strClassName + "::" + pszOperation;
}

void CFormatInputSourceDialog::AddSharedControls(QGridLayout& layout, int nRow)
{
    AddColumnMatchingControls(*this, layout, nRow, "Select Read Method",
                              {[this] { OnSelchangeFieldNameCombo(); }, [this] { OnChangeColumnName(); },
                               [this] { OnWksInOrder(); }, [this] { OnWksByName(); }});
    layout.addWidget(MakeCheckBox(this, IDC_ROTATE_CHECK, "Rotate the output coordinates"), nRow + 3, 0, 1,
                     2);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pButtons->addStretch(1);
    layout.addLayout(pButtons, 0, 2, nRow + 4, 1);
    layout.setColumnStretch(1, 1);
}

BOOL CFormatInputSourceDialog::OnInitDialog()
{
    const CString strTrace = TraceName("OnInitDialog()");
    TraceScope trace(strTrace.GetString());
    CDialog::OnInitDialog();
    m_matching.FillFieldList();
    m_matching.EnableColumnName(m_nReadMethod != 0);
    UpdateData(FALSE);
    return TRUE;
}

void CFormatInputSourceDialog::OnSelchangeFieldNameCombo()
{
    const CString strTrace = TraceName("OnSelchangeFieldNameCombo()");
    TraceScope trace(strTrace.GetString());
    m_matching.ShowSelectedField();
}

void CFormatInputSourceDialog::OnWksInOrder()
{
    const CString strTrace = TraceName("OnWksInOrder()");
    TraceScope trace(strTrace.GetString());
    m_matching.EnableColumnName(false);
}

void CFormatInputSourceDialog::OnWksByName()
{
    const CString strTrace = TraceName("OnWksByName()");
    TraceScope trace(strTrace.GetString());
    m_matching.EnableColumnName(true);
}

void CFormatInputSourceDialog::OnChangeColumnName()
{
    const CString strTrace = TraceName("OnChangeColumnName()");
    TraceScope trace(strTrace.GetString());
    m_matching.TakeColumnName();
}

void CFormatInputSourceDialog::OnOK()
{
    const CString strTrace = TraceName("OnOK()");
    TraceScope trace(strTrace.GetString());
    if (!UpdateData(TRUE) || SourceName().IsEmpty())
        return;
    AfxMessageBox(UnavailableText(), MB_ICONINFORMATION);
    EndDialog(IDOK);
}
