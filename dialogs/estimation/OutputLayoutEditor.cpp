#include "dialogs/estimation/OutputLayoutEditor.h"

#include "dialogs/estimation/ColumnLayoutText.h"
#include "platform/qt/CDataDialog.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <string>

void OutputLayoutEditor::FillFieldList()
{
    m_window.EnsureControls();
    const QSignalBlocker blocker(m_pFieldCombo);
    m_pFieldCombo->clear();
    for (const CString& strName : m_astrFieldNames)
        m_pFieldCombo->addItem(ToQString(strName));
    m_pFieldCombo->setCurrentIndex(-1);
}

void OutputLayoutEditor::ExchangeLayout(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_POSITION_EDIT, m_nPosition);
    DDV_MinMaxLong(pDX, m_nPosition, m_rules.nLowestPosition, 2000);
    DDX_Text(pDX, IDC_LENGTH_EDIT, m_nLength);
    DDV_MinMaxLong(pDX, m_nLength, 0, 1000);
    DDX_Text(pDX, IDC_DECIMAL_EDIT, m_nDecimals);
    DDV_MinMaxLong(pDX, m_nDecimals, 0, 10);
    DDX_Text(pDX, IDC_FILE_DISPLAY, m_strDisplay);
    DDX_Check(pDX, IDC_ROTATE_CHECK, m_bRotate);
}

void OutputLayoutEditor::StartDisplay()
{
    m_strTensRuler = OutputTensRuler();
    m_strUnitsRuler = OutputUnitsRuler();
    m_strPattern = CString(std::string(kOutputRulerColumns, '-'));
}

void OutputLayoutEditor::ShowFirstField()
{
    ComposeDisplay();
    m_window.UpdateData(FALSE);
    m_window.GetDlgItem(IDC_DECIMAL_EDIT)->setEnabled(false);
    {
        const QSignalBlocker blocker(m_pFieldCombo);
        m_pFieldCombo->setCurrentIndex(m_pFieldCombo->count() > 0 ? 0 : -1);
    }
    ShowSelectedField();
}

void OutputLayoutEditor::ComposeDisplay()
{
    m_strPattern = ColumnPattern(m_anPositions, m_anLengths);
    m_strDisplay = m_strTensRuler + "\r\n" + m_strUnitsRuler + "\r\n" + m_strPattern;
}

int OutputLayoutEditor::SelectedField() const
{
    const int nField = CurrentField();
    const bool bStored = nField >= 0 && nField < m_astrFieldNames.GetSize() &&
                         nField < m_anPositions.GetSize() && nField < m_anLengths.GetSize() &&
                         nField < m_anDecimals.GetSize();
    return bStored ? nField : -1;
}

void OutputLayoutEditor::StoreShownField(int nField)
{
    m_anPositions[nField] = m_nPosition;
    m_anLengths[nField] = m_nLength;
    m_anDecimals[nField] = m_nDecimals;
}

void OutputLayoutEditor::ShowSelectedField()
{
    const int nField = SelectedField();
    if (nField < 0)
        return;
    // The values shown before were stored when their edits were left.
    m_window.UpdateData(TRUE);
    const LONG nStored = m_anPositions[nField];
    m_nPosition = m_rules.bShowNegativeAsZero ? std::max<LONG>(nStored, 0) : nStored;
    m_nLength = m_anLengths[nField];
    const bool bDecimals = FieldTakesDecimals(m_astrFieldNames[nField]);
    if (bDecimals)
        m_nDecimals = m_anDecimals[nField];
    m_window.GetDlgItem(IDC_DECIMAL_EDIT)->setEnabled(bDecimals);
    m_window.UpdateData(FALSE);
}

void OutputLayoutEditor::StoreShownValues(bool bRedrawPattern)
{
    const int nField = SelectedField();
    if (nField < 0 || !m_window.UpdateData(TRUE))
        return;
    StoreShownField(nField);
    if (bRedrawPattern)
        ComposeDisplay();
    m_window.UpdateData(FALSE);
}

void OutputLayoutEditor::SelectFromDisplay()
{
    const int nField = SelectedField();
    if (nField < 0 || !m_window.UpdateData(TRUE))
        return;
    if (!SelectionToField(m_nSelStart, m_nSelEnd, m_nPosition, m_nLength))
        return;
    StoreShownField(nField);
    ComposeDisplay();
    m_pFieldCombo->setFocus();
    m_window.UpdateData(FALSE);
}
