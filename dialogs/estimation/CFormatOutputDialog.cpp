#include "dialogs/estimation/CFormatOutputDialog.h"

#include "dialogs/estimation/ColumnLayoutText.h"
#include "dialogs/estimation/LayoutDialogControls.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <string>

CFormatOutputDialog::CFormatOutputDialog(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

void CFormatOutputDialog::CreateControls()
{
    BuildLayoutDialog(*this, "Rotate the output coordinates", IDC_DECIMAL_EDIT,
                      {[this] { OnSelectButton(); }, [this] { OnSelchangeFieldCombo(); },
                       [this] { OnKillfocusFileDisplay(); }, [this] { OnKillfocusPositionEdit(); },
                       [this] { OnKillfocusLengthEdit(); }});
    OnEditLeft(*this, IDC_DECIMAL_EDIT, [this] { OnKillfocusDecimalEdit(); });
    m_pFieldCombo = qobject_cast<QComboBox*>(GetDlgItem(IDC_FIELD_COMBO));
    m_pDisplay = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_FILE_DISPLAY));
}

void CFormatOutputDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_POSITION_EDIT, m_nPosition);
    DDV_MinMaxLong(pDX, m_nPosition, 1, 2000);
    DDX_Text(pDX, IDC_LENGTH_EDIT, m_nLength);
    DDV_MinMaxLong(pDX, m_nLength, 0, 1000);
    DDX_Text(pDX, IDC_DECIMAL_EDIT, m_nDecimals);
    DDV_MinMaxLong(pDX, m_nDecimals, 0, 10);
    DDX_Text(pDX, IDC_FILE_DISPLAY, m_strDisplay);
    DDX_Check(pDX, IDC_ROTATE_CHECK, m_bRotate);
}

BOOL CFormatOutputDialog::OnInitDialog()
{
    TraceScope trace("CFormatOutputDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    m_strTensRuler = OutputTensRuler();
    m_strUnitsRuler = OutputUnitsRuler();
    m_strPattern = CString(std::string(kOutputRulerColumns, '-'));
    {
        const QSignalBlocker blocker(m_pFieldCombo);
        for (const CString& strName : m_astrFieldNames)
            m_pFieldCombo->addItem(ToQString(strName));
        m_pFieldCombo->setCurrentIndex(-1);
    }
    UpdateTextPattern();
    UpdateData(FALSE);
    GetDlgItem(IDC_DECIMAL_EDIT)->setEnabled(false);
    {
        const QSignalBlocker blocker(m_pFieldCombo);
        m_pFieldCombo->setCurrentIndex(m_pFieldCombo->count() > 0 ? 0 : -1);
    }
    OnSelchangeFieldCombo();
    GetDlgItem(IDC_ROTATE_CHECK)->setVisible(m_bShowRotate != 0);
    return TRUE;
}

void CFormatOutputDialog::UpdateTextPattern()
{
    TraceScope trace("CFormatOutputDialog::UpdateTextPattern()");
    m_strPattern = ColumnPattern(m_anPositions, m_anLengths);
    m_strDisplay = m_strTensRuler + "\r\n" + m_strUnitsRuler + "\r\n" + m_strPattern;
}

int CFormatOutputDialog::SelectedField() const
{
    const int nField = m_pFieldCombo->currentIndex();
    const bool bStored = nField >= 0 && nField < m_anPositions.GetSize() && nField < m_anLengths.GetSize() &&
                         nField < m_anDecimals.GetSize();
    return bStored ? nField : -1;
}

void CFormatOutputDialog::StoreShownField(int nField)
{
    m_anPositions[nField] = m_nPosition;
    m_anLengths[nField] = m_nLength;
    m_anDecimals[nField] = m_nDecimals;
}

void CFormatOutputDialog::OnSelchangeFieldCombo()
{
    TraceScope trace("CFormatOutputDialog::OnSelchangeFieldCombo()");
    const int nField = SelectedField();
    if (nField < 0)
        return;
    // The values shown before were stored when their edits were left.
    UpdateData(TRUE);
    m_nPosition = std::max<LONG>(m_anPositions[nField], 0);
    m_nLength = m_anLengths[nField];
    const bool bDecimals = FieldTakesDecimals(m_astrFieldNames[nField]);
    if (bDecimals)
        m_nDecimals = m_anDecimals[nField];
    GetDlgItem(IDC_DECIMAL_EDIT)->setEnabled(bDecimals);
    UpdateData(FALSE);
}

void CFormatOutputDialog::OnKillfocusPositionEdit()
{
    TraceScope trace("CFormatOutputDialog::OnKillfocusPositionEdit()");
    const int nField = SelectedField();
    if (nField < 0 || !UpdateData(TRUE))
        return;
    StoreShownField(nField);
    UpdateTextPattern();
    UpdateData(FALSE);
}

void CFormatOutputDialog::OnKillfocusLengthEdit()
{
    TraceScope trace("CFormatOutputDialog::OnKillfocusLengthEdit()");
    OnKillfocusPositionEdit();
}

void CFormatOutputDialog::OnKillfocusDecimalEdit()
{
    TraceScope trace("CFormatOutputDialog::OnKillfocusDecimalEdit()");
    const int nField = SelectedField();
    if (nField < 0 || !UpdateData(TRUE))
        return;
    StoreShownField(nField);
    UpdateData(FALSE);
}

void CFormatOutputDialog::OnKillfocusFileDisplay()
{
    TraceScope trace("CFormatOutputDialog::OnKillfocusFileDisplay()");
    GetSelectionColumns(*m_pDisplay, m_nSelStart, m_nSelEnd);
}

void CFormatOutputDialog::OnSelectButton()
{
    TraceScope trace("CFormatOutputDialog::OnSelectButton()");
    const int nField = SelectedField();
    if (nField < 0 || !UpdateData(TRUE))
        return;
    if (!SelectionToField(m_nSelStart, m_nSelEnd, m_nPosition, m_nLength))
        return;
    StoreShownField(nField);
    UpdateTextPattern();
    m_pFieldCombo->setFocus();
    UpdateData(FALSE);
}

void CFormatOutputDialog::OnOK()
{
    TraceScope trace("CFormatOutputDialog::OnOK()");
    CDialog::OnOK();
}
